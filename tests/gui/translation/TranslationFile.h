#pragma once
// The entries of a translation file (translations/cindral_<language>.ts) as
// the translators left them.
#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

struct Entry
{
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};

inline QString ReadText(QXmlStreamReader& xml)
{
    // A carriage return is kept as <byte value="xd"/> inside the text.
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == QLatin1String("byte")) {
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value("value").mid(1).toUInt(nullptr, 16));
        if (xml.atEnd()) break;
    }
    return text;
}

inline std::vector<Entry> ReadEntries(const QString& path)
{
    std::vector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        else if (xml.name() == QLatin1String("message")) entry = Entry{context, {}, {}, {}};
        else if (xml.name() == QLatin1String("source")) entry.source = ReadText(xml);
        else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value("type").toString();
            entry.translation = ReadText(xml);
            entries.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

inline QString TranslationFilePath(const QString& language)
{
    return QStringLiteral(CINDRAL_TS_DIR "/cindral_%1.ts").arg(language);
}

// The translation of one source text, or a null text when there is none.
inline QString TranslationOf(const std::vector<Entry>& entries, const QString& context, const QString& source)
{
    for (const Entry& entry : entries)
        if (entry.context == context && entry.source == source && entry.type.isEmpty()) return entry.translation;
    return {};
}
