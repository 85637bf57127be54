#include "DefinitionFieldSetting.h"

#include <string_view>

#include "DefinitionFields.h"
#include "FieldText.h"
#include "FieldVisitor.h"
#include "FrameDefinition.h"
#include "TextEncoding.h"

namespace {

// Sets the one field named key from its text, when it is shown that field.
class FieldAssignment final : public FieldVisitor {
public:
    FieldAssignment(std::string_view key, std::string_view value) : m_key(key), m_value(value) {}

    bool Found() const { return m_found; }

    void Text(const char* key, std::string& text) override {
        if (Matches(key)) {
            if (!IsValidUtf8(m_value))
                throw TextFormError("expected UTF-8 text");
            text = m_value;
        }
    }
    void Octets(const char* key, std::span<std::string> texts) override {
        if (Matches(key))
            OctetsFromColonText(m_value, texts);
    }
    void Flag(const char* key, int& flag) override {
        if (Matches(key))
            flag = FlagFromText(m_value);
    }
    void Integer(const char* key, int& value) override {
        if (Matches(key))
            value = IntegerFromText(m_value);
    }
    void Byte(const char* key, uint8_t& value) override {
        if (Matches(key))
            value = ByteFromText(m_value);
    }
    void Ipv4Address(const char* key, uint32_t& address) override {
        if (Matches(key))
            address = Ipv4AddressFromText(m_value);
    }
    void Choice(const char* key, int& value, std::span<const char* const> words) override {
        if (Matches(key))
            value = ChoiceFromText(m_value, words);
    }

private:
    bool Matches(const char* key) {
        if (m_key != key)
            return false;
        m_found = true;
        return true;
    }

    std::string_view m_key;
    std::string_view m_value;
    bool m_found = false;
};

// Sets the field of key in def; false when no field has that key.
bool Assign(FrameDefinition& def, std::string_view key, std::string_view value) {
    const size_t dot = key.find('.');
    if (dot == std::string_view::npos) {
        FieldAssignment assignment(key, value);
        def.DescribeSettings(assignment);
        return assignment.Found();
    }
    for (const RecordFields& record : DefinitionRecords()) {
        if (key.substr(0, dot) != record.key)
            continue;
        FieldAssignment assignment(key.substr(dot + 1), value);
        record.describe(def.m_headers, assignment);
        return assignment.Found();
    }
    return false;
}

}  // namespace

void SetDefinitionFields(FrameDefinition& def, std::span<const std::string> assignments) {
    FrameDefinition changed = def;
    bool payloadChanged = false;
    for (const std::string& assignment : assignments) {
        const size_t equals = assignment.find('=');
        if (equals == std::string::npos)
            throw TextFormError(assignment + ": expected KEY=VALUE");
        const std::string key = assignment.substr(0, equals);
        try {
            if (!Assign(changed, key, std::string_view(assignment).substr(equals + 1)))
                throw TextFormError("unknown key" + ClosestKeysHint(key, AllFieldKeys()));
        } catch (const TextFormError& e) {
            throw TextFormError(key + ": " + e.what());
        }
        payloadChanged = payloadChanged || key.starts_with("payload.");
    }
    if (payloadChanged) {
        CPayload& payload = changed.m_headers.m_payload;
        if (const int result = payload.ConvertToBytes(); result != CPayload::Converted)
            throw TextFormError(PayloadRefusal(result));
    }
    def = std::move(changed);
}
