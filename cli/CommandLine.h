#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class FrameDefinition;
struct RateSetting;

// What a command was given, as the parser (CommandParser.h) found it valid:
// names that are not empty, numbers in their range, each option at most once.
struct CommandLine {
    const char* command = "";
    std::optional<std::string> file;    // the operand: definition, list or capture
    std::optional<std::string> output;  // -o OUT; "-" only where standard output is taken
    std::vector<std::string> operands;  // after FILE, for commands that take more
    std::string device;                 // -i IFACE, or receive's IFACE
    std::optional<int> count;           // -c COUNT
    std::optional<int> intervalMs;      // -t INTERVAL_MS
    std::optional<std::string> rate;    // --rate RATE, a TransmitRate's text
    std::optional<int> burst;           // --burst N
    bool wireOverhead = false;          // --wire-overhead
    std::optional<double> speed;        // --speed FACTOR
    bool topSpeed = false;              // --topspeed
    int loops = 1;                      // --loop N, 0 until stopped
    int64_t firstFrame = 1;             // --frames A-B, from 1
    int64_t lastFrame = 0;              // 0: to the end
    std::optional<int> frame;           // --frame N, from 1
    std::optional<uint64_t> run;        // --run ID
    std::optional<double> duration;     // --duration S, seconds
    std::optional<std::string> receiveDevice;  // --receive IFACE
    bool stamp = false;                        // --stamp
    std::optional<int> receiveWaitMs;          // --receive-wait MS
    int index = 0;                      // --index N, from 0
    bool repeat = false;                // --repeat
    bool all = false;                   // --all
    bool json = false;                  // --json
};

// A name or argument as it may reach the terminal: control characters
// escaped as the batch progress escapes paths ("\t", "\x1b").
std::string Shown(const std::string& text);

// A message of the files library or libpcap about path, with the path in it
// shown escaped and the message's own line breaks kept.
std::string ShownMessage(const std::string& message, const std::string& path);

// "PATH: message" for a message about path that does not name it already,
// else the message alone: the path is said once.
std::string FileMessage(const std::string& path, const std::string& message);

// Prints "quorvelin-cli COMMAND: text" on standard error, where every
// message and note of a command goes.
void Say(const CommandLine& line, const std::string& text);

// An output (-o or OUT) that is the command's input file under any name (a link
// included) would destroy it: prints so, naming the input as inputKind, and
// returns true.
bool OutputIsTheInput(const CommandLine& line, const char* inputKind);

// Loads path into def over its current values; prints why and returns false
// when the file cannot be read.
bool LoadDefinition(const CommandLine& line, const std::string& path, FrameDefinition& def);

// Loads line.file into def and applies -c, -t, --rate, --burst and
// --wire-overhead over the file's values; -t without --rate paces by the
// interval whatever rate the file holds.
bool LoadDefinition(const CommandLine& line, FrameDefinition& def);

// Applies --rate, --burst and --wire-overhead over setting.
void ApplyRate(const CommandLine& line, RateSetting& setting);
