#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "CMainFrame.h"
#include "CQuorvelinView.h"
#include "Controls.h"
#include "RecentFileList.h"

// A main window as the application makes it, with the interfaces given (none
// by default) and its settings in a directory of its own.
class MainWindowFixture {
public:
    explicit MainWindowFixture(InterfaceDiscovery interfaces = {}) {
        qputenv("XDG_CONFIG_HOME", m_settings.path().toLocal8Bit());
        m_frame = std::make_unique<CMainFrame>(std::move(interfaces), m_recentFiles);
        m_frame->show();
    }

    CMainFrame& Frame() { return *m_frame; }
    CQuorvelinView& View() { return m_frame->GetView(); }
    RecentFileList& RecentFiles() { return m_recentFiles; }
    template <class T = QWidget>
    T& Control(int id) {
        return *FindControl<T>(View(), id);
    }
    void Trigger(int command) { m_frame->GetCommand(command)->trigger(); }

private:
    QTemporaryDir m_settings;
    RecentFileList m_recentFiles;
    std::unique_ptr<CMainFrame> m_frame;
};
