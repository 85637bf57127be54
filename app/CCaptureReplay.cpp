#include "CCaptureReplay.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <cstdlib>

#include "CaptureCommands.h"
#include "Controls.h"
#include "MessageBox.h"
#include "RateControls.h"
#include "WhatsThisKey.h"
#include "resource.h"
#include "ui_CaptureReplay.h"

namespace {

constexpr RateControls kReplayRate{IDC_REPLAY_RATE, IDC_REPLAY_RATE_UNIT, IDC_REPLAY_BURST,
                                   IDC_REPLAY_WIRE_OVERHEAD};

}  // namespace

CCaptureReplay::CCaptureReplay(QWidget* parent, std::string path)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_path(std::move(path)),
      m_ui(std::make_unique<Ui::CaptureReplay>()) {
    m_ui->setupUi(this);
    AddWhatsThisKey(*this);
    connect(FindControl<QPushButton>(*this, IDC_REPLAY_BROWSE), &QPushButton::clicked, this,
            &CCaptureReplay::OnBrowse);
    connect(FindControl<QPushButton>(*this, IDOK), &QPushButton::clicked, this,
            &CCaptureReplay::OnOkClicked);
    connect(FindControl<QPushButton>(*this, IDCANCEL), &QPushButton::clicked, this,
            &CCaptureReplay::reject);
    for (const int button :
         {IDC_REPLAY_ORIGINAL, IDC_REPLAY_BY_SPEED, IDC_REPLAY_TOPSPEED, IDC_REPLAY_BY_RATE}) {
        connect(FindControl<QRadioButton>(*this, button), &QRadioButton::toggled, this,
                &CCaptureReplay::ApplyTimingEnabling);
    }
    UpdateData(false);
    ApplyTimingEnabling();
}

CCaptureReplay::~CCaptureReplay() = default;

void CCaptureReplay::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_REPLAY_FILE, m_path);
    dx.Radio(IDC_REPLAY_ORIGINAL, m_timing);
    dx.Text(IDC_REPLAY_SPEED, m_speed);
    kReplayRate.Exchange(dx, m_timing == ByRate, m_rate);
    dx.Int(IDC_REPLAY_LOOPS, m_loops);
    dx.Int(IDC_REPLAY_FIRST_FRAME, m_firstFrame);
    dx.Int(IDC_REPLAY_LAST_FRAME, m_lastFrame);
}

ReplayOptions CCaptureReplay::GetOptions() const {
    ReplayOptions options;
    options.path = m_path;
    options.firstFrame = m_firstFrame;
    options.lastFrame = m_lastFrame;
    options.loops = m_loops;
    options.topSpeed = m_timing == TopSpeed;
    if (m_timing == BySpeed)
        options.speed = SpeedFactor().value_or(1);
    if (m_timing == ByRate)
        options.rate = m_rate;
    return options;
}

void CCaptureReplay::ApplyTimingEnabling() {
    const auto checked = [this](int id) {
        return FindControl<QRadioButton>(*this, id)->isChecked();
    };
    FindControl(*this, IDC_REPLAY_SPEED)->setEnabled(checked(IDC_REPLAY_BY_SPEED));
    kReplayRate.Enable(*this, checked(IDC_REPLAY_BY_RATE));
}

std::optional<double> CCaptureReplay::SpeedFactor() const {
    char* end = nullptr;
    const double factor = std::strtod(m_speed.c_str(), &end);
    if (m_speed.empty() || *end != '\0' || !std::isfinite(factor) || factor <= 0)
        return std::nullopt;
    return factor;
}

// The chosen path goes into the edit only; the member takes it at OK.
void CCaptureReplay::OnBrowse() {
    const QString path = AskForCaptureFile(this, tr("キャプチャを送信"));
    if (!path.isEmpty())
        FindControl<QLineEdit>(*this, IDC_REPLAY_FILE)->setText(path);
}

// Refused here, with the entry still there to correct.
void CCaptureReplay::OnOkClicked() {
    if (!UpdateData(true))
        return;
    QString refusal;
    if (m_path.empty())
        refusal = tr("キャプチャファイルを指定してください。");
    else if (m_timing == BySpeed && !SpeedFactor())
        refusal = tr("速度には0より大きい数を指定してください。");
    else if (m_loops < 0)
        refusal = tr("繰り返しには0以上の回数を指定してください。");
    else if (m_firstFrame < 1 || (m_lastFrame != 0 && m_lastFrame < m_firstFrame))
        refusal = tr("フレーム範囲は1から数え、最後を最初より前にしないでください。");
    if (!refusal.isEmpty()) {
        MessageBox::Show(this, refusal);
        return;
    }
    accept();
}
