#pragma once
// Nicknames, keys and passwords are typed into Unicode edit fields but used as
// the program's 8-bit texts. Used by the key windows only.
//
// Keys and passwords go between a field and a SecretString directly, character
// by character, so the program makes no other copy of them on the way. What
// the fields and Qt's dialogs hold themselves (their QStrings, and what those
// leave behind in freed memory) is out of the program's reach.
#include "charsets/Windows1252.h"
#include "secrets/SecretString.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string>

// Nicknames are no secret: their warning names the character.
inline QString CharacterCannotBeUsedWarning(const QString& character)
{
    return QCoreApplication::translate("KeyTextConversion", "The character '%1' cannot be used in nicknames and keys.").arg(character);
}

// A key or a password is: its warning names only the position, counted from 1
// in characters as the field shows them.
inline QString KeyCharacterWarning(qsizetype position)
{
    return QCoreApplication::translate(
               "KeyTextConversion", "Character %1 of the key has no byte in Windows-1252 and cannot be used in keys.")
        .arg(position);
}

inline QString PasswordCharacterWarning(qsizetype position)
{
    return QCoreApplication::translate(
               "KeyTextConversion",
               "Character %1 of the password has no byte in Windows-1252 and cannot be used in passwords.")
        .arg(position);
}

// The 8-bit text of an edit field's text, or nothing when a character has no
// byte; then warning holds the message to show, naming that character.
inline std::optional<std::string> KeyTextFromField(const QString& fieldText, QString& warning)
{
    std::string offending;
    std::optional<std::string> text = Windows1252FromUtf8(fieldText.toStdString(), &offending);
    if (!text) warning = CharacterCannotBeUsedWarning(QString::fromStdString(offending));
    return text;
}

// The same for a key or a password: nothing when a character has no byte, and
// then position tells which character it is (counted from 1), never what it
// is. The part already converted is wiped as it is given up.
inline std::optional<SecretString> SecretFromField(const QString& fieldText, qsizetype& position)
{
    SecretString secret;
    secret.reserve(static_cast<std::size_t>(fieldText.size()));
    qsizetype character = 0;
    for (qsizetype i = 0; i < fieldText.size(); ++i) {
        ++character;
        char32_t codePoint = fieldText[i].unicode();
        qsizetype length = 1;
        if (fieldText[i].isHighSurrogate() && i + 1 < fieldText.size() && fieldText[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(fieldText[i], fieldText[i + 1]);
            length = 2;
        }
        const std::optional<unsigned char> byte = UnicodeToWindows1252(codePoint);
        if (!byte) {
            position = character;
            return std::nullopt;
        }
        secret.push_back(static_cast<char>(*byte));
        i += length - 1;
    }
    return secret;
}

// The edit field's text for an 8-bit text.
inline QString FieldTextOf(const std::string& text)
{
    return QString::fromStdString(Windows1252ToUtf8(text));
}

// The edit field's text for a key.
inline QString FieldTextOf(const SecretString& secret)
{
    QString text;
    text.reserve(static_cast<qsizetype>(secret.size()));
    for (char byte : secret.View()) text.append(QChar(static_cast<char16_t>(Windows1252ToUnicode(static_cast<unsigned char>(byte)))));
    return text;
}

// Wipes a QString the program holds a key or a password in, when it is the
// only holder of its characters (a text shared with a field cannot be reached),
// and empties it. Its whole buffer is written, also what a truncation left.
inline void WipeFieldText(QString& text)
{
    if (text.isDetached()) {
        text.resize(text.capacity());
        text.fill(QChar(u'\0'));
    }
    text.clear();
}

// Wipes such a QString when the scope that holds it ends.
class ScopedFieldTextWipe
{
public:
    explicit ScopedFieldTextWipe(QString& text) : text_(text) {}
    ~ScopedFieldTextWipe() { WipeFieldText(text_); }

    ScopedFieldTextWipe(const ScopedFieldTextWipe&) = delete;
    ScopedFieldTextWipe& operator=(const ScopedFieldTextWipe&) = delete;

private:
    QString& text_;
};
