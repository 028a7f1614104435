#pragma once
// Shows the notices about how the user's secrets are kept (SecurityNotices:
// memory that could not be locked, a settings file made private) in a
// window's status line: those given before at once, later ones as they come,
// from whichever thread gives them.
#include <QString>

#include <functional>

class QObject;

// From now on, show receives the notices on the window's thread, while the
// window lives; notices that come together are shown together.
void ShowSecurityNotices(QObject* window, std::function<void(const QString& text)> show);
