/*
 * Converts text both ways between the panes (Unicode QString, LF line breaks) and the program
 * (Windows-1252 bytes, CR LF line breaks), and turns engine messages into displayable strings.
 * Outgoing text passes through UTF-8, then CR LF, then Windows-1252; incoming text runs the same
 * steps in reverse.
 */
#include "main/PaneText.h"

#include "charsets/Windows1252.h"
#include "engine/text/CipherTextLayout.h"

#include <QStringDecoder>

std::optional<std::string> PaneToProgramText(const QString& paneText, QString* offending)
{
    std::string badCharacter;
    const std::string utf8 = LineBreaksToCrLf(paneText.toStdString());
    std::optional<std::string> text = Windows1252FromUtf8(utf8, &badCharacter);
    // Filled only on failure and only when the caller asked for it.
    if (!text && offending) *offending = QString::fromStdString(badCharacter);
    return text;
}

QString ProgramTextToPane(const std::string& programText)
{
    return QString::fromStdString(Windows1252ToUtf8(CrLfToLineFeeds(programText)));
}

QString MessageText(const std::string& programText)
{
    const std::string lines = CrLfToLineFeeds(programText);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(lines.data(), qsizetype(lines.size())));
    // A message counts as UTF-8 only if every byte decodes. For example, a path holding "é" as C3
    // A9 passes, while a Windows-1252 "é" (E9) followed by a space fails and is read as
    // Windows-1252 instead.
    if (!utf8.hasError()) return decoded;
    return QString::fromStdString(Windows1252ToUtf8(lines));
}
