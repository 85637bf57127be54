#include "CMpline.h"

#include <QLineEdit>
#include <QPushButton>

#include "BatchLine.h"
#include "Controls.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "WhatsThisKey.h"
#include "resource.h"
#include "ui_BatchLine.h"

CMpline::CMpline(QWidget* parent, std::string interval, std::string fileName)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_fileName(std::move(fileName)),
      m_interval(std::move(interval)),
      m_ui(std::make_unique<Ui::BatchLineDialog>()) {
    m_ui->setupUi(this);
    AddWhatsThisKey(*this);
    connect(FindControl<QPushButton>(*this, IDC_LINE_BROWSE), &QPushButton::clicked, this,
            &CMpline::OnBrowse);
    connect(FindControl<QPushButton>(*this, IDOK), &QPushButton::clicked, this,
            &CMpline::OnOkClicked);
    connect(FindControl<QPushButton>(*this, IDCANCEL), &QPushButton::clicked, this,
            &CMpline::reject);
    UpdateData(false);
}

CMpline::~CMpline() = default;

void CMpline::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_LINE_FILE_NAME, m_fileName);
    dx.Text(IDC_LINE_INTERVAL, m_interval);
}

// The chosen path goes into the edit only; the member takes it at OK.
void CMpline::OnBrowse() {
    const QString path = AskForFileName(
        this, DefinitionFileRequest(FileDialogRequest::Open, QStringLiteral("Open")));
    if (!path.isEmpty())
        FindControl<QLineEdit>(*this, IDC_LINE_FILE_NAME)->setText(path);
}

void CMpline::OnOkClicked() {
    UpdateData(true);
    if (m_fileName.empty()) {
        MessageBox::Show(this, tr("ファイル名を入力してください。"));
        return;
    }
    if (m_interval.empty()) {
        MessageBox::Show(this, tr("インターバルを入力してください。"));
        return;
    }
    // Refused here, with the entry still there to correct.
    const std::optional<BatchLine> line = MakeBatchLine(m_fileName, m_interval);
    if (line && !FitsBatchLine(*line)) {
        MessageBox::Show(this,
                         tr("カンマ、改行、前後の空白を含むファイル名はリストに入れられません。"));
        return;
    }
    accept();
}
