#include "EditorPage.h"

#include <QAbstractButton>

#include "SpinButton.h"

void EditorPage::Enable(std::span<const int> ids, bool enabled) const {
    for (int id : ids)
        GetControl(id)->setEnabled(enabled);
}

void EditorPage::OnClick(int id, std::function<void()> handler) const {
    auto* button = GetControl<QAbstractButton>(id);
    QObject::connect(button, &QAbstractButton::clicked, button, std::move(handler));
}

void EditorPage::SetRange(int spinId, int lower, int upper) const {
    GetControl<SpinButton>(spinId)->SetRange(lower, upper);
}
