#pragma once
// Nicknames and keys are typed into Unicode edit fields but used as the
// program's 8-bit texts. Used by the key windows only.
#include "charsets/Windows1252.h"

#include <QString>
#include <optional>
#include <string>

// The 8-bit text of an edit field's text, or nothing when a character has no
// byte; then warning holds the message to show, naming that character.
inline std::optional<std::string> KeyTextFromField(const QString& fieldText, QString& warning)
{
    std::string offending;
    std::optional<std::string> text = Windows1252FromUtf8(fieldText.toStdString(), &offending);
    if (!text)
        warning = QString("The character '%1' cannot be used in nicknames and keys.")
                      .arg(QString::fromStdString(offending));
    return text;
}

// The edit field's text for an 8-bit text.
inline QString FieldTextOf(const std::string& text)
{
    return QString::fromStdString(Windows1252ToUtf8(text));
}
