#include "DataExchange.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <charconv>
#include <climits>
#include <iterator>
#include <optional>

#include "Controls.h"
#include "EditValidator.h"
#include "IpAddressEdit.h"
#include "FieldText.h"
#include "FieldTexts.h"
#include "MessageBox.h"
#include "RowList.h"
#include "RowsEdit.h"

namespace {

const char kRangeMessage[] = "Please enter an integer between %1 and %2.";
const char kNumberMessage[] = "Please enter a number.";
const char kNumberRangeMessage[] = "Please enter a number between %1 and %2.";
const char kLengthMessage[] = "Please enter no more than %1 characters.";
const char kRowMessage[] = "Row %1, %2: %3";

// Optional blanks, an optional sign, decimal digits, optional blanks. Values
// far beyond 32 bits count as no number at all.
std::optional<long long> ParseDecimal(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    const bool negative = trimmed.startsWith(u'-');
    if (negative || trimmed.startsWith(u'+'))
        ++i;
    if (i == trimmed.size())
        return std::nullopt;
    long long value = 0;
    for (; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > (1LL << 40))
            return std::nullopt;
    }
    return negative ? -value : value;
}

// The shortest text that reads back as value, without an exponent.
QString NumberText(double value) {
    char text[64];
    const auto [end, error] =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
    return error == std::errc() ? QString::fromLatin1(text, end - text) : QString();
}

// Optional blanks, decimal digits with an optional fraction, optional blanks.
std::optional<double> ParseNumber(const QString& text) {
    const std::string trimmed = text.trimmed().toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(),
                                              value, std::chars_format::fixed);
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size())
        return std::nullopt;
    return value;
}

// The buttons of the radio group that the given button belongs to.
QList<QAbstractButton*> RadioGroup(QRadioButton& button) {
    if (QButtonGroup* group = button.group())
        return group->buttons();
    QList<QAbstractButton*> buttons;
    for (QObject* sibling : button.parent()->children()) {
        auto* radio = qobject_cast<QRadioButton*>(sibling);
        if (radio)
            buttons.append(radio);
    }
    return buttons;
}

// Checks exactly the button at index, or none when index is outside the group.
void SelectRadio(const QList<QAbstractButton*>& buttons, int index) {
    // An exclusive group refuses to clear its checked button.
    QButtonGroup* group = buttons.first()->group();
    const bool exclusive = group ? group->exclusive() : buttons.first()->autoExclusive();
    if (group)
        group->setExclusive(false);
    for (int i = 0; i < buttons.size(); ++i) {
        if (!group)
            buttons[i]->setAutoExclusive(false);
        buttons[i]->setChecked(i == index);
        if (!group)
            buttons[i]->setAutoExclusive(exclusive);
    }
    if (group)
        group->setExclusive(exclusive);
}

}  // namespace

DataExchange::DataExchange(QWidget& form, Direction direction)
    : m_form(form), m_direction(direction) {}

QWidget& DataExchange::FindAny(int id) const {
    QWidget* control = FindControl(m_form, id);
    if (!control)
        qFatal("no control %d in %s", id, qPrintable(m_form.objectName()));
    return *control;
}

template <class Control>
Control& DataExchange::Find(int id) const {
    auto* control = qobject_cast<Control*>(&FindAny(id));
    if (!control)
        qFatal("control %d is no %s", id, Control::staticMetaObject.className());
    return *control;
}

void DataExchange::Refuse(QWidget& control, const QString& message) {
    m_failed = true;
    MessageBox::Show(&m_form, message);
    control.setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->selectAll();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(&control))
        text->selectAll();
}

