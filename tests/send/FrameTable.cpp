#include "FrameTable.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DefinitionJson.h"

namespace {

namespace fs = std::filesystem;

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

}  // namespace

FrameDefinition TableFrame::ReadDefinition() const {
    FrameDefinition def;
    ReadDefinitionJson(std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), def);
    return def;
}

std::vector<TableFrame> LoadFrameTable() {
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

std::string TestName(const TableFrame& frame) {
    std::string name = frame.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
        '_');
    return name;
}
