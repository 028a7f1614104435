// The help is made from the program's one list of commands and options; the
// manual page and the bash completion are written by hand and must list the
// same ones.
#include "CliFixture.h"

#include <regex>
#include <set>
#include <sstream>

namespace {

const std::string kSourceFolder = std::string(CINDRAL_TEST_DATA) + "/../..";

// Every option named in text: --name, or -x standing alone.
std::set<std::string> OptionsIn(const std::string& text)
{
    static const std::regex option(R"([^A-Za-z0-9-](--[a-z][a-z-]*|-[a-z](?![A-Za-z-])))");
    std::set<std::string> options;
    const std::string padded = " " + text;
    for (auto match = std::sregex_iterator(padded.begin(), padded.end(), option); match != std::sregex_iterator(); ++match)
        options.insert((*match)[1]);
    return options;
}

std::set<std::string> Words(const std::string& list)
{
    std::istringstream words(list);
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

// The text of the manual page as it reads, before its examples (which show
// other programs' options too): without font changes, with plain hyphens.
std::string ManualPageText()
{
    std::string page = ReadFile(kSourceFolder + "/docs/cindral-cli.1");
    page = page.substr(0, page.find("\n.SH EXAMPLES"));
    page = std::regex_replace(page, std::regex(R"(\\f[BIRP])"), "");
    return std::regex_replace(page, std::regex(R"(\\-)"), "-");
}

// A list the completion sets up: name='...'.
std::set<std::string> CompletionList(const std::string& name)
{
    const std::string script = ReadFile(kSourceFolder + "/packaging/cindral-cli.bash-completion");
    std::smatch match;
    if (!std::regex_search(script, match, std::regex("local " + name + "='([^']*)'"))) return {};
    return Words(match[1]);
}

} // namespace

TEST_F(CliTest, HelpManualPageAndCompletionListTheSameCommandsAndOptions)
{
    const std::string help = Cli({"--help"}).out;
    const std::set<std::string> options = OptionsIn(help);
    ASSERT_TRUE(options.count("--key-file") && options.count("-o") && options.count("--version")) << help;

    const std::string page = ManualPageText();
    EXPECT_EQ(OptionsIn(page), options);
    EXPECT_EQ(CompletionList("cipher_options"), options);

    // The keys command takes what its usage line shows, and help and version.
    const std::size_t keysUsage = help.find("cindral-cli keys");
    std::set<std::string> keysOptions = OptionsIn(help.substr(keysUsage, help.find('\n', keysUsage) - keysUsage));
    keysOptions.insert({"-h", "--help", "--version"});
    EXPECT_EQ(CompletionList("keys_options"), keysOptions);

    // The commands: the help's, which the manual page explains and the
    // completion offers with --help and --version.
    std::set<std::string> commands;
    const std::string section = help.substr(help.find("Commands:\n"), help.find("\n\n", help.find("Commands:\n")));
    static const std::regex command(R"(\n  ([a-z]+) )");
    for (auto match = std::sregex_iterator(section.begin(), section.end(), command); match != std::sregex_iterator(); ++match)
        commands.insert((*match)[1]);
    EXPECT_EQ(commands, (std::set<std::string>{"decrypt", "encrypt", "help", "keys"}));
    const std::string pageCommands = page.substr(page.find(".SH COMMANDS"), page.find(".SH WHERE") - page.find(".SH COMMANDS"));
    for (const std::string& word : commands) EXPECT_NE(pageCommands.find(word), std::string::npos) << word;
    commands.insert({"--help", "--version"});
    EXPECT_EQ(CompletionList("commands"), commands);
}
