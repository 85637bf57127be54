#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "CaptureImport.h"

class QTreeWidget;
namespace Ui {
class CaptureFrames;
}

// "キャプチャから読み込み" (dialog 155): the frames of a capture file, one a
// row with number, length and summary, of which the user picks one.
class CCaptureFrames : public QDialog {
    Q_OBJECT
public:
    CCaptureFrames(const QString& fileName, const std::vector<CaptureFrameEntry>& frames,
                   QWidget* parent);
    ~CCaptureFrames() override;

    // The number of the frame chosen, from 1; 0 when none is.
    int GetChosenFrame() const;

private:
    QTreeWidget& FrameList() const;

    std::unique_ptr<Ui::CaptureFrames> m_ui;
};
