#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RowList.h"

class QLineEdit;
class QWidget;

// Moves values between a form's controls and their variables, one call per
// binding, in the order of the form's DoDataExchange; the same list serves
// both directions. Reading stops at the first refused value: its message is
// shown, that control gets the focus with its text selected, and every later
// binding is skipped. Values read before it stay read. Controls are found by
// number (FindControl); a missing control is a programming error and aborts.
class DataExchange {
public:
    enum Direction { ToControls, FromControls };

    DataExchange(QWidget& form, Direction direction);

    bool IsReading() const { return m_direction == FromControls; }
    bool Failed() const { return m_failed; }

    // A line edit or multi-line edit as text, unchecked. With maxChars a line
    // edit takes no more than that many typed characters, and a longer text
    // is refused with "Please enter no more than %1 characters.".
    void Text(int id, std::string& value, int maxChars = 0);
    // A signed decimal int: "Please enter an integer.".
    void Int(int id, int& value);
    // The same, then the range check "Please enter an integer between %1 and %2.".
    void Int(int id, int& value, int min, int max);
    // A decimal number with an optional fraction: "Please enter a number.",
    // then the range check "Please enter a number between %1 and %2.".
    void Double(int id, double& value, double min, double max);
    // A drop-down list as the index of its selected item, -1 for none.
    void ComboIndex(int id, int& index);
    // An unsigned byte in decimal: "Please enter an integer between 0 and
    // 255.", then the range check "Please enter an integer between %1 and %2.".
    void Byte(int id, uint8_t& value, int min = 0, int max = 255);
    // A check box as an int flag: 1 is ticked; clear reads 0, and any other
    // value shows clear.
    void Check(int id, int& flag);
    // A radio group as the index of its selected button counted from firstId,
    // -1 when none is selected. The group is the first button's QButtonGroup,
    // or else the radio buttons sharing its parent, in order.
    void Radio(int firstId, int& index);
    // An IPv4 address control as a 32-bit value, first octet most significant.
    void IpAddress(int id, uint32_t& address);
    // A RowsEdit as rows, a cell per field in the text form's words; a cell
    // a field refuses is shown with "Row %1, %2: %3" (its row, the column's
    // caption and the field's reason).
    void Rows(int id, RowList& rows);
    template <class Row>
    void Rows(int id, std::vector<Row>& rows) {
        RowsOf<Row> list(rows);
        Rows(id, list);
    }

private:
    template <class Control>
    Control& Find(int id) const;
    QWidget& FindAny(int id) const;
    // Fills the edit with value and returns nullptr, or when reading returns
    // the edit with its text parsed into read.
    QLineEdit* ExchangeNumber(int id, long long value, std::optional<long long>& read);
    void Refuse(QWidget& control, const QString& message);

    QWidget& m_form;
    Direction m_direction;
    bool m_failed = false;
};

// A form or page whose controls and values meet in one DoDataExchange.
class DataExchangeForm {
public:
    virtual ~DataExchangeForm() = default;

    // ToControls with false, FromControls with true; false when a value was refused.
    bool UpdateData(bool saveAndValidate = true);

protected:
    virtual QWidget& GetFormWidget() = 0;
    virtual void DoDataExchange(DataExchange& dx) = 0;
};
