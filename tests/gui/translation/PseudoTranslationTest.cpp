// Under a translation that marks every text it is asked for, every window and
// dialog shows nothing but marked texts and data (names of keys and sets,
// numbers, the bytes themselves): a text that is not marked never went
// through the translation and would stay English in every language.
#include "main/ProgramWindows.h"
#include "main/TfrmMain.h"
#include "support/ScriptedPrompts.h"
#include "support/TempSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QString kOpen = QStringLiteral("\u27e6");
const QString kClose = QStringLiteral("\u27e7");

class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (!source || !*source) return {};
        return kOpen + QString::fromUtf8(source) + kClose;
    }
    bool isEmpty() const override { return false; }
};

// Shown texts without a word (numbers, also as 1.47e+166, arrows, symbols),
// and the program's name.
bool IsData(const QString& text)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    static const QRegularExpression scientific(QStringLiteral("^\\s*[\\d.,]+e[+-]?\\d+\\s*$"));
    return !text.contains(letter) || scientific.match(text).hasMatch() || text == QLatin1String("Cindral");
}

// Lists whose rows are the user's or the program's data: key nicknames,
// character-set names, and the byte columns of the set editor.
bool HoldsData(const QWidget* widget)
{
    static const QStringList names = {"cbxKey", "lstKeys", "lbxNames", "txtNickname", "txtRealKey", "txtKey"};
    return names.contains(widget->objectName());
}

class UnmarkedTexts
{
public:
    void Check(const QString& where, const QString& text)
    {
        if (IsData(text) || text.contains(kOpen)) return;
        found << where + QStringLiteral(": \"") + text + QStringLiteral("\"");
    }

    void Walk(QWidget* window)
    {
        Check(window->objectName() + QStringLiteral(" title"), window->windowTitle());
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            // Menus show when opened; the rest only when visible.
            if (!widget->isVisibleTo(window) && widget != window && !qobject_cast<QMenu*>(widget)) continue;
            const QString name = window->objectName() + QLatin1Char('.') + widget->objectName();
            Check(name + QStringLiteral(" tooltip"), widget->toolTip());
            Check(name + QStringLiteral(" accessible name"), widget->accessibleName());
            Check(name + QStringLiteral(" accessible description"), widget->accessibleDescription());
            if (HoldsData(widget)) continue;
            if (auto* label = qobject_cast<QLabel*>(widget)) Check(name, label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) Check(name, button->text());
            if (auto* group = qobject_cast<QGroupBox*>(widget)) Check(name, group->title());
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) Check(name, edit->text());
            if (auto* pane = qobject_cast<QPlainTextEdit*>(widget)) Check(name, pane->toPlainText());
            if (auto* status = qobject_cast<QStatusBar*>(widget)) Check(name, status->currentMessage());
            if (auto* combo = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < combo->count(); ++i) Check(name, combo->itemText(i));
            if (auto* list = qobject_cast<QListWidget*>(widget)) {
                // The information lists show one text, a line a row.
                QStringList rows;
                for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
                if (list->objectName() == QLatin1String("lstInfo"))
                    Check(name, rows.join(QLatin1Char('\n')));
                else
                    for (const QString& row : rows) Check(name, row);
            }
            if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
                for (int column = 0; column < tree->columnCount(); ++column)
                    Check(name + QStringLiteral(" header"), tree->headerItem()->text(column));
                // Columns: the byte's number, the byte, its description. The
                // descriptions that are symbols or mnemonics (DEL, ^@) read
                // alike in every language.
                for (int row = 0; row < tree->topLevelItemCount(); ++row) {
                    const QString description = tree->topLevelItem(row)->text(2);
                    if (description.contains(QRegularExpression(QStringLiteral("[a-z]"))))
                        Check(name, description);
                }
            }
            if (auto* menu = qobject_cast<QMenu*>(widget)) {
                Check(name + QStringLiteral(" menu"), menu->title());
                for (QAction* action : menu->actions()) Check(name + QLatin1Char('.') + action->objectName(), action->text());
            }
        }
    }

    QStringList found;
};

TEST(PseudoTranslation, EveryWindowShowsOnlyTranslatedTexts)
{
    TempSettings settings;
    ScriptedPrompts prompts;
    MarkingTranslator marking;
    ASSERT_TRUE(QCoreApplication::installTranslator(&marking));
    {
        ProgramWindows windows;
        windows.Main().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.Main()));
        QCoreApplication::processEvents();

        UnmarkedTexts unmarked;
        int walked = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName().isEmpty() || !window->objectName().startsWith(QLatin1String("frm"))) continue;
            if (window != &windows.Main()) {
                window->show();
                QTest::qWait(50);
            }
            QCoreApplication::processEvents();
            unmarked.Walk(window);
            ++walked;
            if (window != &windows.Main()) window->hide();
        }
        // The main window and the seven dialogs.
        EXPECT_EQ(walked, 8);
        EXPECT_TRUE(unmarked.found.isEmpty()) << unmarked.found.join(QLatin1Char('\n')).toStdString();
    }
    QCoreApplication::removeTranslator(&marking);
}

} // namespace
