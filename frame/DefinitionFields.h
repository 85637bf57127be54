#pragma once

#include <span>
#include <string>
#include <vector>

class CHeaders;
class FieldVisitor;
class FrameDefinition;
class RowList;

// A record of a definition as the text form names it.
struct RecordFields {
    const char* key;  // "ip"
    void (*describe)(CHeaders& headers, FieldVisitor& fields);
};

// The nine records in file order.
std::span<const RecordFields> DefinitionRecords();

// The settings' keys ("frameCount"), and a record's with its own before them
// ("ip.srcAddr").
std::vector<std::string> SettingKeys();
std::vector<std::string> RecordKeys(const RecordFields& record);

// The keys of a row's fields, with prefix before each.
std::vector<std::string> RowKeys(const RowList& rows, const std::string& prefix = {});

// Every key that names one field: the settings' and the records'.
std::vector<std::string> AllFieldKeys();

// Converts def's payload within the room its headers leave, as every reader
// of a definition does, and throws TextFormError at the key at fault with the
// layer's own message ("payload.data: ...", "tcp.options: ..."): for a rate
// that does not read or a burst below 1, for a payload
// the frame has no room for (for any faulty payload text when
// refusePayloadFaults), for TCP options that cannot be built, and for
// variations that do not resolve ("variations: " and the row's message).
void ConvertCheckedPayload(FrameDefinition& def, bool refusePayloadFaults);
