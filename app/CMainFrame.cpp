#include "CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>

#include "CAboutDialog.h"
#include "CQuorvelinView.h"
#include "CaptureCommands.h"
#include "FileDialog.h"
#include "FileDrop.h"
#include "HelpWindow.h"
#include "LanguageChoice.h"
#include "RecentFileList.h"
#include "resource.h"

namespace {

QString CommandName(int id) {
    return QStringLiteral("command%1").arg(id);
}

constexpr int kRateRefreshMs = 250;  // a few times a second

}  // namespace

// The icons and the manual live in the application's library; whoever makes a
// main window (the program, its tools and tests) needs them registered.
static void InitializeResources() {
    Q_INIT_RESOURCE(quorvelin);
}

CMainFrame::CMainFrame(InterfaceDiscovery interfaces, RecentFileList& recentFiles)
    : m_view(new CQuorvelinView(std::move(interfaces), this)),
      m_document(*m_view),
      m_recentFiles(recentFiles),
      m_rateText(new QLabel(this)) {
    InitializeResources();
    // A caption, a system menu and a minimize box; no sizing, no maximize box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvelin.svg")));
    setCentralWidget(m_view);
    BuildMenuAndToolBar();
    statusBar()->setSizeGripEnabled(false);
    // A long text (a notice) is cut, never widening the fixed-size window.
    m_rateText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(m_rateText, 1);
    m_rateText->setWhatsThis(
        tr("送信中は 1 秒あたりのフレーム数 (frames/s)、ビットレート (Mbit/s)、"
           "経過時間を、送信が終わるとその平均を表示します。"));
    m_rateTimer.setInterval(kRateRefreshMs);
    connect(&m_rateTimer, &QTimer::timeout, this, &CMainFrame::ShowSendRate);
    m_rateTimer.start();
    new FileDrop(
        *this, [this](const QString& path) { OpenDocumentFile(path); },
        [this](const QString& path) { ImportCaptureFile(path); });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_view->OnInitialUpdate();
    UpdateTitle();
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::AddCommand(int id, const QString& text, const char* icon) {
    auto* action = new QAction(text, this);
    action->setObjectName(CommandName(id));
    if (icon != nullptr)
        action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
    for (const Accelerator& accelerator : kMainAccelerators) {
        if (accelerator.command == id)
            action->setShortcut(QKeySequence(QString::fromLatin1(accelerator.keys)));
    }
    addAction(action);  // commands without a menu item still answer their keys
    return action;
}

QAction* CMainFrame::GetCommand(int id) const {
    return findChild<QAction*>(CommandName(id));
}

void CMainFrame::BuildMenuAndToolBar() {
    QAction* open = AddCommand(ID_FILE_OPEN, tr("開く...(&O)"), "open");
    QAction* save = AddCommand(ID_FILE_SAVE, tr("上書き保存(&S)"), "save");
    QAction* saveAs = AddCommand(ID_FILE_SAVE_AS, tr("名前を付けて保存(&A)..."));
    QAction* importCapture = AddCommand(ID_FILE_IMPORT_CAPTURE, tr("キャプチャから読み込み..."));
    QAction* exportCapture = AddCommand(ID_FILE_EXPORT_CAPTURE, tr("キャプチャに書き出し..."));
    QAction* replayCapture = AddCommand(ID_FILE_REPLAY_CAPTURE, tr("キャプチャを送信..."));
    QAction* exit = AddCommand(ID_APP_EXIT, tr("アプリケーションの終了(&X)"));
    QAction* definition =
        AddCommand(ID_FRAME_DEFINITION, tr("フレーム定義(&F)"), "frame-definition");
    QAction* display = AddCommand(ID_FRAME_DISPLAY, tr("フレーム表示(&G)"), "frame-display");
    QAction* batch = AddCommand(ID_BATCH_SEND, tr("バッチ送信(&B)"), "batch-send");
    QAction* helpIndex = AddCommand(ID_HELP_INDEX, tr("Quorvelinのヘルプ(&H)"));
    QAction* about = AddCommand(ID_APP_ABOUT, tr("バージョン情報 Quorvelin(&A)..."), "about");
    QAction* fileNew = AddCommand(ID_FILE_NEW, tr("新規"));
    QAction* help = AddCommand(ID_HELP, tr("ヘルプ"));
    QAction* contextHelp = AddCommand(ID_CONTEXT_HELP, tr("ヘルプ モード"));

    open->setToolTip(tr("開く"));
    save->setToolTip(tr("保存"));
    definition->setToolTip(tr("フレーム定義"));
    display->setToolTip(tr("フレーム表示"));
    batch->setToolTip(tr("バッチ送信"));
    about->setToolTip(tr("バージョン情報"));
    open->setWhatsThis(tr("フレーム定義ファイル (.qvf) を開きます。"));
    save->setWhatsThis(tr("フレーム定義を今のファイルに上書き保存します。"));
    definition->setWhatsThis(tr("9 つのヘッダとペイロードを編集します。"));
    display->setWhatsThis(tr("最初のフレームを 16 進ダンプで表示します。"));
    batch->setWhatsThis(tr("フレーム定義ファイルのリストを順に送信します。"));
    replayCapture->setWhatsThis(
        tr("キャプチャファイルのフレームを、記録されたとおりのバイト列で、選んだインタフェースに"
           "送信します。"));
    about->setWhatsThis(tr("バージョン情報を表示します。"));

    connect(fileNew, &QAction::triggered, this, &CMainFrame::OnFileNew);
    connect(open, &QAction::triggered, this, &CMainFrame::OnFileOpen);
    connect(save, &QAction::triggered, this, &CMainFrame::OnFileSave);
    connect(saveAs, &QAction::triggered, this, &CMainFrame::OnFileSaveAs);
    connect(importCapture, &QAction::triggered, this, [this] {
        const QString path = AskForCaptureFile(this);
        if (!path.isEmpty())
            ImportCaptureFile(path);
    });
    connect(exportCapture, &QAction::triggered, this, &CMainFrame::OnExportCapture);
    connect(replayCapture, &QAction::triggered, this, [this] {
        if (const std::optional<ReplayOptions> options = AskForReplay(this))
            m_view->OnReplay(*options);
    });
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(definition, &QAction::triggered, m_view, &CQuorvelinView::OnFrameDefinition);
    connect(display, &QAction::triggered, m_view, &CQuorvelinView::OnFrameDisplay);
    connect(batch, &QAction::triggered, m_view, &CQuorvelinView::OnBatchSend);
    // The menu and F1 both open the manual at its contents.
    for (QAction* opensContents : {helpIndex, help})
        connect(opensContents, &QAction::triggered, this, [] { ShowHelp(); });
    connect(contextHelp, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(about, &QAction::triggered, this, &CMainFrame::OnAppAbout);

    QMenu* file = menuBar()->addMenu(tr("ファイル(&F)"));
    file->addActions({open, save, saveAs});
    m_recentFileSeparator = file->addSeparator();
    for (int i = 0; i < RecentFileList::kSize; ++i) {
        QAction* recent = AddCommand(ID_FILE_MRU_FILE1 + i, QString());
        connect(recent, &QAction::triggered, this, [this, i] { OnOpenRecentFile(i); });
        file->addAction(recent);
    }
    UpdateRecentFileMenu();
    file->addSeparator();
    file->addActions({importCapture, exportCapture, replayCapture});
    file->addSeparator();
    file->addAction(exit);
    new LanguageMenu(menuBar()->addMenu(tr("表示(&V)")), this);
    menuBar()->addMenu(tr("設定(&C)"))->addActions({definition, display});
    menuBar()->addMenu(tr("ツール(&T)"))->addAction(batch);
    QMenu* helpMenu = menuBar()->addMenu(tr("ヘルプ(&H)"));
    helpMenu->addAction(helpIndex);
    helpMenu->addSeparator();
    helpMenu->addAction(about);

    QToolBar* toolBar = addToolBar(tr("ツールバー"));
    toolBar->setObjectName(QStringLiteral("toolbar%1").arg(IDR_MAINFRAME));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->addActions({open, save});
    toolBar->addSeparator();
    toolBar->addActions({definition, display});
    toolBar->addSeparator();
    toolBar->addAction(batch);
    toolBar->addSeparator();
    toolBar->addAction(about);
}

void CMainFrame::ShowSendRate() {
    const SendProgress& progress = m_view->GetSendProgress();
    QString text = QString::fromStdString(m_rateMeter.Read(progress).value_or(""));
    if (const std::optional<ReceiveCounts> counts = m_view->GetReceiveCounts())
        text += QStringLiteral("  ") + ReceiveCountsText(*counts);
    const std::string notice = progress.GetNotice();
    if (!notice.empty())
        text += QStringLiteral("  ") + QString::fromStdString(notice);
    if (m_rateText->text() != text) {
        m_rateText->setText(text);
        m_rateText->setToolTip(text);
    }
}

void CMainFrame::UpdateTitle() {
    setWindowTitle(QStringLiteral("Quorvelin - ") + m_document.GetTitle());
}

void CMainFrame::OnFileNew() {
    m_document.OnNewDocument();
    m_view->OnInitialUpdate();
    UpdateTitle();
}

bool CMainFrame::OpenDocumentFile(const QString& path) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    if (!m_document.GetPathName().isEmpty() && fullPath == m_document.GetPathName())
        return true;
    const bool opened = m_document.OnOpenDocument(fullPath);
    if (opened) {
        AddRecentFile(fullPath);
        m_view->OnInitialUpdate();
    }
    UpdateTitle();
    return opened;
}

void CMainFrame::ImportCaptureFile(const QString& path) {
    const std::optional<FrameDefinition> imported = ImportCapture(this, path);
    if (!imported)
        return;
    // Settings and records; the frame buffer stays the form's own.
    FrameDefinition& def = m_view->m_definition;
    def.m_frameCount = imported->m_frameCount;
    def.m_intervalMs = imported->m_intervalMs;
    def.m_networkLayer = imported->m_networkLayer;
    def.m_transportLayer = imported->m_transportLayer;
    def.m_headers = imported->m_headers;
    OnFileNew();
}

void CMainFrame::OnExportCapture() {
    if (m_view->UpdateData(true))
        ExportCapture(this, m_view->m_definition, m_document.GetTitle());
}

void CMainFrame::AddRecentFile(const QString& path) {
    m_recentFiles.Add(path);
    UpdateRecentFileMenu();
}

// Numbered entries under the file commands; none, and no separator, while
// the list is empty.
void CMainFrame::UpdateRecentFileMenu() {
    const QStringList& files = m_recentFiles.GetFiles();
    m_recentFileSeparator->setVisible(!files.isEmpty());
    for (int i = 0; i < RecentFileList::kSize; ++i) {
        QAction* recent = GetCommand(ID_FILE_MRU_FILE1 + i);
        recent->setVisible(i < files.size());
        if (i < files.size()) {
            QString path = QDir::toNativeSeparators(files[i]);
            recent->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(path.replace('&', "&&")));
        }
    }
}

