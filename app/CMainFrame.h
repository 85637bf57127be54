#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "CQuorvelinDoc.h"
#include "DeviceList.h"
#include "SendRate.h"

class CQuorvelinView;
class RecentFileList;
class QAction;
class QLabel;

// The main window: caption, menu 128, its accelerators and toolbar, around
// the main form. Fixed in size.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(InterfaceDiscovery interfaces, RecentFileList& recentFiles);
    ~CMainFrame() override;

    CQuorvelinView& GetView() { return *m_view; }
    CQuorvelinDoc& GetDocument() { return m_document; }
    // The action of a menu or accelerator command by its number.
    QAction* GetCommand(int id) const;

    void OnFileNew();
    // Opens path as 開く does: the file already open is not read again.
    bool OpenDocumentFile(const QString& path);
    // Imports a frame of the capture at path as キャプチャから読み込み does:
    // the form takes it and the document becomes untitled.
    void ImportCaptureFile(const QString& path);
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddCommand(int id, const QString& text, const char* icon = nullptr);
    void BuildMenuAndToolBar();
    bool SaveTo(const QString& path);
    void AddRecentFile(const QString& path);
    void UpdateRecentFileMenu();
    void OnOpenRecentFile(int index);
    void UpdateTitle();
    void OnAppAbout();
    void OnExportCapture();
    void ShowSendRate();

    CQuorvelinView* m_view;
    CQuorvelinDoc m_document;
    RecentFileList& m_recentFiles;
    // The status bar: the rate of the run going, or the average of the last.
    QLabel* m_rateText;
    QTimer m_rateTimer;
    RateMeter m_rateMeter;
    QAction* m_recentFileSeparator = nullptr;
};
