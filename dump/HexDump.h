#pragma once

#include <cstdint>
#include <string>

// Appends the hexadecimal dump of n bytes to text: lines of 16 bytes as
// "oooo hhhhhhhh hhhhhhhh hhhhhhhh hhhhhhhh    cccc cccc cccc cccc" with CR LF
// ends, printable ASCII in the character column and "." for the rest.
void FormatDump(const uint8_t* bytes, int n, std::string& text);

// The frame display's heading: the length line and the two-line column ruler.
std::string FrameLengthLine(int n);
inline constexpr char kDumpRuler[] =
    "Addr 0        4        8        c           ascii\r\n"
    "---------------------------------------------------------------\r\n";
