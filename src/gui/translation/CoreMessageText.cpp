/*
 * Turns a core message into window text: a plain message goes through MessageText, while a
 * template is translated in its own context and its placeholders are filled with its parts, each
 * converted by this same function recursively.
 */
#include "translation/CoreMessageText.h"

#include "engine/EngineMessages.h"
#include "main/PaneText.h"

#include <QCoreApplication>

QString CoreMessageText(const CoreMessage& message)
{
    if (!message.IsTemplate()) return MessageText(message.Data());
    std::vector<std::string> values;
    values.reserve(message.Parts().size());
    for (const CoreMessage& part : message.Parts()) values.push_back(CoreMessageText(part).toStdString());
    const QString shown = QCoreApplication::translate(message.Context(), message.Source());
    // Windows line ends become plain newlines.
    return QString::fromStdString(FillPlaceholders(shown.toStdString(), values)).replace(QStringLiteral("\r\n"),
                                                                                          QStringLiteral("\n"));
}

QString EngineStatusText(const std::string& text)
{
    return MessageText(QCoreApplication::translate(EngineMessages::kContext, text.c_str()).toStdString());
}
