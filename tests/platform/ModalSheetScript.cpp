#include "ModalSheetScript.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include "PropertySheet.h"

int RunModalSheet(PropertySheet& sheet, const std::function<void()>& script) {
    QTimer::singleShot(0, [&] {
        script();
        if (sheet.GetWindow()->isVisible()) {
            ADD_FAILURE() << "the sheet is still open";
            sheet.GetWindow()->reject();
        }
    });
    return sheet.DoModal();
}
