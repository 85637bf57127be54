#include "EveryDialog.h"

#include "AppTestSupport.h"
#include "CAboutDialog.h"
#include "CCaptureFrames.h"
#include "CFrameDump.h"
#include "CMpacket.h"
#include "CMpline.h"
#include "MessageSink.h"

EveryDialog::EveryDialog(MainWindowFixture& main)
    : m_frames{{1, 60, "UDP 192.0.2.1:53 > 198.51.100.1:53"}} {
    m_dialogs = {
        {"batch send", [&main] { return std::make_unique<CMpacket>(&main.View(), main.View()); }},
        {"batch line", [] { return std::make_unique<CMpline>(nullptr, "1000", "frame.qvf"); }},
        {"frame display",
         [this] {
             return std::make_unique<CFrameDump>(m_definition, StandardErrorSink(), nullptr);
         }},
        {"capture frames",
         [this] { return std::make_unique<CCaptureFrames>("frames.pcap", m_frames, nullptr); }},
        {"about", [] { return std::make_unique<CAboutDialog>(); }},
    };
}
