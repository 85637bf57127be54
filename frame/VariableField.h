#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Wording.h"

// How a field's value may be typed besides a number.
enum class FieldNotation { Number, Mac, Ipv4, Ipv6 };

// A field of a layer that a variation may name: its key in the text form
// ("srcAddr", "outerTags[0].vlanId"), its caption for the window and where
// it lies, counted in bits from the layer's first bit.
struct VariableField {
    std::string name;
    TextKey caption;
    std::string row;  // the caption's %1: a row's number, from 1
    size_t bitOffset = 0;
    unsigned bitCount = 0;
    FieldNotation notation = FieldNotation::Number;

    // The caption in the user's language.
    std::string Caption() const { return Wording(caption, {row}); }
};

// The fields of one layer that may vary, under the layer's key in the text
// form ("ip6"); filled by the layer's record.
struct LayerFields {
    explicit LayerFields(const char* layerKey = nullptr) : key(layerKey) {}

    const char* key;
    std::vector<VariableField> fields;

    void Add(std::string name, TextKey caption, size_t bitOffset, unsigned bitCount,
             FieldNotation notation = FieldNotation::Number, std::string row = {}) {
        fields.push_back({std::move(name), caption, std::move(row), bitOffset, bitCount, notation});
    }
};
