#pragma once
// Runs one handler of the key windows and shows a failure of the settings store
// or of the cipher engine, or the key generator's refusal, in a warning box, as the program's generic error
// handler does; the handler in progress is abandoned at that point and what it
// wrote before stays written. Used by the key windows only.
#include "charsets/Windows1252.h"
#include "translation/CoreMessageText.h"
#include "engine/EngineErrors.h"
#include "keys/KeyGenerator.h"
#include "settings/TSettingsStore.h"
#include "main/UserPrompts.h"

#include <QString>
#include <string>

class QWidget;

// Returns false when the handler failed.
template <class Handler>
bool RunGuarded(QWidget* parent, Handler&& handler)
{
    std::string message;
    try {
        handler();
        return true;
    } catch (const SettingsStoreError& error) {
        Prompts().Warning(parent, CoreMessageText(error.Text()));
        return false;
    } catch (const Viginere_Errors& error) {
        Prompts().Warning(parent, CoreMessageText(error.Text()));
        return false;
    } catch (const Ranrot_Errors& error) {
        message = error.Message();
    } catch (const KeyGeneratorError& error) {
        message = error.what();
    }
    Prompts().Warning(parent, QString::fromStdString(Windows1252ToUtf8(message)));
    return false;
}