// Opens as 開く does; a file that is gone is reported and leaves the list.
void CMainFrame::OnOpenRecentFile(int index) {
    const QString path = m_recentFiles.GetFiles().value(index);
    if (path.isEmpty() || OpenDocumentFile(path) || QFileInfo::exists(path))
        return;
    m_recentFiles.Remove(path);
    UpdateRecentFileMenu();
}

void CMainFrame::OnFileOpen() {
    const QString path = AskForFileName(
        this, DefinitionFileRequest(FileDialogRequest::Open, QStringLiteral("Open")));
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CMainFrame::SaveTo(const QString& path) {
    if (!m_document.OnSaveDocument(path))
        return false;
    AddRecentFile(m_document.GetPathName());
    UpdateTitle();
    return true;
}

bool CMainFrame::OnFileSave() {
    if (m_document.GetPathName().isEmpty())
        return OnFileSaveAs();
    return SaveTo(m_document.GetPathName());
}

bool CMainFrame::OnFileSaveAs() {
    FileDialogRequest request =
        DefinitionFileRequest(FileDialogRequest::Save, QStringLiteral("Save As"));
    request.proposedName = m_document.GetPathName().isEmpty()
                               ? m_document.GetTitle() + QStringLiteral(".qvf")
                               : m_document.GetPathName();
    const QString path = AskForFileName(this, request);
    return !path.isEmpty() && SaveTo(path);
}

void CMainFrame::OnAppAbout() {
    CAboutDialog dialog(this);
    dialog.exec();
}

// Closing ends a run at once; nothing is saved and nothing is asked.
void CMainFrame::closeEvent(QCloseEvent* event) {
    m_view->EndRunForClose();
    event->accept();
}
