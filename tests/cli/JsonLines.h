#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The objects of a --json output, one a line; a line that does not parse as
// an object fails the test.
inline std::vector<nlohmann::json> ParseJsonLines(const std::string& out) {
    std::vector<nlohmann::json> objects;
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = out.substr(start, end - start);
        const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(object.is_object()) << line;
        objects.push_back(object);
    }
    EXPECT_EQ(start, out.size()) << "the last line ends with a line feed";
    return objects;
}

// Whether object has each key, with a number where numbers says so.
inline void ExpectKeys(const nlohmann::json& object, const std::vector<const char*>& numbers,
                       const std::vector<const char*>& others = {}) {
    for (const char* key : numbers)
        EXPECT_TRUE(object.contains(key) && object[key].is_number()) << key << " in " << object;
    for (const char* key : others)
        EXPECT_TRUE(object.contains(key)) << key << " in " << object;
}
