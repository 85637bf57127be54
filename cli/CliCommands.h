#pragma once

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Each command takes the arguments after its name and returns the exit status.
int RunBatch(int argc, char** argv);
int RunConvert(int argc, char** argv);
int RunDump(int argc, char** argv);
int RunFrames(int argc, char** argv);
int RunImport(int argc, char** argv);
int RunInterfaces(int argc, char** argv);
int RunPcap(int argc, char** argv);
int RunSend(int argc, char** argv);
int RunSet(int argc, char** argv);
