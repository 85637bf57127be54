#include "BatchListFile.h"

#include <cstdint>

#include "FileReading.h"
#include "ReplacementFile.h"
#include "TextEncoding.h"
#include "Wording.h"

namespace {

constexpr const char* kReadFailure = "An unexpected error occurred while reading %1.";
constexpr const char* kWriteFailure = "An unexpected error occurred while writing %1.";

// Thousands of rows, far more than a list picked by hand holds, and little
// enough that the rows made of it never strain memory. A larger file is no
// list (or a mistake) and is refused unread.
constexpr size_t kLargestBatchList = 1 << 20;

// The system's message, with the file and the reason beneath.
std::string CannotOpenText(const std::string& reason) {
    return Wording(QV_TEXT("BatchList", "ファイルをオープンできません。\n\n%1"), {reason});
}

// One row per line of bytes; a last line without its end counts only when
// the bytes are the whole file.
std::vector<BatchLine> ParseRows(const std::vector<uint8_t>& bytes, bool whole) {
    std::vector<BatchLine> rows;
    std::string line;
    for (const uint8_t byte : bytes) {
        if (byte != '\n') {
            line += static_cast<char>(byte);
            continue;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        rows.push_back(ParseBatchLine(NarrowTextToUtf8(line)));
        line.clear();
    }
    if (whole && !line.empty())
        rows.push_back(ParseBatchLine(NarrowTextToUtf8(line)));
    return rows;
}

}  // namespace

FileResult LoadBatchList(const std::string& path, std::vector<BatchLine>& rows) {
    std::vector<uint8_t> bytes;
    const FileResult read = ReadWholeFile(path, kLargestBatchList, bytes, kReadFailure);
    if (!read.ok && bytes.empty())
        return FileResult::Failure(CannotOpenText(read.message));
    rows = ParseRows(bytes, read.ok);
    if (!read.ok)
        return FileResult::Failure(CannotOpenText(read.message), /*partial=*/true);
    return FileResult::Success();
}

FileResult SaveBatchList(const std::string& path, const std::vector<BatchLine>& rows) {
    std::string text;
    for (const BatchLine& row : rows) {
        std::string line = BuildBatchLine(row);
        line.pop_back();  // its line feed: the file's lines end in CR LF
        text += line;
        text += "\r\n";
    }
    FileResult saved = WriteFileAtomically(path, text.data(), text.size(), kWriteFailure);
    if (!saved.ok)
        saved.message = CannotOpenText(saved.message);
    return saved;
}
