#include "CQuorvelinApp.h"

#include "CMainFrame.h"
#include "CQuorvelinView.h"
#include "MessageBoxSink.h"
#include "SystemAddressFill.h"
#include "UserSettings.h"

CQuorvelinApp::CQuorvelinApp() = default;
CQuorvelinApp::~CQuorvelinApp() = default;

bool CQuorvelinApp::InitInstance(const QStringList& arguments) {
    MoveOldUserSettings();
    m_recentFiles.Load();

    // The interfaces are listed once; the messages about them come before the window.
    MessageBoxSink sink;
    InterfaceDiscovery interfaces = DiscoverInterfaces(sink);
    const pcap_if* firstInterface = interfaces.m_deviceList.GetFirst();
    m_mainFrame = std::make_unique<CMainFrame>(std::move(interfaces), m_recentFiles);
    FillFromSystem(m_mainFrame->GetView().m_definition.m_headers, firstInterface);

    if (arguments.size() > 1 && !m_mainFrame->OpenDocumentFile(arguments.at(1)))
        return false;
    m_mainFrame->show();
    return true;
}

void CQuorvelinApp::ExitInstance() {
    m_recentFiles.Save();
}
