#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

// What a command does with its checked line; returns the exit status.
using CommandRunner = std::function<int(const CommandLine&)>;

// Whether "-o -" means standard output for a command, or is refused there
// (a usage error) because what it writes is only ever saved as a file.
enum class StandardOutput { Written, Refused };

// One command's syntax, declared by chaining what it takes, in the order its
// synopsis shows it. Each adder brings its option's names, help text and rule.
class CommandSyntax {
public:
    // The operand FILE: kind says what it is ("a frame definition file").
    CommandSyntax& File(const char* name, const char* kind, const char* help,
                        bool optional = false);
    // -o OUT, required; purpose is what is missing without it ("the pcap file to write").
    CommandSyntax& Output(const char* name, const char* purpose, const char* help,
                          StandardOutput use);
    // [-o OUT], for a command that writes somewhere of its own without it.
    CommandSyntax& OptionalOutput(const char* name, const char* help, StandardOutput use);
    // OUT as an operand after FILE, required, with -o's rules.
    CommandSyntax& OutputOperand(const char* name, const char* purpose, const char* help,
                                 StandardOutput use);
    // One or more operands after FILE ("KEY=VALUE..."), each a name that is
    // not empty, into CommandLine::operands.
    CommandSyntax& Operands(const char* name, const char* purpose, const char* help);
    CommandSyntax& Interface(const char* help);  // -i IFACE, required
    // IFACE as the operand, required; purpose as Interface's missing text says it.
    CommandSyntax& InterfaceOperand(const char* purpose, const char* help);
    CommandSyntax& RunId(const char* help);     // --run ID, 1 to 16 hexadecimal digits
    CommandSyntax& Duration(const char* help);  // --duration S
    // --receive IFACE, --stamp and --receive-wait MS, for the runs of send and batch.
    CommandSyntax& ReceiveCheck();
    CommandSyntax& Count(int minimum, const char* help);
    CommandSyntax& Interval(const char* help);
    CommandSyntax& Rate(const char* help);
    CommandSyntax& Burst(const char* help);
    CommandSyntax& WireOverhead(const char* help);
    CommandSyntax& Speed(const char* help);
    CommandSyntax& TopSpeed(const char* help);
    CommandSyntax& Loop(const char* help);
    CommandSyntax& FrameRange(const char* help);
    CommandSyntax& Frame(const char* help);
    CommandSyntax& Index(const char* help);
    CommandSyntax& Repeat(const char* help);
    CommandSyntax& All(const char* help);
    CommandSyntax& Json(const char* help);

    const std::string& Synopsis() const { return m_synopsis; }

private:
    friend class CommandParser;
    // Stores a given value in line; the reason when it is refused.
    using Apply = std::function<std::optional<std::string>(const std::string&, CommandLine&)>;
    enum class Kind { Value, Flag, Path };
    struct Argument {
        CLI::Option* option = nullptr;
        std::string name;   // as messages name it: "-c", "--rate", "FILE.qvf"
        std::string names;  // every spelling: "-c/--count"
        Kind kind = Kind::Value;
        Apply apply;
        std::string missing;  // what to name when it is required and absent
        bool output = false;
        bool variadic = false;  // an operand given any number of times
        // -o: "-" is standard output where the command writes there
        StandardOutput standardOutput = StandardOutput::Refused;
    };

    CommandSyntax(CLI::App& app, std::string summary, CommandRunner run);
    CommandSyntax& AddOption(const char* names, const char* typeName, const char* help, Kind kind,
                             Apply apply, std::string missing = {});
    CommandSyntax& AddOutput(const char* names, const char* typeName, const char* help,
                             std::string missing, StandardOutput use);
    CommandSyntax& AddFlag(const char* names, const char* help, bool CommandLine::*member);
    // The usage error in what was given, or nothing.
    std::optional<std::string> Check(CommandLine& line) const;
    // The directory named where a file must be, or nothing.
    std::optional<std::string> NamedDirectory(const CommandLine& line) const;

    CLI::App& m_app;
    std::string m_summary;
    CommandRunner m_run;
    std::string m_synopsis;
    std::vector<Argument> m_arguments;
};

// The one parser of every command of quorvelin-cli (CLI11 underneath): each
// command is registered once with its syntax and runner, and gets its
// --help, its synopsis in the overview and the same rules as every other:
// an option given twice, an empty name, "-o -" where standard output is not
// written, an unknown option or a stray argument are usage errors (exit 2);
// a directory where a file must be is a failure (exit 1); arguments echoed
// in messages have their control characters escaped.
class CommandParser {
public:
    // version is printed by --version; footer ends the overview.
    CommandParser(const char* version, const char* footer);
    ~CommandParser();
    CommandParser(const CommandParser&) = delete;
    CommandParser& operator=(const CommandParser&) = delete;

    // summary is the one line of the overview; description ends the
    // command's --help.
    CommandSyntax& Add(const char* name, const char* summary, const char* description,
                       CommandRunner run);

    // Parses main's argv and runs the command it names; help and the version
    // go to standard output, usage errors to standard error. command is set
    // to the command that ran (empty for none).
    int Run(int argc, char** argv, std::string& command);

    // The overview --help prints: every command's synopsis and summary.
    std::string Overview() const;

    // Called once a line parsed, before its command runs, with the --lang
    // code ("ja" or "en") or nothing when none was given.
    using LanguageChoice = std::function<void(const std::optional<std::string>& code)>;
    void OnLanguage(LanguageChoice choose) { m_chooseLanguage = std::move(choose); }

private:
    class Formatter;

    void AddLanguageOption(CLI::App& app);

    std::unique_ptr<CLI::App> m_app;
    std::vector<std::unique_ptr<CommandSyntax>> m_commands;
    std::string m_version;
    std::string m_footer;
    std::optional<std::string> m_language;
    LanguageChoice m_chooseLanguage;
};
