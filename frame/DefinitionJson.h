#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class FrameDefinition;
class RowList;

// The text form of a frame definition (docs/definition-json.md): a JSON
// document that holds exactly what a .qvf holds. Settings and record members
// by name, texts as strings, check boxes as booleans, IPv4 addresses in dotted
// notation, and the extension block's entries as tags and hexadecimal data.
std::string DefinitionToJson(FrameDefinition& def);

// Reads a document of the text form into def: a missing key takes the
// default definition's value. An unknown key, a wrong type, a value out of
// range, JSON that does not parse or a payload no frame can carry throws
// TextFormError naming the key's path and the reason; def is then unchanged.
void ReadDefinitionJson(std::span<const uint8_t> text, FrameDefinition& def);

// Rows as the text form writes them, a JSON array of objects, and back: the
// reading replaces every row, and throws TextFormError as a document does,
// the path starting at the row's index ("[0].kind: ...").
std::string RowsJsonText(RowList& rows);
void ReadRowsJson(std::string_view text, RowList& rows);

// Whether bytes are to be read as the text form: after an optional UTF-8
// byte order mark and white space they start with '{', and either parse as
// JSON or come from a file named *.json. A .qvf starts with its frame count,
// whose first byte may be '{' (123), but never reads as JSON.
bool IsDefinitionJson(std::span<const uint8_t> bytes, bool jsonName);

// Whether path ends in ".json", in any case.
bool HasJsonExtension(const std::string& path);
