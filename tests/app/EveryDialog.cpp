#include "EveryDialog.h"

#include "AppTestSupport.h"
#include "CAboutDialog.h"
#include "CCaptureFrames.h"
#include "CCaptureReplay.h"
#include "CFrameDump.h"
#include "CMpacket.h"
#include "CMpline.h"
#include "CaptureFrameIndex.h"
#include "CapturedFrames.h"
#include "MessageSink.h"

EveryDialog::EveryDialog(MainWindowFixture& main) : m_capture(m_dir.filePath("frames.pcap")) {
    WriteClassicPcap(m_capture.toStdString(), {CapturedFrameTable().front().bytes});
    m_dialogs = {
        {"batch send", [&main] { return std::make_unique<CMpacket>(&main.View(), main.View()); }},
        {"batch line", [] { return std::make_unique<CMpline>(nullptr, "1000", "frame.qvf"); }},
        {"frame display",
         [this] {
             return std::make_unique<CFrameDump>(m_definition, StandardErrorSink(), nullptr);
         }},
        {"capture frames",
         [this] {
             auto index = std::make_unique<CaptureFrameIndex>(m_capture.toStdString());
             index->Open();
             return std::make_unique<CCaptureFrames>(m_capture, std::move(index), nullptr);
         }},
        {"capture replay",
         [this] { return std::make_unique<CCaptureReplay>(nullptr, m_capture.toStdString()); }},
        {"about", [] { return std::make_unique<CAboutDialog>(); }},
    };
}
