#include "BatchListFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "TextEncoding.h"

namespace {

constexpr const char* kCannotOpen = "ファイルをオープンできません。";
constexpr const char* kReadFailure = "An unexpected error occurred while reading %1.";
constexpr const char* kWriteFailure = "An unexpected error occurred while writing %1.";

// The system's message, with the file and the reason beneath.
std::string CannotOpenText(const std::string& reason) {
    return std::string(kCannotOpen) + "\n\n" + reason;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

FileResult LoadBatchList(const std::string& path, std::vector<BatchLine>& rows) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return FileResult::Failure(CannotOpenText(FileErrorText(errno, path, kReadFailure)));

    rows.clear();
    std::string line;
    bool pending = false;  // a line has begun and not yet ended
    for (int c; (c = std::fgetc(file.get())) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            pending = true;
            continue;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        rows.push_back(ParseBatchLine(NarrowTextToUtf8(line)));
        line.clear();
        pending = false;
    }
    if (std::ferror(file.get()))
        return FileResult::Failure(CannotOpenText(FileErrorText(errno, path, kReadFailure)),
                                   /*partial=*/true);
    if (pending)
        rows.push_back(ParseBatchLine(NarrowTextToUtf8(line)));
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
