// Every translation is complete and faithful to its source texts: no entry left
// unfinished or kept for a text the program no longer has, the same places
// (%1, %2 ...) and the same number of keyboard accelerators (&) as the English,
// and the compiled translation is carried in the program.
#include "translation/ProgramTranslations.h"
#include "gui/translation/TranslationFile.h"

#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList Places(const QString& text)
{
    static const QRegularExpression place(QStringLiteral("%L?[1-9n]"));
    QStringList places;
    for (const auto& match : place.globalMatch(text)) places << match.captured();
    places.sort();
    return places;
}

// Single ampersands mark accelerators; "&&" is a shown ampersand.
int Accelerators(QString text)
{
    text.remove(QStringLiteral("&&"));
    return int(text.count(QLatin1Char('&')));
}

class TranslationFile : public ::testing::TestWithParam<const char*>
{
};

TEST_P(TranslationFile, EveryEntryIsFinishedAndKeepsPlacesAndAccelerators)
{
    const QString language = QString::fromLatin1(GetParam());
    const std::vector<Entry> entries =
        ReadEntries(TranslationFilePath(language));
    ASSERT_FALSE(entries.empty()) << "no entries in the translation file of " << GetParam();
    for (const Entry& entry : entries) {
        const std::string where = entry.context.toStdString() + ": \"" + entry.source.left(60).toStdString() + "\"";
        EXPECT_TRUE(entry.type.isEmpty()) << where << " is " << entry.type.toStdString();
        if (!entry.type.isEmpty()) continue;
        EXPECT_FALSE(entry.translation.trimmed().isEmpty()) << where << " has no translation";
        EXPECT_EQ(Places(entry.translation), Places(entry.source)) << where;
        EXPECT_EQ(Accelerators(entry.translation), Accelerators(entry.source)) << where;
    }
}

TEST_P(TranslationFile, IsCarriedInTheProgram)
{
    const QString language = QString::fromLatin1(GetParam());
    EXPECT_TRUE(ProgramTranslations::Available().contains(language));
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/translations/cindral_%1.qm").arg(language)));
    EXPECT_EQ(translator.language(), language);
    // A text every window shows: the translation answers for it.
    EXPECT_FALSE(translator.translate("TfrmMain", "Help").isEmpty()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::Values("de", "fr", "es", "it", "nl", "pt_BR"),
                         [](const auto& info) { return std::string(info.param); });

// The first of the user's languages the program knows wins; English stops the
// search, as it is the program's own.
TEST(TranslationChoice, FollowsTheOrderOfTheUsersLanguages)
{
    const QStringList available = {"de", "fr", "es", "it", "nl", "pt_BR"};
    const struct
    {
        QStringList wanted;
        const char* chosen;
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"pt-BR", "pt"}, "pt_BR"},
        {{"pt-PT", "pt"}, "pt_BR"},
        {{"pt-Latn-BR"}, "pt_BR"},
        {{"sv-SE", "nl-NL"}, "nl"},
        {{"en-US", "de-DE"}, ""},
        {{"C"}, ""},
        {{"sv-SE"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramTranslations::Choose(c.wanted, available), QString::fromLatin1(c.chosen))
            << c.wanted.join(',').toStdString();
}

} // namespace
