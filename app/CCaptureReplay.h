#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "CaptureReplay.h"
#include "DataExchange.h"

namespace Ui {
class CaptureReplay;
}

// "キャプチャを送信" (dialog 156): the capture to replay and how: its own
// timing, faster or slower, back to back, or at a rate; how many times;
// which frames.
// The creator reads GetOptions() after OK.
class CCaptureReplay : public QDialog, public DataExchangeForm {
    Q_OBJECT
public:
    enum Timing { Original, BySpeed, TopSpeed, ByRate };

    CCaptureReplay(QWidget* parent, std::string path);
    ~CCaptureReplay() override;

    ReplayOptions GetOptions() const;

    std::string m_path;
    int m_timing = Original;
    std::string m_speed = "1";
    RateSetting m_rate;  // its rate is empty unless the timing is ByRate
    int m_loops = 1;
    int m_firstFrame = 1;
    int m_lastFrame = 0;

protected:
    QWidget& GetFormWidget() override { return *this; }
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnBrowse();
    void OnOkClicked();
    // The speed factor goes with its timing, the rate's row with the rate.
    void ApplyTimingEnabling();
    // The speed factor typed, when it is a number above 0.
    std::optional<double> SpeedFactor() const;

    std::unique_ptr<Ui::CaptureReplay> m_ui;
};
