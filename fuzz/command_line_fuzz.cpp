// Any argument list for commands declared as pcap, send, batch and import
// declare theirs, and as a two-file converter and a field setter would: a parse that reaches the
// command gives it an operand that is one of the arguments and never empty, options only where the
// command takes them, numbers in their range, and standard output only where it is written. Help
// texts and refusals go to the terminal, as they would.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "CommandParser.h"
#include "TransmitRate.h"

namespace {

bool IsOneOf(const std::string& text, const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg.find(text) != std::string::npos)  // "--output=OUT" names OUT too
            return true;
    }
    return false;
}

void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The arguments are the NUL-separated texts.
    std::vector<std::string> args = {"quorvelin-cli"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(current);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());

    const auto checked = [&](const CommandLine& line) {
        Check(line.file && !line.file->empty() && IsOneOf(*line.file, args));
        Check(!line.output || (!line.output->empty() && IsOneOf(*line.output, args)));
        Check(!line.count || *line.count >= (line.output ? 1 : 0));
        Check(!line.intervalMs || *line.intervalMs >= 0);
        Check(!line.rate || TransmitRate::FromText(*line.rate).has_value());
        Check(!line.burst || *line.burst >= 1);
        Check(!line.frame || *line.frame >= 1);
        return 0;
    };
    CommandParser parser("0", "");
    parser.Add("pcap", "", "", checked)
        .File("FILE", "a file", "")
        .Output("OUT", "the output", "", StandardOutput::Written)
        .Count(1, "")
        .Interval("");
    parser
        .Add("send", "", "",
             [&](const CommandLine& line) {
                 Check(!line.device.empty() && IsOneOf(line.device, args) && !line.output);
                 return checked(line);
             })
        .File("FILE", "a file", "")
        .Interface("")
        .Count(0, "")
        .Interval("")
        .Rate("")
        .Burst("")
        .WireOverhead("");
    parser
        .Add("batch", "", "",
             [&](const CommandLine& line) {
                 Check(!line.count && !line.intervalMs && !line.rate && !line.burst);
                 return checked(line);
             })
        .File("LIST", "a list", "")
        .Interface("")
        .Repeat("");
    parser
        .Add("import", "", "",
             [&](const CommandLine& line) {
                 Check(line.output && *line.output != "-" && !line.repeat);
                 return checked(line);
             })
        .File("CAPTURE", "a capture", "")
        .Output("OUT", "the output", "", StandardOutput::Refused)
        .Frame("");
    parser.Add("convert", "", "", checked)
        .File("IN", "a file", "")
        .OutputOperand("OUT", "the output", "", StandardOutput::Written);
    parser
        .Add("set", "", "",
             [&](const CommandLine& line) {
                 Check(!line.operands.empty());
                 for (const std::string& operand : line.operands)
                     Check(!operand.empty() && IsOneOf(operand, args));
                 return checked(line);
             })
        .File("FILE", "a file", "")
        .Operands("KEY=VALUE", "a field to change", "")
        .Output("OUT", "the output", "", StandardOutput::Refused);
    std::string command;
    parser.Run(static_cast<int>(argv.size()), argv.data(), command);
    return 0;
}
