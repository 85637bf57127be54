#pragma once

#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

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
    QTemporaryDir m_dir;
    QString m_capture;  // of one frame, for the list of a capture's frames
    std::vector<Dialog> m_dialogs;
};
