#pragma once

#include <QStringList>
#include <memory>

#include "RecentFileList.h"

class CMainFrame;

// Start-up and shut-down: the user's settings, the main window, the command
// line (nothing, or a frame definition file to open).
class CQuorvelinApp {
public:
    CQuorvelinApp();
    ~CQuorvelinApp();

    // Creates the main window and carries out the command line; false when
    // the named file could not be opened (the message has been shown).
    bool InitInstance(const QStringList& arguments);
    // Writes the recent-file list.
    void ExitInstance();

    CMainFrame& GetMainFrame() { return *m_mainFrame; }

private:
    RecentFileList m_recentFiles;
    std::unique_ptr<CMainFrame> m_mainFrame;
};
