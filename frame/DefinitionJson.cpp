#include "DefinitionJson.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "DefinitionFields.h"
#include "FieldText.h"
#include "FieldVisitor.h"
#include "FrameDefinition.h"
#include "NumberText.h"
#include "RowList.h"
#include "TextEncoding.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kExtensionsKey = "extensions";
// The deepest a document of the text form nests: a record's rows, and a
// row's octets as an array.
constexpr int kDeepestLevel = 4;

// The key's path and the reason, as every refusal reads.
[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
    throw TextFormError(path + ": " + reason);
}

std::string TagText(uint32_t tag) {
    std::string characters;
    for (int i = 0; i < 4; ++i)
        characters += static_cast<char>(tag >> (8 * i));
    return characters;
}

bool IsPrintableTag(std::string_view characters) {
    return characters.size() == 4 && std::all_of(characters.begin(), characters.end(),
                                                 [](char c) { return c >= 0x20 && c <= 0x7E; });
}

std::string HexText(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t byte : bytes) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

// Writes each field it is shown into an object.
class JsonWriter final : public FieldVisitor {
public:
    explicit JsonWriter(Json& object) : m_object(object) {}

    // A narrow text that is not UTF-8 is taken as Shift-JIS, as reading a .qvf
    // takes it, so the document holds what the saved file loads as.
    void Text(const char* key, std::string& text) override {
        m_object[key] = NarrowTextToUtf8(text);
    }
    void Octets(const char* key, std::span<std::string> texts) override {
        if (std::optional<std::string> joined = ColonOctetsText(texts)) {
            m_object[key] = *joined;
            return;
        }
        Json& array = m_object[key] = Json::array();
        for (const std::string& text : texts)
            array.push_back(NarrowTextToUtf8(text));
    }
    void Flag(const char* key, int& flag) override {
        if (flag == 0 || flag == 1)
            m_object[key] = flag == 1;
        else
            m_object[key] = flag;
    }
    void Integer(const char* key, int& value) override { m_object[key] = value; }
    void Byte(const char* key, uint8_t& value) override { m_object[key] = value; }
    void Ipv4Address(const char* key, uint32_t& address) override {
        m_object[key] = Ipv4AddressText(address);
    }
    void Choice(const char* key, int& value, std::span<const char* const> words) override {
        if (std::optional<std::string> word = ChoiceWord(value, words))
            m_object[key] = *word;
        else
            m_object[key] = value;
    }
    void Rows(const char* key, RowList& rows) override { m_object[key] = RowsJson(rows); }

    static Json RowsJson(RowList& rows) {
        Json array = Json::array();
        for (size_t i = 0; i < rows.GetCount(); ++i) {
            Json row = Json::object();
            JsonWriter fields(row);
            rows.DescribeRow(i, fields);
            array.push_back(std::move(row));
        }
        return array;
    }

private:
    Json& m_object;
};

// A JSON integer as a 64-bit value, saturated; what is no integer is refused.
int64_t IntegerValue(const Json& value, const char* reason) {
    if (value.is_number_unsigned())
        return static_cast<int64_t>(
            std::min<uint64_t>(value.get<uint64_t>(), std::numeric_limits<int64_t>::max()));
    if (!value.is_number_integer())
        throw TextFormError(reason);
    return value.get<int64_t>();
}

const std::string& StringValue(const Json& value, const std::string& reason) {
    if (!value.is_string())
        throw TextFormError(reason);
    return value.get_ref<const std::string&>();
}

void ReadRows(const Json& value, const std::string& path, RowList& rows);

// Reads each field it is shown from an object, where the object has its key;
// a field without one keeps its value.
class JsonReader final : public FieldVisitor {
public:
    JsonReader(const Json& object, std::string prefix)
        : m_object(object), m_prefix(std::move(prefix)) {}

    void Text(const char* key, std::string& text) override {
        Read(key, [&](const Json& value) { text = StringValue(value, "expected a string"); });
    }
    void Octets(const char* key, std::span<std::string> texts) override {
        Read(key, [&](const Json& value) {
            const std::string reason = OctetsMessage(texts.size());
            if (value.is_string()) {
                OctetsFromColonText(value.get_ref<const std::string&>(), texts);
                return;
            }
            if (!value.is_array() || value.size() != texts.size())
                throw TextFormError(reason);
            for (size_t i = 0; i < texts.size(); ++i)
                texts[i] = StringValue(value[i], reason);
        });
    }
    void Flag(const char* key, int& flag) override {
        Read(key, [&](const Json& value) {
            flag = value.is_boolean() ? static_cast<int>(value.get<bool>())
                                      : IntegerInRange(IntegerValue(value, kFlagMessage));
        });
    }
    void Integer(const char* key, int& number) override {
        Read(key, [&](const Json& value) {
            number = IntegerInRange(IntegerValue(value, "expected an integer"));
        });
    }
    void Byte(const char* key, uint8_t& number) override {
        Read(key, [&](const Json& value) {
            number = ByteInRange(IntegerValue(value, "expected an integer"));
        });
    }
    void Ipv4Address(const char* key, uint32_t& address) override {
        Read(key, [&](const Json& value) {
            address = Ipv4AddressFromText(StringValue(value, kIpv4AddressMessage));
        });
    }
    void Choice(const char* key, int& choice, std::span<const char* const> words) override {
        Read(key, [&](const Json& value) {
            choice = value.is_string()
                         ? ChoiceFromText(value.get_ref<const std::string&>(), words)
                         : IntegerInRange(IntegerValue(value, ChoiceMessage(words).c_str()));
        });
    }
    void Rows(const char* key, RowList& rows) override {
        if (const auto found = m_object.find(key); found != m_object.end())
            ReadRows(*found, m_prefix + key, rows);
    }

private:
    template <class Take>
    void Read(const char* key, Take&& take) {
        const auto found = m_object.find(key);
        if (found == m_object.end())
            return;
        try {
            take(*found);
        } catch (const TextFormError& e) {
            Refuse(m_prefix + key, e.what());
        }
    }

