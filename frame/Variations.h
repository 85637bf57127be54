#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DefinitionExtensions.h"

class FieldVisitor;

enum VariationMode : int { IncrementMode = 0, DecrementMode = 1, RandomMode = 2 };

// One varied field as the user names it: a field of a chosen layer (layer
// "mac", field "srcAddr") or bytes at an offset of the frame (layer
// "offset", offset and width), optionally cut to a bit range "64-127"
// counted from the field's first bit; then how it varies. Values are texts:
// numbers, or in the field's own notation (MAC, IPv4, IPv6 address), of
// which the bit range's bits are taken. FrameVariations.h resolves it.
struct VariationRow {
    std::string layer = "mac";
    std::string field = "srcAddr";
    std::string bits;    // empty: the whole field
    std::string offset;  // layer "offset" only: the first byte, from 0
    std::string width;   // layer "offset" only: 1, 2, 4 or 8 bytes
    int mode = IncrementMode;
    std::string first = "auto";  // "auto" or empty: the value the frame has there
    std::string step = "1";
    // Increment and decrement run over count values, then start again at
    // first; or up to last, which the step must reach. Neither: over every
    // value the bits hold.
    std::string count;
    std::string last;
    // Random: from low to high, both included; empty is the field's least
    // (greatest) value.
    std::string low;
    std::string high;

    void DescribeFields(FieldVisitor& fields);

    static constexpr const char* kOffsetLayer = "offset";
};

// The definition's variations: the seed of the random ones, stored so that
// a saved definition repeats its run exactly, and the rows in order (a later
// row writes over an earlier one's bits).
struct Variations {
    std::string seed = "0";
    std::vector<VariationRow> rows;

    static constexpr uint32_t kExtensionTag = MakeExtensionTag('V', 'A', 'R', 'Y');
    void DescribeFields(FieldVisitor& fields);
};
