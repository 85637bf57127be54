#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

class CaptureFrameIndex;
class CaptureFrameModel;
class QTableView;
namespace Ui {
class CaptureFrames;
}

// "キャプチャから読み込み" (dialog 155): the frames of a capture file, one a
// row with number, length and summary, of which the user picks one. The list
// is made in the background with its progress shown and can be stopped;
// frames found so far can be chosen meanwhile. When the list is done, a file
// that broke off is reported (its frames stay), and a capture without frames
// closes the dialog after saying so.
class CCaptureFrames : public QDialog {
    Q_OBJECT
public:
    // index: of the capture at path, opened (CaptureFrameIndex::Open).
    CCaptureFrames(const QString& path, std::unique_ptr<CaptureFrameIndex> index, QWidget* parent);
    ~CCaptureFrames() override;

    // The number of the frame chosen, from 1; 0 when none is.
    int GetChosenFrame() const;
    // Whether the list is still being made.
    bool IsListing() const;

private:
    void OnListProgress();
    void OnStopListing();
    void ShowFrameCount(int64_t frames);
    void FitNumberColumns(int64_t frames, size_t longestFrame);
    int WidthOfDigits(int digits) const;
    QTableView& FrameList() const;

    std::unique_ptr<Ui::CaptureFrames> m_ui;
    QString m_path;
    std::unique_ptr<CaptureFrameIndex> m_index;
    std::unique_ptr<CaptureFrameModel> m_model;  // reads through m_index: goes first
    QTimer m_progressTimer;
    bool m_listing = true;
    bool m_stopped = false;
};
