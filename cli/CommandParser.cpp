#include "CommandParser.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "CliCommands.h"
#include "PathChecks.h"
#include "TransmitRate.h"

namespace {

constexpr char kOutputNames[] = "-o,--output";
// Beyond this a capture's gaps are below the clock's nanosecond.
constexpr double kHighestSpeed = 1e9;

std::optional<int> ParseInt(const std::string& text, int minimum) {
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || errno != 0 || number < minimum || number > INT_MAX)
        return std::nullopt;
    return static_cast<int>(number);
}

// A number above 0, up to highest.
std::optional<double> ParsePositive(const std::string& text, double highest) {
    char* end = nullptr;
    errno = 0;
    const double number = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || errno != 0 || !std::isfinite(number) ||
        number <= 0 || number > highest)
        return std::nullopt;
    return number;
}

// "A-B", "A-" (to the end) or "A" alone, numbered from 1, B not below A.
std::optional<std::pair<int64_t, int64_t>> ParseFrameRange(const std::string& text) {
    const size_t dash = text.find('-');
    const std::optional<int> first = ParseInt(text.substr(0, dash), 1);
    if (!first)
        return std::nullopt;
    if (dash == std::string::npos)
        return std::pair<int64_t, int64_t>{*first, *first};
    if (dash + 1 == text.size())
        return std::pair<int64_t, int64_t>{*first, 0};
    const std::optional<int> last = ParseInt(text.substr(dash + 1), *first);
    if (!last)
        return std::nullopt;
    return std::pair<int64_t, int64_t>{*first, *last};
}

// A run identifier as stamps show it: up to 16 hexadecimal digits.
std::optional<uint64_t> ParseRunId(const std::string& text) {
    if (text.empty() || text.size() > 16 ||
        text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    return std::stoull(text, nullptr, 16);
}

// Seconds above 0, up to a year.
std::optional<double> ParseSeconds(const std::string& text) {
    return ParsePositive(text, 366 * 86400.0);
}

std::string Quoted(const std::string& text) {
    return "'" + Shown(text) + "'";
}

std::string SeeHelp(const std::string& command) {
    return " (see quorvelin-cli " + command + (command.empty() ? "" : " ") + "--help)";
}

}  // namespace

// CLI11's help with our synopsis as each command's usage line, and our
// overview for the program itself.
class CommandParser::Formatter final : public CLI::Formatter {
public:
    explicit Formatter(const CommandParser& parser) : m_parser(parser) {}

    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override {
        if (app->get_parent() == nullptr)
            return m_parser.Overview();
        return CLI::Formatter::make_help(app, std::move(name), mode);
    }
    std::string make_usage(const CLI::App* app, std::string) const override {
        for (const auto& command : m_parser.m_commands) {
            if (&command->m_app == app)
                return "Usage: quorvelin-cli " + command->Synopsis() + "\n";
        }
        return {};
    }

private:
    const CommandParser& m_parser;
};

CommandSyntax::CommandSyntax(CLI::App& app, std::string summary, CommandRunner run)
    : m_app(app),
      m_summary(std::move(summary)),
      m_run(std::move(run)),
      m_synopsis(app.get_name()) {}

CommandSyntax& CommandSyntax::AddOption(const char* names, const char* typeName, const char* help,
                                        Kind kind, Apply apply, std::string missing) {
    CLI::Option* option = m_app.add_option(names)
                              ->description(help)
                              ->expected(1)
                              ->allow_extra_args(false)
                              ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                              ->type_name(typeName);
    Argument argument;
    argument.option = option;
    const bool operand = option->get_positional();
    const std::vector<std::string>& shorts = option->get_snames();
    argument.name = operand          ? option->get_name(true)
                    : shorts.empty() ? "--" + option->get_lnames().front()
                                     : "-" + shorts.front();
    argument.names = option->get_name(operand, true);
    for (char& c : argument.names) {
        if (c == ',')
            c = '/';
    }
    argument.kind = kind;
    argument.apply = std::move(apply);
    argument.missing = std::move(missing);
    const std::string shown = operand ? argument.name : argument.name + " " + typeName;
    const bool required = !argument.missing.empty();
    m_synopsis += required ? " " + shown : " [" + shown + "]";
    m_arguments.push_back(std::move(argument));
    return *this;
}

CommandSyntax& CommandSyntax::AddFlag(const char* names, const char* help,
                                      bool CommandLine::*member) {
    CLI::Option* option = m_app.add_flag(names)->description(help);
    Argument argument;
    argument.option = option;
    argument.name = "--" + option->get_lnames().front();
    argument.names = option->get_name(false, true);
    for (char& c : argument.names) {
        if (c == ',')
            c = '/';
    }
    argument.kind = Kind::Flag;
    argument.apply = [member](const std::string&, CommandLine& line) -> std::optional<std::string> {
        line.*member = true;
        return std::nullopt;
    };
    m_synopsis += " [" + argument.name + "]";
    m_arguments.push_back(std::move(argument));
    return *this;
}

