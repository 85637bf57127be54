// The capture replay dialog's choices, without sending.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "CCaptureReplay.h"
#include "Controls.h"
#include "MessageBoxAnswerer.h"
#include "resource.h"

namespace {

class CaptureReplayDialog : public ::testing::Test {
protected:
    template <class T = QWidget>
    T& Control(int id) {
        return *FindControl<T>(m_dialog, id);
    }
    bool Enabled(int id) { return Control(id).isEnabled(); }
    void ClickOk() { QTest::mouseClick(&Control<QPushButton>(IDOK), Qt::LeftButton); }

    CCaptureReplay m_dialog{nullptr, "three.pcap"};
};

// The rate, its unit, the burst and the wire's overhead go both ways through
// the dialog's one exchange, and reach the replay only as its timing.
TEST_F(CaptureReplayDialog, TheRateGoesBothWaysAndPacesTheReplayWhenChosen) {
    EXPECT_TRUE(Control<QRadioButton>(IDC_REPLAY_ORIGINAL).isChecked());
    EXPECT_FALSE(Enabled(IDC_REPLAY_SPEED));
    EXPECT_FALSE(Enabled(IDC_REPLAY_RATE));
    EXPECT_FALSE(Enabled(IDC_REPLAY_WIRE_OVERHEAD));

    m_dialog.m_timing = CCaptureReplay::ByRate;
    m_dialog.m_rate = {"10Mbit", 4, 1};
    m_dialog.UpdateData(false);
    EXPECT_TRUE(Control<QRadioButton>(IDC_REPLAY_BY_RATE).isChecked());
    EXPECT_EQ(Control<QLineEdit>(IDC_REPLAY_RATE).text(), "10");
    EXPECT_EQ(Control<QComboBox>(IDC_REPLAY_RATE_UNIT).currentText(), "Mbit/s");
    EXPECT_EQ(Control<QLineEdit>(IDC_REPLAY_BURST).text(), "4");
    EXPECT_TRUE(Control<QCheckBox>(IDC_REPLAY_WIRE_OVERHEAD).isChecked());
    for (const int id :
         {IDC_REPLAY_RATE, IDC_REPLAY_RATE_UNIT, IDC_REPLAY_BURST, IDC_REPLAY_WIRE_OVERHEAD})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(IDC_REPLAY_SPEED));

    Control<QLineEdit>(IDC_REPLAY_RATE).setText("2.5");
    Control<QComboBox>(IDC_REPLAY_RATE_UNIT).setCurrentIndex(0);
    Control<QLineEdit>(IDC_REPLAY_BURST).setText("8");
    Control<QCheckBox>(IDC_REPLAY_WIRE_OVERHEAD).setChecked(false);
    ClickOk();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    const ReplayOptions options = m_dialog.GetOptions();
    EXPECT_EQ(options.rate.m_rate, "2.5");
    EXPECT_EQ(options.rate.m_burst, 8);
    EXPECT_EQ(options.rate.m_wireOverhead, 0);
    EXPECT_FALSE(options.topSpeed);

    // Another timing: the rate's controls keep what they show, the replay has no rate.
    Control<QRadioButton>(IDC_REPLAY_BY_SPEED).setChecked(true);
    EXPECT_TRUE(Enabled(IDC_REPLAY_SPEED));
    EXPECT_FALSE(Enabled(IDC_REPLAY_BURST));
    ASSERT_TRUE(m_dialog.UpdateData(true));
    EXPECT_FALSE(m_dialog.GetOptions().rate.IsPaced());
    m_dialog.UpdateData(false);
    EXPECT_EQ(Control<QLineEdit>(IDC_REPLAY_RATE).text(), "2.5");
}

// Refused where it is typed, the standard message naming what is wanted; the
// dialog stays open for the correction.
TEST_F(CaptureReplayDialog, ARefusedRateOrBurstKeepsTheDialogOpen) {
    struct Refusal {
        const char* rate;
        int unit;
        const char* burst;
        const char* says;
    };
    const Refusal refusals[] = {
        {"0", 0, "1", "Please enter a number between 0.001 and 1000000000."},
        {"-5", 3, "1", "Please enter a number between 0.001 and 1000000."},
        {"10k", 1, "1", "Please enter a number."},
        {"120", 5, "1", "Please enter a number between 0.001 and 100."},
        {"10", 3, "0", "Please enter an integer between 1 and 2147483647."},
    };
    Control<QRadioButton>(IDC_REPLAY_BY_RATE).setChecked(true);
    for (const Refusal& r : refusals) {
        Control<QLineEdit>(IDC_REPLAY_RATE).setText(r.rate);
        Control<QComboBox>(IDC_REPLAY_RATE_UNIT).setCurrentIndex(r.unit);
        Control<QLineEdit>(IDC_REPLAY_BURST).setText(r.burst);
        MessageBoxAnswerer boxes;
        ClickOk();
        EXPECT_EQ(boxes.Texts(), QStringList{r.says}) << r.rate;
        EXPECT_NE(m_dialog.result(), QDialog::Accepted) << r.rate;
    }
}

}  // namespace
