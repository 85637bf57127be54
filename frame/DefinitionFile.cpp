#include "DefinitionFile.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <span>
#include <vector>

#include "Archive.h"
#include "DefinitionExtensions.h"
#include "DefinitionJson.h"
#include "FieldText.h"
#include "FileMessages.h"
#include "FileReading.h"
#include "FrameDefinition.h"
#include "FrameVariations.h"
#include "ReplacementFile.h"

namespace {

constexpr const char* kReadFailure = "An unexpected error occurred while reading %1.";
constexpr const char* kSaveFailure = "Failed to save document.";

// Far more than any definition holds (its longest text, a payload typed in
// hexadecimal for the largest frame, stays under a megabyte), far less than
// could strain memory. Nothing after it is read.
constexpr size_t kLargestDefinitionFile = 16 << 20;

// The text form is read whole or refused, with the key at fault: def
// changes only when the whole document is taken.
FileResult LoadDefinitionJson(const std::string& path, std::span<const uint8_t> text,
                              FrameDefinition& def, const std::function<void()>& onSettingsLoaded) {
    if (text.size() > kLargestDefinitionFile)
        return FileResult::Failure(FileErrorText(EFBIG, path, kReadFailure));
    try {
        ReadDefinitionJson(text, def);
    } catch (const TextFormError& e) {
        return FileResult::Failure(path + ": " + e.what());
    } catch (const std::bad_alloc&) {
        return FileResult::Failure(FileErrorText(ENOMEM, path, kReadFailure));
    }
    if (onSettingsLoaded)
        onSettingsLoaded();
    return FileResult::Success();
}

}  // namespace

FileResult LoadDefinitionFile(const std::string& path, FrameDefinition& def,
                              const std::function<void()>& onSettingsLoaded) {
    // One byte past the largest definition tells a text form too large to take.
    std::vector<uint8_t> read;
    if (FileResult result = ReadFileStart(path, kLargestDefinitionFile + 1, read, kReadFailure);
        !result.ok)
        return result;
    if (IsDefinitionJson(read, HasJsonExtension(path)))
        return LoadDefinitionJson(path, read, def, onSettingsLoaded);
    const std::span<const uint8_t> bytes =
        std::span<const uint8_t>(read).first(std::min(read.size(), kLargestDefinitionFile));

    // A damaged extension block, or a variation that does not resolve against
    // the file's own layers, is refused before anything in def changes: the
    // whole file is read once aside to reach it. What goes wrong before the
    // block is left to the reading into def, which keeps what it read.
    try {
        FrameDefinition aside;
        Archive ar(bytes);
        aside.Serialize(ar);
        aside.ConvertPayload();
        ResolveVariations(aside);
    } catch (const ExtensionBlockException& e) {
        return FileResult::Failure(path + ": " + e.what());
    } catch (const VariationError& e) {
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
        def.SerializeRecords(ar);
    } catch (const ArchiveException& e) {
        return FileResult::Failure(e.what(), /*partial=*/true);
    } catch (const std::bad_alloc&) {
        return FileResult::Failure(ArchiveException(ArchiveException::BadLength).what(),
                                   /*partial=*/true);
    }
    const int payload = def.ConvertPayload();
    if (CPayload::ExceedsLargestFrame(payload))
        return FileResult::Failure(
            CPayload::GetConvertMessage(payload, def.GetLargestPayloadLength()), /*partial=*/true);
    return FileResult::Success();
}

std::vector<uint8_t> DefinitionBytes(FrameDefinition& def) {
    Archive ar;
    def.Serialize(ar);
    return ar.GetStoredBytes();
}

FileResult SaveDefinitionFile(const std::string& path, FrameDefinition& def) {
    if (HasJsonExtension(path)) {
        const std::string text = DefinitionToJson(def);
        return WriteFileAtomically(path, text.data(), text.size(), kSaveFailure);
    }
    const std::vector<uint8_t> bytes = DefinitionBytes(def);
    return WriteFileAtomically(path, bytes.data(), bytes.size(), kSaveFailure);
}

FileResult ConvertDefinition(const std::string& input, const std::string& output) {
    FrameDefinition def;
    if (FileResult loaded = LoadDefinitionFile(input, def); !loaded.ok)
        return loaded;
    return SaveDefinitionFile(output, def);
}