    const Json& m_object;
    std::string m_prefix;
};

// Refuses the first key of object that is not among keys, naming the nearest.
void RefuseUnknownKeys(const Json& object, const std::string& prefix,
                       const std::vector<std::string>& keys) {
    for (const auto& [key, value] : object.items()) {
        const std::string path = prefix + key;
        if (std::find(keys.begin(), keys.end(), path) == keys.end())
            Refuse(path, "unknown key" + ClosestKeysHint(path, keys));
    }
}

const Json& ObjectAt(const Json& value, const std::string& path) {
    if (!value.is_object())
        Refuse(path, "expected an object");
    return value;
}

void ReadRows(const Json& value, const std::string& path, RowList& rows) {
    if (!value.is_array())
        Refuse(path, "expected an array of objects");
    rows.Resize(0);
    rows.Resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const std::string rowPath = path + '[' + std::to_string(i) + ']';
        const Json& row = ObjectAt(value[i], rowPath);
        RefuseUnknownKeys(row, rowPath + '.', RowKeys(rows, rowPath + '.'));
        JsonReader fields(row, rowPath + '.');
        rows.DescribeRow(i, fields);
    }
}

uint32_t TagFromJson(const Json& value, const std::string& path) {
    const char* reason = "expected four printable characters or a number from 1 to 4294967295";
    if (value.is_string()) {
        const std::string& characters = value.get_ref<const std::string&>();
        if (!IsPrintableTag(characters))
            Refuse(path, reason);
        return MakeExtensionTag(characters[0], characters[1], characters[2], characters[3]);
    }
    if (!value.is_number_unsigned() || value.get<uint64_t>() == 0 ||
        value.get<uint64_t>() > 0xFFFFFFFF)
        Refuse(path, reason);
    return static_cast<uint32_t>(value.get<uint64_t>());
}

std::vector<uint8_t> BytesFromHex(const Json& value, const std::string& path) {
    const char* reason = "expected hexadecimal digits, two per byte";
    if (!value.is_string() || value.get_ref<const std::string&>().size() % 2 != 0)
        Refuse(path, reason);
    const std::string& digits = value.get_ref<const std::string&>();
    std::vector<uint8_t> bytes;
    bytes.reserve(digits.size() / 2);
    for (size_t i = 0; i < digits.size(); i += 2) {
        const unsigned high = kDigitValues[static_cast<uint8_t>(digits[i])];
        const unsigned low = kDigitValues[static_cast<uint8_t>(digits[i + 1])];
        if (high >= 16 || low >= 16)
            Refuse(path, reason);
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return bytes;
}

void ReadExtensions(const Json& array, DefinitionExtensions& extensions) {
    if (!array.is_array())
        Refuse(kExtensionsKey, "expected an array");
    for (size_t i = 0; i < array.size(); ++i) {
        const std::string path = std::string(kExtensionsKey) + '[' + std::to_string(i) + "].";
        const Json& entry = ObjectAt(array[i], path.substr(0, path.size() - 1));
        RefuseUnknownKeys(entry, path, {path + "tag", path + "data"});
        if (!entry.contains("tag"))
            Refuse(path + "tag", "missing");
        const uint32_t tag = TagFromJson(entry["tag"], path + "tag");
        if (FrameDefinition::OwnsExtension(tag))
            Refuse(path + "tag", "the entry is written as its record's or setting's fields");
        if (extensions.Find(tag) != nullptr)
            Refuse(path + "tag", "the entry appears twice");
        extensions.Set(tag, entry.contains("data") ? BytesFromHex(entry["data"], path + "data")
                                                   : std::vector<uint8_t>{});
    }
}

// Refuses a key given twice in one object, and nesting deeper than the form
// ever does, while the document parses: a parsed object keeps one of the
// two values, and nesting costs memory for nothing.
class ParseChecks {
public:
    bool operator()(int depth, nlohmann::json::parse_event_t event, Json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) && depth > kDeepestLevel)
            throw TextFormError("the document nests deeper than a definition does");
        if (event == Event::object_start)
            m_keys.emplace_back();
        else if (event == Event::object_end)
            m_keys.pop_back();
        else if (event == Event::key && !m_keys.back().insert(parsed.get<std::string>()).second)
            throw TextFormError(parsed.get<std::string>() + ": the key appears twice");
        return true;
    }

