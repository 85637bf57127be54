#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "VariableField.h"
#include "VariedField.h"

class FrameDefinition;

// A variation that does not resolve against the definition; what() is the
// message for the user, naming the row. Key() is where the text form keeps
// what is at fault: "variations" for a row, "variationSeed" for the seed.
class VariationError : public std::runtime_error {
public:
    VariationError(const char* key, const std::string& message)
        : std::runtime_error(message), m_key(key) {}
    const char* Key() const { return m_key; }

private:
    const char* m_key;
};

// The fields a variation may name in one layer of the frame, placed from
// the frame's first bit, with the layer's name as the window shows it.
struct PlacedLayerFields {
    std::string name;  // "Ethernet", "IPv4"
    LayerFields layer;
};

// The Ethernet header's fields, then those of each chosen layer the frame
// holds, in wire order.
std::vector<PlacedLayerFields> ChosenVariableFields(const FrameDefinition& def);

// The definition's variations resolved against its chosen layers, in row
// order; throws VariationError (what(): the message naming the row) for a
// row that does not resolve (field not in the chosen layers, width past the
// frame, count 0, low above high ...).
std::vector<VariedField> ResolveVariations(const FrameDefinition& def);

// The same against def with the network and transport layer choices given
// instead of its own, its payload fitted to them as a run fits it: whether
// the rows still resolve once the layers the user is choosing are applied.
std::vector<VariedField> ResolveVariations(const FrameDefinition& def, int networkLayer,
                                           int transportLayer);
