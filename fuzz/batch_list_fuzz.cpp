// Any bytes as a batch list file: every row read is trimmed UTF-8 without a
// comma, and the rows that fit a line read back the same once written out.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BatchListFile.h"
#include "TextEncoding.h"

namespace {

// The list file lives in memory: no disk work per input.
class MemoryFile {
public:
    MemoryFile() : m_fd(memfd_create("batch_list_fuzz", 0)) {}
    std::string Hold(const void* bytes, size_t size) const {
        if (ftruncate(m_fd, 0) != 0 || pwrite(m_fd, bytes, size, 0) != static_cast<ssize_t>(size))
            __builtin_trap();
        return "/proc/self/fd/" + std::to_string(m_fd);
    }

private:
    int m_fd;
};

bool IsTrimmedEnd(char c) {
    return c != ' ' && (c < '\t' || c > '\r');
}

void CheckField(const std::string& field) {
    if (!IsValidUtf8(field) || field.find(',') != std::string::npos)
        __builtin_trap();
    if (!field.empty() && (!IsTrimmedEnd(field.front()) || !IsTrimmedEnd(field.back())))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const MemoryFile file;
    std::vector<BatchLine> rows;
    if (!LoadBatchList(file.Hold(data, size), rows).ok)
        __builtin_trap();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (rows.size() > static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1)
        __builtin_trap();

    std::vector<BatchLine> fitting;
    std::string text;
    for (const BatchLine& row : rows) {
        CheckField(row.name);
        CheckField(row.fullPath);
        CheckField(row.interval);
        if (BatchPauseMs(row.interval) < 0)
            __builtin_trap();
        if (FitsBatchLine(row)) {
            fitting.push_back(row);
            std::string line = BuildBatchLine(row);
            text += line.insert(line.size() - 1, "\r");
        }
    }
    std::vector<BatchLine> again;
    if (!LoadBatchList(file.Hold(text.data(), text.size()), again).ok || again != fitting)
        __builtin_trap();
    return 0;
}
