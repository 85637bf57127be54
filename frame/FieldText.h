#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// A value the text form of a definition refuses; what() names the key's path
// and the reason ("ip.srcAddr: expected an IPv4 address such as 198.51.100.1").
class TextFormError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a field's value reads and writes as text, the same for a JSON string
// and for a command-line KEY=VALUE. Each reader throws TextFormError with the
// reason alone; the caller puts the key's path before it.

inline constexpr const char* kIntegerMessage = "Please enter an integer.";
inline constexpr const char* kByteMessage = "Please enter an integer between 0 and 255.";
inline constexpr const char* kFlagMessage = "expected true, false or an integer";
inline constexpr const char* kIpv4AddressMessage = "expected an IPv4 address such as 198.51.100.1";

// A stored int holds any 32-bit value; a byte 0 to 255.
int IntegerInRange(int64_t value);
uint8_t ByteInRange(int64_t value);

// Signed decimal digits, nothing else.
int IntegerFromText(std::string_view text);
uint8_t ByteFromText(std::string_view text);
// "true", "false" or an integer.
int FlagFromText(std::string_view text);

std::string Ipv4AddressText(uint32_t address);
// Four decimal octets separated by dots.
uint32_t Ipv4AddressFromText(std::string_view text);

// Octet texts joined by colons, when each is two hexadecimal digits: then, and
// only then, the joined text splits back into the same texts.
std::optional<std::string> ColonOctetsText(std::span<const std::string> octets);
// Splits text at its colons into exactly octets.size() texts.
void OctetsFromColonText(std::string_view text, std::span<std::string> octets);
std::string OctetsMessage(size_t count);

// The word of a layer choice, or its number when it has none.
std::optional<std::string> ChoiceWord(int value, std::span<const char* const> words);
// A word of words or an integer.
int ChoiceFromText(std::string_view text, std::span<const char* const> words);
std::string ChoiceMessage(std::span<const char* const> words);

// The keys among candidates nearest to key by edit distance, at most three,
// as "; did you mean a or b?", or nothing when there are no candidates.
std::string ClosestKeysHint(std::string_view key, std::span<const std::string> candidates);
