#include "DefinitionFile.h"

#include <new>
#include <vector>

#include "Archive.h"
#include "DefinitionExtensions.h"
#include "FileReading.h"
#include "FrameDefinition.h"
#include "ReplacementFile.h"

namespace {

constexpr const char* kReadFailure = "An unexpected error occurred while reading %1.";
constexpr const char* kSaveFailure = "Failed to save document.";

// Far more than any definition holds (its longest text, a payload typed in
// hexadecimal for the largest frame, stays under a megabyte), far less than
// could strain memory. Nothing after it is read.
constexpr size_t kLargestDefinitionFile = 16 << 20;

}  // namespace

FileResult LoadDefinitionFile(const std::string& path, FrameDefinition& def,
                              const std::function<void()>& onSettingsLoaded) {
    std::vector<uint8_t> bytes;
    if (FileResult read = ReadFileStart(path, kLargestDefinitionFile, bytes, kReadFailure);
        !read.ok)
        return read;

    // A damaged extension block is refused before anything in def changes: the
    // whole file is read once aside to reach it. What goes wrong before the
    // block is left to the reading into def, which keeps what it read.
    try {
        FrameDefinition aside;
        Archive ar(bytes);
        aside.Serialize(ar);
    } catch (const ExtensionBlockException& e) {
        return FileResult::Failure(path + ": " + e.what());
    } catch (const ArchiveException&) {
    } catch (const std::bad_alloc&) {
    }

    // An empty file, what a failed copy leaves, ends at the first field as well.
    Archive ar(bytes);
    try {
        def.SerializeSettings(ar);
        if (onSettingsLoaded)
            onSettingsLoaded();
        def.m_headers.Serialize(ar);
        def.m_extensions.Serialize(ar);
    } catch (const ArchiveException& e) {
        return FileResult::Failure(e.what(), /*partial=*/true);
    } catch (const std::bad_alloc&) {
        return FileResult::Failure(ArchiveException(ArchiveException::BadLength).what(),
                                   /*partial=*/true);
    }
    const int payload = def.m_headers.m_payload.GetLastConvertResult();
    if (CPayload::ExceedsLargestFrame(payload))
        return FileResult::Failure(CPayload::GetConvertMessage(payload), /*partial=*/true);
    return FileResult::Success();
}

FileResult SaveDefinitionFile(const std::string& path, FrameDefinition& def) {
    Archive ar;
    def.Serialize(ar);
    const std::vector<uint8_t>& bytes = ar.GetStoredBytes();
    return WriteFileAtomically(path, bytes.data(), bytes.size(), kSaveFailure);
}
