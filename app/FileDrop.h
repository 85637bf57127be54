#pragma once

#include <QObject>

class CMainFrame;

// Files dropped on the main window: a frame definition (.qvf) opens as with
// 開く, a capture (.pcap, .pcapng) is imported as with キャプチャから読み込み.
// Anything else, or more than one file, is not taken.
class FileDrop : public QObject {
public:
    explicit FileDrop(CMainFrame& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CMainFrame& m_frame;
};
