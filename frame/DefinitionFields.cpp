#include "DefinitionFields.h"

#include <array>
#include <utility>

#include "FieldText.h"
#include "FieldVisitor.h"
#include "FrameDefinition.h"
#include "FrameVariations.h"
#include "RowList.h"

namespace {

template <auto member>
void DescribeRecord(CHeaders& headers, FieldVisitor& fields) {
    (headers.*member).DescribeFields(fields);
}

const std::array<RecordFields, 9> kRecords{{
    {"mac", &DescribeRecord<&CHeaders::m_mac>},
    {"ip", &DescribeRecord<&CHeaders::m_ip>},
    {"ip6", &DescribeRecord<&CHeaders::m_ip6>},
    {"udp", &DescribeRecord<&CHeaders::m_udp>},
    {"tcp", &DescribeRecord<&CHeaders::m_tcp>},
    {"icmp", &DescribeRecord<&CHeaders::m_icmp>},
    {"igmp", &DescribeRecord<&CHeaders::m_igmp>},
    {"arp", &DescribeRecord<&CHeaders::m_arp>},
    {"payload", &DescribeRecord<&CHeaders::m_payload>},
}};

// Notes the key of every field it is shown.
class KeyCollector final : public FieldVisitor {
public:
    explicit KeyCollector(std::string prefix) : m_prefix(std::move(prefix)) {}

    std::vector<std::string> TakeKeys() { return std::move(m_keys); }

    void Text(const char* key, std::string&) override { Add(key); }
    void Octets(const char* key, std::span<std::string>) override { Add(key); }
    void Flag(const char* key, int&) override { Add(key); }
    void Integer(const char* key, int&) override { Add(key); }
    void Byte(const char* key, uint8_t&) override { Add(key); }
    void Ipv4Address(const char* key, uint32_t&) override { Add(key); }
    void Choice(const char* key, int&, std::span<const char* const>) override { Add(key); }
    void Rows(const char* key, RowList&) override { Add(key); }

private:
    void Add(const char* key) { m_keys.push_back(m_prefix + key); }

    std::string m_prefix;
    std::vector<std::string> m_keys;
};

}  // namespace

std::span<const RecordFields> DefinitionRecords() {
    return kRecords;
}

std::vector<std::string> SettingKeys() {
    KeyCollector collector({});
    FrameDefinition def;
    def.DescribeSettings(collector);
    return collector.TakeKeys();
}

std::vector<std::string> RecordKeys(const RecordFields& record) {
    KeyCollector collector(std::string(record.key) + '.');
    FrameDefinition def;
    record.describe(def.m_headers, collector);
    return collector.TakeKeys();
}

std::vector<std::string> RowKeys(const RowList& rows, const std::string& prefix) {
    KeyCollector collector(prefix);
    rows.DescribeDefaultRow(collector);
    return collector.TakeKeys();
}

std::vector<std::string> AllFieldKeys() {
    std::vector<std::string> keys = SettingKeys();
    for (const RecordFields& record : kRecords) {
        const std::vector<std::string> recordKeys = RecordKeys(record);
        keys.insert(keys.end(), recordKeys.begin(), recordKeys.end());
    }
    return keys;
}

void ConvertCheckedPayload(FrameDefinition& def, bool refusePayloadFaults) {
    if (const std::optional<std::string> rate = def.m_rate.Check())
        throw TextFormError(*rate);
    if (const std::string options = def.m_headers.m_tcp.CheckOptions(); !options.empty())
        throw TextFormError("tcp.options: " + options);
    const int result = def.ConvertPayload();
    if (CPayload::ExceedsLargestFrame(result) ||
        (refusePayloadFaults && result != CPayload::Converted)) {
        const bool length = result == CPayload::BadLength || result == CPayload::LengthTooLarge;
        throw TextFormError(std::string(length ? "payload.length" : "payload.data") + ": " +
                            CPayload::GetConvertMessage(result, def.GetLargestPayloadLength()));
    }
    // The variations' offsets reach into the payload as converted.
    try {
        ResolveVariations(def);
    } catch (const VariationError& e) {
        throw TextFormError(std::string(e.Key()) + ": " + e.what());
    }
}
