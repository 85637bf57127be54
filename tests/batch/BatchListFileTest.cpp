#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "BatchListFile.h"

namespace {

namespace fs = std::filesystem;

class BatchListFileTest : public testing::Test {
protected:
    void SetUp() override {
        m_path = fs::temp_directory_path() / ("qv-batch-" + std::to_string(getpid()) + ".qvl");
    }
    void TearDown() override { fs::remove(m_path); }

    void Write(const std::string& bytes) const { std::ofstream(m_path, std::ios::binary) << bytes; }
    std::string Read() const {
        std::ifstream in(m_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path m_path;
};

TEST_F(BatchListFileTest, SavedListLoadsBackWithCrLfOnDisk) {
    const std::vector<BatchLine> rows = {
        {"a.qvf", "/data/a.qvf", "1000"}, {"", "", ""}, {"日本.qvf", "/データ/日本.qvf", "5"}};
    ASSERT_TRUE(SaveBatchList(m_path, rows).ok);
    EXPECT_EQ(Read(), "a.qvf,/data/a.qvf,1000\r\n,,\r\n日本.qvf,/データ/日本.qvf,5\r\n");
    std::vector<BatchLine> loaded = {{"old", "old", "old"}};
    ASSERT_TRUE(LoadBatchList(m_path, loaded).ok);
    EXPECT_EQ(loaded, rows);
}

TEST_F(BatchListFileTest, LineEnds) {
    struct LinesCase {
        const char* name;
        std::string bytes;
        size_t rows;
    };
    const LinesCase cases[] = {
        {"empty file", "", 0},
        {"last line without an end", "a,b,1\r\nc,d,2", 2},
        {"final line end adds no row", "a,b,1\r\nc,d,2\r\n", 2},
        {"LF only", "a,b,1\nc,d,2\n", 2},
        {"empty line in the middle", "a,b,1\r\n\r\nc,d,2\r\n", 3},
    };
    for (const LinesCase& c : cases) {
        Write(c.bytes);
        std::vector<BatchLine> rows;
        ASSERT_TRUE(LoadBatchList(m_path, rows).ok) << c.name;
        EXPECT_EQ(rows.size(), c.rows) << c.name;
        if (c.rows == 3) {
            EXPECT_EQ(rows[1], BatchLine{}) << c.name;
        }
        if (c.rows >= 2) {
            EXPECT_EQ(rows.back(), (BatchLine{"c", "d", "2"})) << c.name;
        }
    }
}

TEST_F(BatchListFileTest, ShiftJisListIsReadAsText) {
    Write("\x83\x65\x83\x58\x83\x67.qvf,/d/\x83\x65\x83\x58\x83\x67.qvf,100\r\n");
    std::vector<BatchLine> rows;
    ASSERT_TRUE(LoadBatchList(m_path, rows).ok);
    EXPECT_EQ(rows.at(0), (BatchLine{"テスト.qvf", "/d/テスト.qvf", "100"}));
}

TEST_F(BatchListFileTest, FailuresNameTheFileAndTheReasonAndLeaveTheRows) {
    std::vector<BatchLine> rows = {{"keep", "/keep", "1"}};
    const std::string missing = (fs::temp_directory_path() / "no-such-dir/x.qvl").string();
    const FileResult loaded = LoadBatchList(missing, rows);
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.message, "ファイルをオープンできません。\n\n" + missing + " was not found.");
    EXPECT_EQ(rows.size(), 1u);

    const std::string folder = fs::temp_directory_path().string();
    const std::pair<std::string, std::string> saves[] = {
        {missing, missing + " was not found."},
        {folder, "Access to " + folder + " was denied."},
    };
    for (const auto& [path, reason] : saves) {
        const FileResult saved = SaveBatchList(path, rows);
        EXPECT_FALSE(saved.ok) << path;
        EXPECT_EQ(saved.message, "ファイルをオープンできません。\n\n" + reason) << path;
    }
}

}  // namespace
