#pragma once

#include <string>

#include "FrameDefinition.h"

#include <string>

// Moves the benchmark into a network namespace of its own with a veth pair
// qv0 -> qv1 (IPv6 off, so the kernel sends nothing of its own), so that
// nothing it sends leaves the pair; false, told on standard error under
// program's name, when that is not possible (it needs root).
bool EnterPrivateNetwork(const char* program);

// The CPUs this process may run on: "0" or "0,1".
std::string CpuText();

// frames IPv4/UDP frames of frameLength bytes at interval 0, between the
// pair's MAC addresses, from 198.18.0.1 to 198.19.0.1 (the benchmarking
// range).
FrameDefinition BenchDefinition(int frameLength, int frames);

// Saves def as PROGRAM_NAME.qvf in TMPDIR (or /tmp) and returns its path;
// ends the program, told under program's name, when it cannot.
std::string SaveBenchDefinition(const char* program, const std::string& name, FrameDefinition def);
