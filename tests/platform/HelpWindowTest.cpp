#include <QTextBrowser>

#include <gtest/gtest.h>

#include "HelpWindow.h"

namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    void TearDown() override { delete HelpWindow::GetCurrent(); }
};

TEST_F(HelpWindowTest, OpensAtTheContentsOrATopic) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "qrc:/help/index.html"},
        {"topic.html", "qrc:/help/topic.html"},
        {"topic.html#second", "qrc:/help/topic.html#second"},
        {"missing.html", "qrc:/help/index.html"},
    };
    for (const auto& [topic, source] : cases) {
        ShowHelp(topic);
        HelpWindow* help = HelpWindow::GetCurrent();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->GetBrowser().source(), QUrl(source)) << topic;
    }
}

TEST_F(HelpWindowTest, ReusesOneWindowTitledByItsPage) {
    ShowHelp();
    HelpWindow* help = HelpWindow::GetCurrent();
    EXPECT_EQ(help->windowTitle(), "Contents");
    ShowHelp("topic.html");
    EXPECT_EQ(HelpWindow::GetCurrent(), help);
    EXPECT_EQ(help->windowTitle(), "Topic");
}

}  // namespace
