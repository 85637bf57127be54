// The table of frames built elsewhere (tests/frames): each NAME.hex holds a
// frame's bytes, with '#' lines saying where they come from, and NAME.json
// the definition that must build them. The definition builds the bytes, and
// the bytes import into the same layers and build again byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DefinitionJson.h"
#include "FrameImport.h"
#include "SendTestSupport.h"

namespace {

namespace fs = std::filesystem;

struct TableFrame {
    std::string name;
    Bytes bytes;
    std::string json;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Bytes HexWithoutComments(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::string digits;
    while (std::getline(lines, line))
        if (!line.starts_with('#'))
            digits += line + ' ';
    Bytes bytes;
    std::istringstream words(digits);
    std::string word;
    while (words >> word)
        for (size_t i = 0; i + 1 < word.size(); i += 2)
            bytes.push_back(static_cast<uint8_t>(std::stoul(word.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<TableFrame> LoadTable() {
    std::vector<TableFrame> frames;
    for (const fs::directory_entry& entry : fs::directory_iterator(QV_FRAME_TABLE)) {
        if (entry.path().extension() != ".hex")
            continue;
        fs::path json = entry.path();
        json.replace_extension(".json");
        frames.push_back({entry.path().stem().string(), HexWithoutComments(ReadText(entry.path())),
                          ReadText(json)});
    }
    std::sort(frames.begin(), frames.end(),
              [](const TableFrame& a, const TableFrame& b) { return a.name < b.name; });
    return frames;
}

class FrameTable : public testing::TestWithParam<TableFrame> {};

TEST_P(FrameTable, BuildsTheBytesAndImportsThemIntoTheSameLayers) {
    const TableFrame& frame = GetParam();
    ASSERT_FALSE(frame.bytes.empty()) << frame.name << ".hex holds no bytes";
    FrameDefinition def;
    const auto text = std::span(reinterpret_cast<const uint8_t*>(frame.json.data()),
                                frame.json.size());
    ASSERT_NO_THROW(ReadDefinitionJson(text, def)) << frame.name << ".json";
    EXPECT_EQ(BuiltFrame(def, 0), frame.bytes) << frame.name;

    std::optional<FrameDefinition> imported = ImportFrame(frame.bytes);
    ASSERT_TRUE(imported) << frame.name;
    EXPECT_EQ(BuiltFrame(*imported, 0), frame.bytes) << frame.name;
    EXPECT_EQ(imported->m_networkLayer, def.m_networkLayer) << frame.name;
    EXPECT_EQ(imported->m_transportLayer, def.m_transportLayer) << frame.name;
    // Structured: nothing of the headers is left to the payload.
    EXPECT_EQ(imported->m_headers.m_payload.GetByteCount(), def.m_headers.m_payload.GetByteCount())
        << frame.name;
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameTable, testing::ValuesIn(LoadTable()),
                         [](const testing::TestParamInfo<TableFrame>& frame) {
                             std::string name = frame.param.name;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                                 '_');
                             return name;
                         });

}  // namespace
