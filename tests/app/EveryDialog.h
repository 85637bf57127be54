#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "CaptureImport.h"
#include "FrameDefinition.h"

class MainWindowFixture;

// The dialogs the main window opens besides the header sheet, each made as
// the window makes it, for the tests that walk every one of them.
class EveryDialog {
public:
    struct Dialog {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    };

    explicit EveryDialog(MainWindowFixture& main);
    EveryDialog(const EveryDialog&) = delete;
    EveryDialog& operator=(const EveryDialog&) = delete;

    const std::vector<Dialog>& Dialogs() const { return m_dialogs; }

private:
    FrameDefinition m_definition;
    std::vector<CaptureFrameEntry> m_frames;
    std::vector<Dialog> m_dialogs;
};
