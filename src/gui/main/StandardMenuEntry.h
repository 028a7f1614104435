#pragma once
// The standard context menu of a text field names its entries ("edit-cut",
// "edit-copy", ...); a field that handles one of them itself points the entry
// at its own handler instead of the standard one.
#include <QAction>
#include <QMenu>

#include <utility>

template <class Handler>
void RedirectMenuEntry(QMenu* menu, const char* entry, QObject* receiver, Handler&& handler)
{
    QAction* action = menu->findChild<QAction*>(entry);
    if (!action) return;
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QObject::connect(action, &QAction::triggered, receiver, std::forward<Handler>(handler));
}
