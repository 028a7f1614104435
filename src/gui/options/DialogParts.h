#pragma once
// Pieces the option dialogs and the character-set editor share: the bold
// "Very Important Information" group with its read-only list, the one-panel
// bold status bar, and the guard that reports a settings-store failure in a
// warning box instead of letting it escape into the event loop.
#include "options/OptionTexts.h"
#include "settings/TSettingsStore.h"
#include "main/UserPrompts.h"
#include "translation/CoreMessageText.h"

#include <QFont>
#include <QGroupBox>
#include <QListWidget>
#include <QStatusBar>
#include <QString>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>


namespace DialogParts {

// A group with a bold caption holding `lstInfo`, one line of the text a row, sized so
// that every line shows in full.
inline QGroupBox* MakeInformationGroup(const QString& groupName, const QString& lines, QWidget* parent)
{
    auto* group = new QGroupBox(kVeryImportantInformation, parent);
    group->setObjectName(groupName);
    QFont bold = group->font();
    bold.setBold(true);
    group->setFont(bold);

    auto* list = new QListWidget(group);
    list->setObjectName(QStringLiteral("lstInfo"));
    list->setAccessibleName(group->title());
    QFont normal = list->font();
    normal.setBold(false);
    list->setFont(normal);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->addItems(lines.split(QLatin1Char('\n')));

    const int frame = 2 * list->frameWidth();
    list->setMinimumWidth(list->sizeHintForColumn(0) + frame + 8);
    list->setFixedHeight(list->sizeHintForRow(0) * list->count() + frame + 2);

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(list);
    return group;
}

// `stbStatus`: one bold panel, no size grip (the dialogs have a fixed frame),
// at least as wide as the longest of the given status texts.
inline QStatusBar* MakeStatusBar(QWidget* parent, std::initializer_list<QString> texts)
{
    auto* status = new QStatusBar(parent);
    status->setObjectName(QStringLiteral("stbStatus"));
    status->setSizeGripEnabled(false);
    QFont bold = status->font();
    bold.setBold(true);
    status->setFont(bold);
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, status->fontMetrics().horizontalAdvance(text));
    status->setMinimumWidth(widest + 24);
    return status;
}

// Runs a handler; a settings-store failure abandons it and is shown to the user.
template <typename Handler>
void ReportStoreFailures(QWidget* parent, Handler&& handler)
{
    try {
        handler();
    } catch (const SettingsStoreError& error) {
        Prompts().Warning(parent, CoreMessageText(error.Text()));
    }
}

} // namespace DialogParts
