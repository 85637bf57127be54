#pragma once

#include <optional>
#include <string>

class FrameDefinition;

// The file and options of the pcap, send, batch and import commands.
struct CommandLine {
    const char* file = nullptr;
    std::optional<int> count;       // -c COUNT
    std::optional<int> intervalMs;  // -t INTERVAL_MS
    const char* device = nullptr;   // -i IFACE
    const char* output = nullptr;   // -o OUT.pcap, OUT.qvf
    bool repeat = false;            // --repeat
    std::optional<int> frame;       // --frame N, from 1
};

// Parses argv for command, accepting the options whose letters are in
// allowed ("ctiorf"); fileKind names the file the command needs, and -c takes
// counts from minimumCount on. Prints what is wrong and returns false on a
// usage error.
bool ParseCommandLine(const char* command, int argc, char** argv, const char* allowed,
                      CommandLine& line, const char* fileKind = "a frame definition file",
                      int minimumCount = 0);

// A command that sends needs -i: there is no default interface. Prints so
// and returns false without one.
bool HasDevice(const char* command, const CommandLine& line);

// An output (-o) that is the command's input file under any name (a link
// included) would destroy it: prints so, naming the input as inputKind, and
// returns true.
bool OutputIsTheInput(const char* command, const CommandLine& line, const char* inputKind);

// Loads path into def over its current values; prints why and returns false
// when the file cannot be read.
bool LoadDefinition(const char* command, const char* path, FrameDefinition& def);

// Loads line.file into def and applies -c and -t over the file's values.
bool LoadDefinition(const char* command, const CommandLine& line, FrameDefinition& def);
