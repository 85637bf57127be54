#pragma once

struct CommandLine;

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Each command takes its checked command line and returns the exit status.
int RunBatch(const CommandLine& line);
int RunConvert(const CommandLine& line);
int RunDump(const CommandLine& line);
int RunFrames(const CommandLine& line);
int RunImport(const CommandLine& line);
int RunInterfaces(const CommandLine& line);
int RunPcap(const CommandLine& line);
int RunReceive(const CommandLine& line);
int RunReplay(const CommandLine& line);
int RunSend(const CommandLine& line);
int RunSet(const CommandLine& line);