CommandSyntax& CommandSyntax::File(const char* name, const char* kind, const char* help,
                                   bool optional) {
    return AddOption(
        name, "", help, Kind::Path,
        [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
            line.file = value;
            return std::nullopt;
        },
        optional ? std::string() : std::string(kind));
}

CommandSyntax& CommandSyntax::AddOutput(const char* names, const char* typeName, const char* help,
                                        std::string missing, StandardOutput use) {
    AddOption(
        names, typeName, help, Kind::Path,
        [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
            line.output = value;
            return std::nullopt;
        },
        std::move(missing));
    m_arguments.back().output = true;
    m_arguments.back().standardOutput = use;
    return *this;
}

CommandSyntax& CommandSyntax::Output(const char* name, const char* purpose, const char* help,
                                     StandardOutput use) {
    return AddOutput(kOutputNames, name, help, std::string(purpose) + " with -o", use);
}

CommandSyntax& CommandSyntax::OptionalOutput(const char* name, const char* help,
                                             StandardOutput use) {
    return AddOutput(kOutputNames, name, help, {}, use);
}

CommandSyntax& CommandSyntax::OutputOperand(const char* name, const char* purpose, const char* help,
                                            StandardOutput use) {
    return AddOutput(name, "", help, purpose, use);
}

CommandSyntax& CommandSyntax::Operands(const char* name, const char* purpose, const char* help) {
    AddOption(
        name, "", help, Kind::Path,
        [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
            line.operands.push_back(value);
            return std::nullopt;
        },
        purpose);
    m_arguments.back().option->expected(1, INT_MAX)->allow_extra_args(true);
    m_arguments.back().variadic = true;
    m_synopsis += "...";
    return *this;
}

CommandSyntax& CommandSyntax::Interface(const char* help) {
    return AddOption(
        "-i,--interface", "IFACE", help, Kind::Path,
        [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
            line.device = value;
            return std::nullopt;
        },
        "the interface to send on with -i ('quorvelin-cli interfaces' lists them)");
}

CommandSyntax& CommandSyntax::InterfaceOperand(const char* purpose, const char* help) {
    return AddOption(
        "IFACE", "", help, Kind::Path,
        [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
            line.device = value;
            return std::nullopt;
        },
        std::string(purpose) + " ('quorvelin-cli interfaces' lists them)");
}

CommandSyntax& CommandSyntax::RunId(const char* help) {
    return AddOption("--run", "ID", help, Kind::Value,
                     [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
                         line.run = ParseRunId(value);
                         if (line.run)
                             return std::nullopt;
                         return "--run needs a run identifier of 1 to 16 hexadecimal digits, "
                                "not " +
                                Quoted(value);
                     });
}

CommandSyntax& CommandSyntax::Duration(const char* help) {
    return AddOption("--duration", "S", help, Kind::Value,
                     [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
                         line.duration = ParseSeconds(value);
                         if (line.duration)
                             return std::nullopt;
                         return "--duration needs a number of seconds above 0, not " +
                                Quoted(value);
                     });
}

CommandSyntax& CommandSyntax::ReceiveCheck() {
    AddOption("--receive", "IFACE",
              "Stamp each run's frames and count them as they arrive on IFACE (another\n"
              "interface than -i); report sent, received, lost, duplicated, out of order\n"
              "and the latency.",
              Kind::Path,
              [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
                  line.receiveDevice = value;
                  return std::nullopt;
              });
    AddFlag("--stamp", "Stamp the frames without receiving them (docs/stamp.md).",
            &CommandLine::stamp);
    return AddOption(
        "--receive-wait", "MS",
        "Milliseconds to go on receiving after the last frame (default 1000).", Kind::Value,
        [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
            line.receiveWaitMs = ParseInt(value, 0);
            if (line.receiveWaitMs)
                return std::nullopt;
            return "--receive-wait needs 0 or more milliseconds, not " + Quoted(value);
        });
}

CommandSyntax& CommandSyntax::Count(int minimum, const char* help) {
    return AddOption(
        "-c,--count", "COUNT", help, Kind::Value,
        [minimum](const std::string& value, CommandLine& line) -> std::optional<std::string> {
            line.count = ParseInt(value, minimum);
            if (line.count)
                return std::nullopt;
            return "-c needs a frame count of " + std::to_string(minimum) + " or more, not " +
                   Quoted(value);
        });
}

