#include "DefinitionFieldSetting.h"

#include <string_view>

#include "DefinitionFields.h"
#include "FieldText.h"
#include "FieldTexts.h"
#include "FrameDefinition.h"

namespace {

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
    ConvertCheckedPayload(changed, /*refusePayloadFaults=*/payloadChanged);
    def = std::move(changed);
}
