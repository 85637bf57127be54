#pragma once

#include <optional>
#include <string>
#include <string_view>

// The rate a send run is asked for: frames a second, bits a second of the
// Ethernet frame, or a share of the link's speed. Its text is a number and a
// unit: "10000" or "10000fps" (frames a second), "500bit", "10kbit",
// "10Mbit", "1.5Gbit" (bits a second, decimal prefixes, any letter case),
// "25%" (of the link). Blanks may part the number from the unit.
struct TransmitRate {
    enum class Unit { Frames, Bits, Kilobits, Megabits, Gigabits, PercentOfLink };

    double value = 0;
    Unit unit = Unit::Frames;

    // Nothing for a text that is no rate: no number, an unknown unit, 0 or
    // less, or more than the unit's highest value.
    static std::optional<TransmitRate> FromText(std::string_view text);
    // The text FromText reads back to the same rate; frames a second as the
    // number alone.
    std::string Text() const;

    bool CountsBits() const;
    // The rate in bits a second, for the bit units.
    double BitsPerSecond() const;

    // The lowest value of any unit, and the highest of unit.
    static constexpr double kLowestValue = 0.001;
    static double HighestValue(Unit unit);

    bool operator==(const TransmitRate&) const = default;
};

// What a refused rate text is told: the forms a rate takes.
inline constexpr const char* kRateForms =
    "a rate such as 10000 (frames/s), 10kbit, 10Mbit, 1.5Gbit or 25% (of the link's speed)";
