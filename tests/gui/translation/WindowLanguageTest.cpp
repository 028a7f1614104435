// Started with LANG (or LANGUAGE) of one of the program's languages, the main
// window's menus and the plain pane's prompt are that language's, exactly as
// its translation file has them; with LANG=C, or a language the program does
// not know, they are English.
#include "gui/translation/TranslationFile.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Source texts of the main window's menus in the TfrmMain context; "&File" keeps its accelerator,
// as the translation file has it.
const char* const kMenus[] = {"&File", "Edit", "Options", "Help"};
const char* const kPrompt = "Enter, or paste in, text here to be encrypted (locked).";

// Runs the window-text printing program with its locale chosen only by the given LANG and, when
// not empty, LANGUAGE. It uses the offscreen platform and a settings path in a folder that does
// not exist. It returns the program's output lines, dropping empty ones.
QStringList WindowTexts(const QString& lang, const QString& language)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removes every locale variable first, so one left over from the test's own environment cannot
    // choose the language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"}) environment.remove(name);
    environment.insert("LANG", lang);
    if (!language.isEmpty()) environment.insert("LANGUAGE", language);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("CINDRAL_SETTINGS", QStringLiteral("/nonexistent-folder/settings.db"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CINDRAL_PRINT_WINDOW_TEXTS), {});
    // The program must end within 30 seconds and exit with 0; its error output explains a failure.
    EXPECT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    return QString::fromUtf8(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The four menu titles and then the prompt, translated from the entries or, with null, in English.
// A missing translation shows up as a null text.
QStringList Expected(const std::vector<Entry>* entries)
{
    QStringList texts;
    for (const char* menu : kMenus)
        texts << (entries ? TranslationOf(*entries, "TfrmMain", menu) : QString::fromLatin1(menu));
    // Line breaks in the prompt become a literal "\n", so it matches a single line of the
    // program's output.
    texts << QString(entries ? TranslationOf(*entries, "MainTexts", kPrompt) : QString::fromLatin1(kPrompt))
                 .replace('\n', QStringLiteral("\\n"));
    return texts;
}

struct Case
{
    // File the expected texts come from; lang is the LANG value, and an empty languageVariable
    // leaves LANGUAGE unset.
    const char* language;  // the translation expected
    const char* lang;
    const char* languageVariable;
};

// Lets the test framework print a case readably when it fails.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.language << " (LANG=" << c.lang << " LANGUAGE=" << c.languageVariable << ")";
}

class WindowLanguage : public ::testing::TestWithParam<Case>
{
};

TEST_P(WindowLanguage, MenusAndPromptAreInTheUsersLanguage)
{
    const Case c = GetParam();
    const std::vector<Entry> entries = ReadEntries(TranslationFilePath(c.language));
    const QStringList expected = Expected(&entries);
    // A null text means one of the five texts has no finished translation.
    ASSERT_FALSE(expected.contains(QString())) << "the translation file of " << c.language << " lacks a text";
    // The prompt is a sentence; no language shares it with English.
    EXPECT_NE(expected.last(), Expected(nullptr).last());
    // The program's lines must equal the expected ones exactly and in order.
    EXPECT_EQ(WindowTexts(c.lang, c.languageVariable), expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguage,
                         ::testing::Values(Case{"de", "de_DE.UTF-8", ""}, Case{"fr", "fr_FR.UTF-8", ""},
                                           Case{"es", "es_ES.UTF-8", ""}, Case{"it", "it_IT.UTF-8", ""},
                                           Case{"nl", "nl_NL.UTF-8", ""}, Case{"pt_BR", "pt_BR.UTF-8", ""},
                                           // LANGUAGE comes before LANG.
                                           Case{"de", "fr_FR.UTF-8", "de"}),
                         [](const auto& info) {
                             // The suffix keeps the two "de" cases' names apart.
                             return std::string(info.param.language) + (*info.param.languageVariable ? "_by_LANGUAGE" : "");
                         });

TEST(WindowLanguage, IsEnglishWithoutATranslatedLanguage)
{
    // LANG=C, English, and a language without a translation all give the English source texts.
    for (const char* lang : {"C", "en_US.UTF-8", "sv_SE.UTF-8"}) EXPECT_EQ(WindowTexts(lang, {}), Expected(nullptr)) << lang;
}

} // namespace
