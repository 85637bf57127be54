#pragma once

#include <QFrame>

#include <array>
#include <cstdint>

class QLineEdit;

// An IPv4 address typed as four decimal fields in one box. The address is a
// 32-bit value with the first field in the most significant byte; a blank
// field counts as 0, so an empty control gives 0.0.0.0. A dot, or a third
// digit, moves on to the next field; Backspace and Left at a field's start
// go back to the previous one. A whole dotted address pasted into any field,
// by Ctrl+V or the context menu, fills all four.
class IpAddressEdit : public QFrame {
    Q_OBJECT
public:
    explicit IpAddressEdit(QWidget* parent = nullptr);

    uint32_t GetAddress() const;
    void SetAddress(uint32_t address);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Landing { SelectAll, AtStart, AtEnd };
    void FocusField(int index, Landing landing);
    void OnFieldEdited(int index);
    // Fills all four fields from a whole address on the clipboard; false when there is none.
    bool PasteAddress();

    std::array<QLineEdit*, 4> m_fields;
};
