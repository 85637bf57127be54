#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// Files dropped on a window: a frame definition (.qvf, or its text form
// .json) goes to openDefinition, a capture (.pcap, .pcapng) to
// importCapture. Anything else, or more than one file, is not taken.
class FileDrop : public QObject {
public:
    using FileAction = std::function<void(const QString& path)>;

    FileDrop(QWidget& window, FileAction openDefinition, FileAction importCapture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FileAction m_openDefinition;
    FileAction m_importCapture;
};