private:
    std::vector<std::set<std::string>> m_keys;
};

Json ParseDocument(std::span<const uint8_t> text) {
    try {
        return Json::parse(text.begin(), text.end(), ParseChecks());
    } catch (const Json::exception& e) {
        // A syntax error, or a number or depth the library cannot hold;
        // without the library's "[json.exception.parse_error.101] " before it.
        const std::string what = e.what();
        const size_t prefixEnd = what.find("] ");
        throw TextFormError(prefixEnd == std::string::npos ? what : what.substr(prefixEnd + 2));
    }
}

}  // namespace

std::string DefinitionToJson(FrameDefinition& def) {
    Json document = Json::object();
    JsonWriter settings(document);
    def.DescribeSettings(settings);
    for (const RecordFields& record : DefinitionRecords()) {
        Json& object = document[record.key] = Json::object();
        JsonWriter fields(object);
        record.describe(def.m_headers, fields);
    }
    if (!def.m_extensions.IsEmpty()) {
        Json& entries = document[kExtensionsKey] = Json::array();
        for (const ExtensionEntry& entry : def.m_extensions.GetEntries()) {
            if (FrameDefinition::OwnsExtension(entry.tag))
                continue;  // written as its record's or setting's fields
            const std::string tag = TagText(entry.tag);
            entries.push_back({{"tag", IsPrintableTag(tag) ? Json(tag) : Json(entry.tag)},
                               {"data", HexText(entry.data)}});
        }
    }
    return document.dump(2) + '\n';
}

void ReadDefinitionJson(std::span<const uint8_t> text, FrameDefinition& def) {
    const Json document = ParseDocument(text);
    if (!document.is_object())
        throw TextFormError("the document is not a JSON object");

    std::vector<std::string> topKeys = SettingKeys();
    for (const RecordFields& record : DefinitionRecords())
        topKeys.emplace_back(record.key);
    topKeys.emplace_back(kExtensionsKey);
    RefuseUnknownKeys(document, {}, topKeys);

    FrameDefinition loaded;
    JsonReader settings(document, {});
    loaded.DescribeSettings(settings);
    for (const RecordFields& record : DefinitionRecords()) {
        const auto found = document.find(record.key);
        if (found == document.end())
            continue;
        const std::string prefix = std::string(record.key) + '.';
        RefuseUnknownKeys(ObjectAt(*found, record.key), prefix, RecordKeys(record));
        JsonReader fields(*found, prefix);
        record.describe(loaded.m_headers, fields);
    }
    // The payload converts as loading a .qvf converts it.
    ConvertCheckedPayload(loaded, /*refusePayloadFaults=*/false);
    if (const auto found = document.find(kExtensionsKey); found != document.end())
        ReadExtensions(*found, loaded.m_extensions);

    // What a .qvf holds; the frame buffer stays.
    def.m_frameCount = loaded.m_frameCount;
    def.m_intervalMs = loaded.m_intervalMs;
    def.m_networkLayer = loaded.m_networkLayer;
    def.m_transportLayer = loaded.m_transportLayer;
    def.m_variations = std::move(loaded.m_variations);
    def.m_rate = std::move(loaded.m_rate);
    def.m_headers = std::move(loaded.m_headers);
    def.m_extensions = std::move(loaded.m_extensions);
}

std::string RowsJsonText(RowList& rows) {
    return JsonWriter::RowsJson(rows).dump();
}

void ReadRowsJson(std::string_view text, RowList& rows) {
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ReadRows(ParseDocument(bytes), {}, rows);
}

bool IsDefinitionJson(std::span<const uint8_t> bytes, bool jsonName) {
    constexpr uint8_t kByteOrderMark[] = {0xEF, 0xBB, 0xBF};
    std::span<const uint8_t> rest = bytes;
    if (rest.size() >= 3 && std::equal(rest.begin(), rest.begin() + 3, kByteOrderMark))
        rest = rest.subspan(3);
    const auto start = std::find_if(rest.begin(), rest.end(), [](uint8_t byte) {
        return byte != ' ' && byte != '\t' && byte != '\n' && byte != '\r';
    });
    if (start == rest.end() || *start != '{')
        return false;
    return jsonName || Json::accept(bytes.begin(), bytes.end());
}

bool HasJsonExtension(const std::string& path) {
    constexpr std::string_view kExtension = ".json";
    return path.size() >= kExtension.size() &&
           std::equal(kExtension.rbegin(), kExtension.rend(), path.rbegin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}
