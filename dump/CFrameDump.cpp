#include "CFrameDump.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <string>
#include <vector>

#include "Controls.h"
#include "FixedPitchFont.h"
#include "FrameAsSent.h"
#include "FrameDefinition.h"
#include "FrameVariations.h"
#include "HexDump.h"
#include "MessageSink.h"
#include "WhatsThisKey.h"
#include "resource.h"
#include "ui_FrameDump.h"

namespace {

constexpr int kDumpLineWidth = 63;
constexpr int kVisibleDumpLines = 24;

// The edits show lines; the dump's CR LF ends become plain line feeds there.
QString ToDisplay(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString FromDisplay(const QString& text) {
    QString withEnds = text;
    return withEnds.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

}  // namespace

CFrameDump::CFrameDump(FrameDefinition& definition, MessageSink& sink, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_definition(definition),
      m_sink(sink),
      m_ui(std::make_unique<Ui::FrameDump>()) {
    m_ui->setupUi(this);
    AddWhatsThisKey(*this);
    QPushButton* ok = m_ui->buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(ControlName(IDOK));
    ok->setWhatsThis(tr("フレーム表示を閉じます。"));
    OnInitDialog();
}

CFrameDump::~CFrameDump() = default;

void CFrameDump::OnInitDialog() {
    QPlainTextEdit& dumpEdit = DumpEdit();
    QPlainTextEdit& rulerEdit = RulerEdit();
    const QFont font = FixedPitchFont();
    dumpEdit.setFont(font);
    rulerEdit.setFont(font);
    // Wide enough for a whole dump line beside the scroll bar, the ruler two lines high.
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(QString(kDumpLineWidth + 2, QLatin1Char('0')));
    const auto margins = static_cast<int>(2 * (dumpEdit.document()->documentMargin() + 2));
    rulerEdit.setFixedSize(textWidth + margins + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                           2 * metrics.lineSpacing() + margins);
    dumpEdit.setFixedSize(rulerEdit.width(), kVisibleDumpLines * metrics.lineSpacing() + margins);

    const std::vector<uint8_t> frame = FrameZero();
    const int length = static_cast<int>(frame.size());
    m_ui->lengthLine->setText(QString::fromStdString(FrameLengthLine(length)));
    rulerEdit.setPlainText(ToDisplay(kDumpRuler).chopped(1));
    std::string dump;
    FormatDump(frame.data(), length, dump);
    dumpEdit.setPlainText(ToDisplay(dump));
}

// As a run sends it; a variation that does not resolve leaves the frame as
// built, and the sink says why.
std::vector<uint8_t> CFrameDump::FrameZero() const {
    try {
        return BuildFrameAsSent(m_definition, 0, m_sink);
    } catch (const VariationError& e) {
        m_sink.ShowMessage(e.what());
        const uint8_t* built = m_definition.BuildFrame(0, m_sink);
        return {built, built + m_definition.GetFrameLength()};
    }
}

QString CFrameDump::GetLengthLine() const {
    return m_ui->lengthLine->text();
}

QString CFrameDump::GetRuler() const {
    return FromDisplay(RulerEdit().toPlainText() + "\n");
}

QString CFrameDump::GetDump() const {
    return FromDisplay(DumpEdit().toPlainText());
}

QPlainTextEdit& CFrameDump::DumpEdit() const {
    return *FindControl<QPlainTextEdit>(*this, IDC_DUMP);
}

QPlainTextEdit& CFrameDump::RulerEdit() const {
    return *FindControl<QPlainTextEdit>(*this, IDC_DUMP_RULER);
}
