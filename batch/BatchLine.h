#pragma once

#include <optional>
#include <string>
#include <string_view>

// One row of a batch list: the frame file's name, its full path and the
// pause after its send in milliseconds, all as text.
struct BatchLine {
    std::string name;
    std::string fullPath;
    std::string interval;

    bool operator==(const BatchLine&) const = default;
};

// Splits a line at commas: runs of commas count as one, each field is trimmed
// of blanks and control characters tab to carriage return, an empty token
// ends the parse, and anything after the third field is ignored.
BatchLine ParseBatchLine(std::string_view line);

// The in-memory form "name,full path,interval\n".
std::string BuildBatchLine(const BatchLine& line);

// The pause a row's interval text asks for: its leading decimal digits,
// 0 without digits, clamped to what a timer takes (0 to 2147483647 ms).
int BatchPauseMs(std::string_view interval);

// The row for a frame file as the user named it: the full path (a relative
// name taken against the current directory, "." and ".." folded away, the
// file need not exist), the text after its last '/' as the name, and the
// interval as typed. Nothing when the name cannot be resolved.
std::optional<BatchLine> MakeBatchLine(const std::string& fileName, const std::string& interval);

// Whether a row survives being written as a line and read back: a comma or a
// line break in a field, blanks around one or an empty field would change it.
bool FitsBatchLine(const BatchLine& line);

// A field as it may be written to a terminal: control characters (C0, DEL
// and the C1 range) as C escapes ("\t", "\x1b", "\u009b"), a backslash
// doubled, everything else as it is.
std::string EscapeControlCharacters(std::string_view text);