void DataExchange::Text(int id, std::string& value, int maxChars) {
    if (m_failed)
        return;
    QWidget& control = FindAny(id);
    if (auto* multiLine = qobject_cast<QPlainTextEdit*>(&control)) {
        // The texts keep CR LF line ends, as files from other systems hold them.
        if (IsReading())
            value = multiLine->toPlainText().replace(u'\n', QStringLiteral("\r\n")).toStdString();
        else
            multiLine->setPlainText(QString::fromStdString(value).replace(QStringLiteral("\r\n"),
                                                                          QStringLiteral("\n")));
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(&control);
    if (!edit)
        qFatal("control %d holds no text", id);
    if (!IsReading()) {
        edit->setText(QString::fromStdString(value));
        edit->setCursorPosition(0);  // long texts show their start
        if (maxChars > 0)
            LimitText(*edit, maxChars);
        return;
    }
    const QString text = edit->text();
    if (maxChars > 0 && text.size() > maxChars)
        Refuse(*edit, QString(kLengthMessage).arg(maxChars));
    else
        value = text.toStdString();
}

QLineEdit* DataExchange::ExchangeNumber(int id, long long value, std::optional<long long>& read) {
    if (m_failed)
        return nullptr;
    auto& edit = Find<QLineEdit>(id);
    if (!IsReading()) {
        edit.setText(QString::number(value));
        return nullptr;
    }
    read = ParseDecimal(edit.text());
    return &edit;
}

void DataExchange::Int(int id, int& value) {
    std::optional<long long> number;
    QLineEdit* edit = ExchangeNumber(id, value, number);
    if (!edit)
        return;
    if (!number || *number < INT_MIN || *number > INT_MAX)
        Refuse(*edit, kIntegerMessage);
    else
        value = static_cast<int>(*number);
}

void DataExchange::Int(int id, int& value, int min, int max) {
    std::optional<long long> number;
    QLineEdit* edit = ExchangeNumber(id, value, number);
    if (!edit)
        return;
    if (!number || *number < INT_MIN || *number > INT_MAX)
        Refuse(*edit, kIntegerMessage);
    else if (*number < min || *number > max)
        Refuse(*edit, QString(kRangeMessage).arg(min).arg(max));
    else
        value = static_cast<int>(*number);
}

void DataExchange::Double(int id, double& value, double min, double max) {
    if (m_failed)
        return;
    auto& edit = Find<QLineEdit>(id);
    if (!IsReading()) {
        edit.setText(NumberText(value));
        return;
    }
    const std::optional<double> number = ParseNumber(edit.text());
    if (!number)
        Refuse(edit, kNumberMessage);
    else if (*number < min || *number > max)
        Refuse(edit, QString(kNumberRangeMessage).arg(NumberText(min), NumberText(max)));
    else
        value = *number;
}

void DataExchange::ComboIndex(int id, int& index) {
    if (m_failed)
        return;
    auto& list = Find<QComboBox>(id);
    if (IsReading())
        index = list.currentIndex();
    else
        list.setCurrentIndex(index);
}

void DataExchange::Byte(int id, uint8_t& value, int min, int max) {
    std::optional<long long> number;
    QLineEdit* edit = ExchangeNumber(id, value, number);
    if (!edit)
        return;
    if (!number || *number < 0 || *number > 255)
        Refuse(*edit, kByteMessage);
    else if (*number < min || *number > max)
        Refuse(*edit, QString(kRangeMessage).arg(min).arg(max));
    else
        value = static_cast<uint8_t>(*number);
}

void DataExchange::Check(int id, int& flag) {
    if (m_failed)
        return;
    auto& box = Find<QAbstractButton>(id);
    // Another value shows clear, so a click sets it to 1 as the handlers' toggle does.
    if (IsReading())
        flag = box.isChecked() ? 1 : 0;
    else
        box.setChecked(flag == 1);
}

void DataExchange::Radio(int firstId, int& index) {
    if (m_failed)
        return;
    auto& first = Find<QRadioButton>(firstId);
    QList<QAbstractButton*> buttons = RadioGroup(first);
    buttons.remove(0, buttons.indexOf(&first));
    if (!IsReading()) {
        SelectRadio(buttons, index);
        return;
    }
    index = -1;
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            index = i;
}

void DataExchange::IpAddress(int id, uint32_t& address) {
    if (m_failed)
        return;
    auto& control = Find<IpAddressEdit>(id);
    if (IsReading())
        address = control.GetAddress();
    else
        control.SetAddress(address);
}

bool DataExchangeForm::UpdateData(bool saveAndValidate) {
    DataExchange dx(GetFormWidget(),
                    saveAndValidate ? DataExchange::FromControls : DataExchange::ToControls);
    DoDataExchange(dx);
    return !dx.Failed();
}

void DataExchange::Rows(int id, RowList& rows) {
    if (m_failed)
        return;
    auto& edit = Find<RowsEdit>(id);
    if (!IsReading()) {
        RowsEdit::Cells cells;
        for (size_t row = 0; row < rows.GetCount(); ++row)
            cells.push_back(RowTexts(rows, row));
        edit.SetNewRow(DefaultRowTexts(rows));
        edit.SetCells(cells);
        return;
    }
    const RowsEdit::Cells cells = edit.GetCells();
    rows.Resize(0);
    rows.Resize(cells.size());
    for (size_t row = 0; row < cells.size(); ++row) {
        size_t column = 0;
        try {
            SetRowTexts(rows, row, cells[row], column);
        } catch (const TextFormError& e) {
            const QStringList captions = edit.GetColumns();
            const auto at = static_cast<qsizetype>(column);
            Refuse(edit, QString(kRowMessage)
                             .arg(row + 1)
                             .arg(at < captions.size() ? captions[at] : QString())
                             .arg(QString::fromUtf8(e.what())));
            edit.FocusCell(static_cast<int>(row), static_cast<int>(column));
            return;
        }
    }
}
