#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Wording.h"

namespace {

class MapCatalogue final : public Catalogue {
public:
    std::map<std::string, std::string> texts;
    std::string Translate(TextKey key) const override {
        const auto found = texts.find(std::string(key.context) + "|" + key.source);
        return found == texts.end() ? std::string() : found->second;
    }
};

TEST(WordingTest, FillsArgumentsOnceAndFallsBackToTheSource) {
    MapCatalogue catalogue;
    catalogue.texts["test|フレーム %1 は %2 バイトです。"] = "Frame %1 has %2 bytes.";
    const TextKey sized = QV_TEXT("test", "フレーム %1 は %2 バイトです。");

    EXPECT_EQ(Wording(sized, {"3", "60"}), "フレーム 3 は 60 バイトです。");
    UseCatalogue(&catalogue);
    EXPECT_EQ(Wording(sized, {"3", "60"}), "Frame 3 has 60 bytes.");
    // An argument that looks like a marker is copied, not read again.
    EXPECT_EQ(Wording(sized, {"%2", "x"}), "Frame %2 has x bytes.");
    // A key the catalogue lacks keeps its source text; a marker without an
    // argument stays as it is.
    EXPECT_EQ(Wording(QV_TEXT("test", "残り %1 %3"), {"5"}), "残り 5 %3");
    UseCatalogue(nullptr);
    EXPECT_EQ(Wording(sized, {"3", "60"}), "フレーム 3 は 60 バイトです。");
}

}  // namespace
