#include "PasteMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

#include <memory>

void ShowContextMenuWithPaste(QLineEdit& edit, const QPoint& globalPos,
                              const std::function<void()>& paste) {
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // The entry is found by its own (translated) text, with or without the
    // shortcut the style may append after a tab.
    const QString label = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text() != label && !action->text().startsWith(label + u'\t'))
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, &edit, paste);
    }
    menu->exec(globalPos);
}