CommandSyntax& CommandSyntax::Interval(const char* help) {
    return AddOption("-t,--interval", "INTERVAL_MS", help, Kind::Value,
                     [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
                         line.intervalMs = ParseInt(value, 0);
                         if (line.intervalMs)
                             return std::nullopt;
                         return "-t needs an interval of 0 or more milliseconds, not " +
                                Quoted(value);
                     });
}

CommandSyntax& CommandSyntax::Rate(const char* help) {
    return AddOption("--rate", "RATE", help, Kind::Value,
                     [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
                         const std::optional<TransmitRate> rate = TransmitRate::FromText(value);
                         if (!rate)
                             return std::string("--rate needs ") + kRateForms + ", not " +
                                    Quoted(value);
                         line.rate = rate->Text();
                         return std::nullopt;
                     });
}

CommandSyntax& CommandSyntax::Burst(const char* help) {
    return AddOption("--burst", "N", help, Kind::Value,
                     [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
                         line.burst = ParseInt(value, 1);
                         if (line.burst)
                             return std::nullopt;
                         return "--burst needs a number of frames of 1 or more, not " +
                                Quoted(value);
                     });
}

CommandSyntax& CommandSyntax::WireOverhead(const char* help) {
    return AddFlag("--wire-overhead", help, &CommandLine::wireOverhead);
}

CommandSyntax& CommandSyntax::Speed(const char* help) {
    return AddOption("--speed", "FACTOR", help, Kind::Value,
                     [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
                         line.speed = ParsePositive(value, kHighestSpeed);
                         if (line.speed)
                             return std::nullopt;
                         return "--speed needs a factor above 0, not " + Quoted(value);
                     });
}

CommandSyntax& CommandSyntax::TopSpeed(const char* help) {
    return AddFlag("--topspeed", help, &CommandLine::topSpeed);
}

CommandSyntax& CommandSyntax::Loop(const char* help) {
    return AddOption("--loop", "N", help, Kind::Value,
                     [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
                         const std::optional<int> loops = ParseInt(value, 0);
                         if (!loops)
                             return "--loop needs a number of times of 0 or more, not " +
                                    Quoted(value);
                         line.loops = *loops;
                         return std::nullopt;
                     });
}

CommandSyntax& CommandSyntax::FrameRange(const char* help) {
    return AddOption(
        "--frames", "A-B", help, Kind::Value,
        [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
            const std::optional<std::pair<int64_t, int64_t>> range = ParseFrameRange(value);
            if (!range)
                return "--frames needs frame numbers A-B from 1, B not below A (or A-, or A), "
                       "not " +
                       Quoted(value);
            line.firstFrame = range->first;
            line.lastFrame = range->second;
            return std::nullopt;
        });
}

CommandSyntax& CommandSyntax::Frame(const char* help) {
    return AddOption("-f,--frame", "N", help, Kind::Value,
                     [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
                         line.frame = ParseInt(value, 1);
                         if (line.frame)
                             return std::nullopt;
                         return "--frame needs a frame number of 1 or more, not " + Quoted(value);
                     });
}

CommandSyntax& CommandSyntax::Index(const char* help) {
    return AddOption("--index", "N", help, Kind::Value,
                     [](const std::string& value, CommandLine& line) -> std::optional<std::string> {
                         const std::optional<int> index = ParseInt(value, 0);
                         if (!index)
                             return "--index needs a frame index of 0 or more, not " +
                                    Quoted(value);
                         line.index = *index;
                         return std::nullopt;
                     });
}

CommandSyntax& CommandSyntax::Repeat(const char* help) {
    return AddFlag("-r,--repeat", help, &CommandLine::repeat);
}

CommandSyntax& CommandSyntax::All(const char* help) {
    return AddFlag("--all", help, &CommandLine::all);
}

CommandSyntax& CommandSyntax::Json(const char* help) {
    return AddFlag("--json", help, &CommandLine::json);
}

std::optional<std::string> CommandSyntax::Check(CommandLine& line) const {
    for (const std::string& extra : m_app.remaining()) {
        if (extra == "--")
            continue;
        if (extra.size() > 1 && extra[0] == '-')
            return Shown(extra) + " is not an option of this command" + SeeHelp(m_app.get_name());
        return "unexpected argument " + Quoted(extra) + SeeHelp(m_app.get_name());
    }
    for (const Argument& argument : m_arguments) {
        if (argument.option->count() > 1 && !argument.variadic)
            return argument.names + " is given more than once";
        for (const std::string& value : argument.option->results()) {
            if (argument.kind == Kind::Path && value.empty())
                return argument.name + " may not be an empty name";
            if (argument.output && value == "-" &&
                argument.standardOutput == StandardOutput::Refused)
                return "- (standard output) is not taken for " + argument.name + ": name a file";
            if (std::optional<std::string> refused = argument.apply(value, line))
                return refused;
        }
    }
    for (const Argument& argument : m_arguments) {
        if (argument.option->count() == 0 && !argument.missing.empty())
            return "name " + argument.missing +
                   (argument.option->get_positional() ? SeeHelp(m_app.get_name()) : "");
    }
    return std::nullopt;
}

