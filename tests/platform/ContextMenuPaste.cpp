#include "ContextMenuPaste.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

void PasteFromContextMenu(QLineEdit& edit) {
    // The menu runs its own loop: its entry is chosen from inside it.
    bool chosen = false;
    QTimer::singleShot(0, [&chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        const QString label = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(label) && !chosen) {
                chosen = true;
                action->trigger();
            }
        }
        menu->close();
    });
    const QPoint at(2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit.mapToGlobal(at));
    QApplication::sendEvent(&edit, &event);
    EXPECT_TRUE(chosen) << "no context menu with a Paste entry";
}
