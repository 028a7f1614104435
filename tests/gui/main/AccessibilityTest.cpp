// What a screen reader or voice control finds in the program's windows: a name
// for every control, and buttons and menu entries that do through their
// accessible action what a click does.
#include "MainWindowFixture.h"

#include "support/QtPrinters.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(interface, nullptr) << object->objectName().toStdString();
    return interface;
}

// Does the action a screen reader offers for a control first: press for
// buttons and menu entries, toggle for check boxes and radio buttons.
void DoDefaultAction(QAccessibleInterface* interface)
{
    QAccessibleActionInterface* actions = interface->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QStringList names = actions->actionNames();
    ASSERT_FALSE(names.isEmpty());
    actions->doAction(names.front());
}

bool IsControl(const QWidget* widget)
{
    // Qt's own helpers (the menu bar's overflow button) are not the program's.
    if (widget->objectName().startsWith("qt_")) return false;
    // The parts of a combo box or spin box are named through the whole.
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up)) return false;
    if (qobject_cast<const QHeaderView*>(widget)) return false;
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
           || qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractItemView*>(widget)
           || qobject_cast<const QProgressBar*>(widget);
}

} // namespace

TEST_F(MainWindowFixture, EveryControlOfEveryWindowHasANameToSpeak)
{
    Start();
    // The dialogs are the main window's children.
    QStringList unnamed;
    int controls = 0;
    for (QWidget* widget : Main().findChildren<QWidget*>()) {
        if (!IsControl(widget)) continue;
        ++controls;
        if (Accessible(widget)->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << widget->window()->objectName() + "/" + widget->objectName() + " ("
                           + widget->metaObject()->className() + ")";
    }
    EXPECT_GT(controls, 40);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();

    // Names that say what the control is for.
    EXPECT_EQ(Accessible(Button("btnEncrypt"))->text(QAccessible::Name), "Encrypt (lock) data");
    // A combo box speaks its choice, labelled by its caption.
    const auto labels = Accessible(Find<QComboBox>("cbxKey"))->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Nicknames of Keys");
    EXPECT_EQ(Accessible(Pane("memCrypt"))->text(QAccessible::Name), "Encrypted Text");
    EXPECT_EQ(Accessible(Edit("txtOrigFile"))->text(QAccessible::Name), "Plain Files");
}

TEST_F(MainWindowFixture, ToolButtonsDoThroughTheirAccessibleActionWhatAClickDoes)
{
    Start();
    Enter(Pane("memOrig"));
    Pane("memOrig")->setPlainText("a text for the screen reader");

    DoDefaultAction(Accessible(Button("btnEncrypt")));
    EXPECT_EQ(Status(), "The text is encrypted (locked). You may now select and cut or copy the result and paste it "
                        "into other applications.");
    EXPECT_FALSE(Button("btnEncrypt")->isDown());
    const QString cipher = Pane("memCrypt")->toPlainText();
    EXPECT_FALSE(cipher.isEmpty());

    Enter(Pane("memCrypt"));
    Item("mnuEditSelectAll")->trigger();
    DoDefaultAction(Accessible(Button("btnCopy")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), cipher);

    DoDefaultAction(Accessible(Button("btnDecrypt")));
    EXPECT_EQ(Pane("memOrig")->toPlainText(), "a text for the screen reader");
    EXPECT_FALSE(Button("btnDecrypt")->isDown());

    bool keysShown = false;
    WhenDialogShows([&](QDialog* dialog) {
        keysShown = dialog->objectName() == "frmSecurity";
        dialog->reject();
    });
    DoDefaultAction(Accessible(Button("btnKey")));
    EXPECT_TRUE(keysShown);

    DoDefaultAction(Accessible(Button("btnExit")));
    EXPECT_EQ(prompts.quitCount, 1);
}

TEST_F(MainWindowFixture, MenuEntriesDoThroughTheirAccessibleActionWhatAClickDoes)
{
    Start();
    // Every entry of every menu offers its action while it is enabled.
    for (QMenu* menu : Find<QMenuBar>("mnuMain")->findChildren<QMenu*>()) {
        if (menu->objectName().startsWith("qt_") || menu->objectName().isEmpty()) continue;
        QAccessibleInterface* list = Accessible(menu);
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* entry = list->child(i);
            if (entry->role() == QAccessible::Separator || entry->state().disabled) continue;
            ASSERT_NE(entry->actionInterface(), nullptr) << entry->text(QAccessible::Name).toStdString();
            EXPECT_TRUE(entry->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
                << entry->text(QAccessible::Name).toStdString();
        }
    }

    const auto entry = [this](const char* menuName, const char* actionName) -> QAccessibleInterface* {
        QAccessibleInterface* list = Accessible(Find<QMenu>(menuName));
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->object() == Item(actionName)) return list->child(i);
        ADD_FAILURE() << actionName;
        return nullptr;
    };
    Enter(Pane("memOrig"));
    Pane("memOrig")->setPlainText("all of it");
    DoDefaultAction(entry("mnuEdit", "mnuEditSelectAll"));
    EXPECT_EQ(Pane("memOrig")->textCursor().selectedText(), "all of it");
    DoDefaultAction(entry("mnuMainFile", "mnuMainFileEncrypt"));
    EXPECT_EQ(Pane("memOrig")->toPlainText(), "");
    EXPECT_FALSE(Pane("memCrypt")->toPlainText().isEmpty());
    DoDefaultAction(entry("mnuMainFile", "mnuMainFileQuit"));
    EXPECT_EQ(prompts.quitCount, 1);
}