std::optional<std::string> CommandSyntax::NamedDirectory(const CommandLine& line) const {
    for (const std::optional<std::string>& path : {line.file, line.output}) {
        if (path && *path != "-" && IsDirectory(*path))
            return DirectoryText(*path);
    }
    return std::nullopt;
}

CommandParser::CommandParser(const char* version, const char* footer)
    : m_app(std::make_unique<CLI::App>("", "quorvelin-cli")), m_version(version), m_footer(footer) {
    m_app->formatter(std::make_shared<Formatter>(*this));
    m_app->set_help_flag("-h,--help", "Show this help and exit.");
    m_app->add_flag("--version")->description("Print the version and exit.");
    AddLanguageOption(*m_app);
    m_app->allow_extras();
    m_app->require_subcommand(0, 1);
}

CommandParser::~CommandParser() = default;

void CommandParser::AddLanguageOption(CLI::App& app) {
    app.add_option("--lang", m_language,
                   "Language of the messages: ja or en (default: the locale's).")
        ->type_name("LANG")
        ->check(CLI::IsMember({"ja", "en"}));
}

CommandSyntax& CommandParser::Add(const char* name, const char* summary, const char* description,
                                  CommandRunner run) {
    CLI::App* app = m_app->add_subcommand(name, summary);
    app->footer(description);
    app->allow_extras();
    AddLanguageOption(*app);  // before or after the command
    app->set_help_flag("-h,--help", "Show this help and exit.");
    m_commands.push_back(
        std::unique_ptr<CommandSyntax>(new CommandSyntax(*app, summary, std::move(run))));
    return *m_commands.back();
}

std::string CommandParser::Overview() const {
    std::string text =
        "Usage: quorvelin-cli COMMAND [OPTIONS]\n"
        "       quorvelin-cli COMMAND --help\n"
        "       quorvelin-cli --version\n"
        "--lang ja|en before or after COMMAND sets the language of the messages.\n"
        "\n"
        "Commands:\n";
    for (const auto& command : m_commands)
        text += "  " + command->Synopsis() + "\n      " + command->m_summary + "\n";
    return text + "\n" + m_footer;
}

int CommandParser::Run(int argc, char** argv, std::string& command) {
    command.clear();
    if (argc < 2) {
        std::fputs(Overview().c_str(), stderr);
        return kExitUsage;
    }
    const CommandSyntax* chosen = nullptr;
    const auto findChosen = [&] {
        for (const auto& syntax : m_commands) {
            if (syntax->m_app.parsed())
                chosen = syntax.get();
        }
    };
    try {
        m_app->parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        findChosen();
        command = chosen != nullptr ? chosen->m_app.get_name() : "--help";
        std::fputs(m_app->help().c_str(), stdout);
        return kExitSuccess;
    } catch (const CLI::ParseError& error) {
        findChosen();
        std::string text = error.what();
        // "--count: 1 required COUNT missing": a value is missing.
        if (chosen != nullptr && dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
            for (const CommandSyntax::Argument& argument : chosen->m_arguments) {
                if (text.rfind(argument.option->get_name() + ":", 0) == 0)
                    text = argument.name + " needs a value";
            }
        }
        const std::string name = chosen != nullptr ? chosen->m_app.get_name() : "";
        std::fprintf(stderr, "quorvelin-cli%s%s: %s%s\n", name.empty() ? "" : " ", name.c_str(),
                     Shown(text).c_str(), SeeHelp(name).c_str());
        return kExitUsage;
    }
    if (m_app->get_option("--version")->count() != 0) {
        command = "--version";
        std::printf("quorvelin-cli %s\n", m_version.c_str());
        return kExitSuccess;
    }
    findChosen();
    if (chosen == nullptr) {
        if (m_app->remaining().empty()) {
            std::fputs(Overview().c_str(), stderr);
        } else {
            std::fprintf(stderr, "quorvelin-cli: unknown command %s%s\n",
                         Quoted(m_app->remaining().front()).c_str(), SeeHelp("").c_str());
        }
        return kExitUsage;
    }
    command = chosen->m_app.get_name();
    if (m_chooseLanguage)
        m_chooseLanguage(m_language);
    CommandLine line;
    line.command = chosen->m_app.get_name().c_str();
    if (const std::optional<std::string> refused = chosen->Check(line)) {
        Say(line, *refused);
        return kExitUsage;
    }
    if (const std::optional<std::string> directory = chosen->NamedDirectory(line)) {
        Say(line, *directory);
        return kExitFailure;
    }
    return chosen->m_run(line);
}
