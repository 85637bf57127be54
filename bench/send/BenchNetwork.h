#pragma once

#include <string>

// Moves the benchmark into a network namespace of its own with a veth pair
// qv0 -> qv1 (IPv6 off, so the kernel sends nothing of its own), so that
// nothing it sends leaves the pair; false, told on standard error under
// program's name, when that is not possible (it needs root).
bool EnterPrivateNetwork(const char* program);

// The CPUs this process may run on: "0" or "0,1".
std::string CpuText();
