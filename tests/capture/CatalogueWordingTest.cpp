#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "CaptureImport.h"
#include "CapturedFrames.h"
#include "ProgressText.h"
#include "Wording.h"

namespace {

// English for two composed texts, found by the key the core names them by: a
// literal string in place of a key would miss it and keep its Japanese.
class EnglishCatalogue final : public Catalogue {
public:
    std::string Translate(TextKey key) const override {
        static const std::map<std::string, std::string> texts = {
            {"Send|送信失敗 %1", "Failed %1"},
            {"Capture|フレーム %1 はありません。このキャプチャのフレームは %2 個です。",
             "There is no frame %1. Frames in this capture: %2."},
        };
        const auto found = texts.find(std::string(key.context) + "|" + key.source);
        return found == texts.end() ? std::string() : found->second;
    }
};

class CatalogueWordingTest : public ::testing::Test {
protected:
    void SetUp() override { UseCatalogue(&m_catalogue); }
    void TearDown() override {
        UseCatalogue(nullptr);
        unlink(m_path.c_str());
    }

    EnglishCatalogue m_catalogue;
    std::string m_path =
        ::testing::TempDir() + "catalogue_wording_" + std::to_string(getpid()) + ".pcap";
};

TEST_F(CatalogueWordingTest, SendAndCaptureTextsAreWordedByTheCatalogueWithTheirArguments) {
    EXPECT_EQ(RefusedText(3), "Failed 3");

    const std::vector<CapturedCase> table = CapturedFrameTable();
    WriteClassicPcap(m_path, {table[0].bytes, table[1].bytes});
    EXPECT_EQ(ImportCaptureFrame(m_path, 5).message,
              "There is no frame 5. Frames in this capture: 2.");
}

}  // namespace
