#pragma once
// A message of the core (engine, settings store, key store) as the window shows
// it: the template in the user's language, filled with the same texts the
// English has, line breaks as the message box shows them.
#include "messages/CoreMessage.h"

#include <QString>

QString CoreMessageText(const CoreMessage& message);

// A status text of the engine (a fixed text, no places), in the user's language.
QString EngineStatusText(const std::string& text);
