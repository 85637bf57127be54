#include "BatchLine.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

BatchLine ParseBatchLine(std::string_view line) {
    BatchLine parsed;
    std::string* const fields[] = {&parsed.name, &parsed.fullPath, &parsed.interval};
    size_t position = 0;
    for (std::string* field : fields) {
        while (position < line.size() && line[position] == ',')
            ++position;
        const size_t comma = line.find(',', position);
        const size_t end = comma == std::string_view::npos ? line.size() : comma;
        if (end == position)
            break;  // an empty token ends the parse
        *field = Trimmed(line.substr(position, end - position));
        position = end == line.size() ? end : end + 1;
    }
    return parsed;
}

std::string BuildBatchLine(const BatchLine& line) {
    std::string text;
    text.reserve(line.name.size() + line.fullPath.size() + line.interval.size() + 3);
    return text.append(line.name)
        .append(",")
        .append(line.fullPath)
        .append(",")
        .append(line.interval)
        .append("\n");
}

int BatchPauseMs(std::string_view interval) {
    const std::string text(Trimmed(interval));
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value < 0)
        return 0;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::optional<BatchLine> MakeBatchLine(const std::string& fileName, const std::string& interval) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(fileName, error);
    if (error || fileName.empty())
        return std::nullopt;
    BatchLine line;
    line.fullPath = full.lexically_normal().string();
    line.name = line.fullPath.substr(line.fullPath.rfind('/') + 1);
    line.interval = interval;
    return line;
}

bool FitsBatchLine(const BatchLine& line) {
    const std::string built = BuildBatchLine(line);
    // A line break inside would split the line in a list file.
    const bool oneLine = built.find_first_of("\r\n") == built.size() - 1;
    return oneLine && ParseBatchLine(built) == line;
}

std::string EscapeControlCharacters(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        char code[8];
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\t' || c == '\n' || c == '\r') {
            escaped += c == '\t' ? "\\t" : c == '\n' ? "\\n" : "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(code, sizeof code, "\\x%02x", c);
            escaped += code;
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // U+0080 to U+009F in UTF-8: terminals take some of them as controls
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(text[++i]));
            escaped += code;
        } else {
            escaped += static_cast<char>(c);
        }
    }
    return escaped;
}
