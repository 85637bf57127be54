#include "FileDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace {

enum class DroppedKind { None, Definition, Capture };

DroppedKind KindOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("qvf") || suffix == QLatin1String("json"))
        return DroppedKind::Definition;
    if (suffix == QLatin1String("pcap") || suffix == QLatin1String("pcapng"))
        return DroppedKind::Capture;
    return DroppedKind::None;
}

// The one local file a drop carries, or an empty string.
QString DroppedFile(const QMimeData* data) {
    if (data == nullptr || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    return data->urls().constFirst().toLocalFile();
}

}  // namespace

FileDrop::FileDrop(QWidget& window, FileAction openDefinition, FileAction importCapture)
    : QObject(&window),
      m_openDefinition(std::move(openDefinition)),
      m_importCapture(std::move(importCapture)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = DroppedFile(drop->mimeData());
    const DroppedKind kind = KindOf(path);
    if (kind == DroppedKind::None) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        if (kind == DroppedKind::Definition)
            m_openDefinition(path);
        else
            m_importCapture(path);
    }
    return true;
}
