// quorvelin-cli's --help and its manual page are written apart (the page has
// room for prose and examples that a terminal's help has not): they must
// name the same commands, and each command the same options.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "ChildProcess.h"

namespace {

using Names = std::set<std::string>;

// The options a text names: "-c", "--count", never the dash inside a word.
Names OptionsIn(const std::string& text) {
    static const std::regex option("(^|[^A-Za-z0-9_-])(--?[a-z][a-z-]*)");
    Names names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        names.insert((*it)[2]);
    return names;
}

// The manual's text under each "## command" heading.
std::map<std::string, std::string> ManualCommands() {
    std::ifstream in(QV_CLI_MANUAL);
    std::map<std::string, std::string> sections;
    std::string line;
    std::string* current = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0)
            current = &sections[line.substr(3)];
        else if (line.rfind("# ", 0) == 0)
            current = nullptr;
        else if (current != nullptr)
            *current += line + "\n";
    }
    return sections;
}

TEST(HelpManualTest, HelpAndManualNameTheSameCommandsAndOptions) {
    const std::map<std::string, std::string> manual = ManualCommands();
    ASSERT_FALSE(manual.empty()) << QV_CLI_MANUAL;

    const ChildOutcome overview = RunChild({QV_CLI_PATH, "--help"});
    ASSERT_EQ(overview.exitCode, 0);
    Names listed;
    std::istringstream lines(overview.out.substr(overview.out.find("Commands:\n")));
    std::string line;
    static const std::regex commandLine("  ([a-z]+)( .*)?");
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_match(line, match, commandLine))
            listed.insert(match[1]);
    }
    Names described;
    for (const auto& [command, text] : manual)
        described.insert(command);
    EXPECT_EQ(listed, described);

    for (const std::string& command : listed) {
        const ChildOutcome help = RunChild({QV_CLI_PATH, command, "--help"});
        ASSERT_EQ(help.exitCode, 0) << command;
        Names inHelp = OptionsIn(help.out);
        // Every command's, described once for all.
        inHelp.erase("-h");
        inHelp.erase("--help");
        inHelp.erase("--lang");
        const auto section = manual.find(command);
        const Names inManual = section == manual.end() ? Names{} : OptionsIn(section->second);
        EXPECT_EQ(inHelp, inManual) << command;
    }
}

}  // namespace
