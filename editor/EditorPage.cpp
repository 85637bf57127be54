#include "EditorPage.h"

#include <QAbstractButton>

#include "OctetEdit.h"
#include "SpinButton.h"

void EditorPage::OnInitDialog() {
    PropertyPage::OnInitDialog();
    for (const AutoValue& value : m_autoValues) {
        Enable({value.edit}, *value.flag == 0);
        OnClick(value.box, [this, &value] { OnAuto(value); });
    }
}

void EditorPage::OnAuto(const AutoValue& value) const {
    Enable({value.edit}, ToggleFlag(*value.flag) == 0);
}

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

void EditorPage::JoinOctets(std::span<const int> row) const {
    std::vector<OctetEdit*> edits;
    for (int id : row)
        edits.push_back(GetControl<OctetEdit>(id));
    JoinOctetRow(edits);
}
