#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "PropertyPage.h"

// Builds a page's widgets from its Designer form: SetupForm<Ui::PageIP>.
using FormSetup = void (*)(QWidget& page);
template <class Form>
void SetupForm(QWidget& page) {
    Form().setupUi(&page);
}

// A value the record can compute: its "自動" check box, the edit it governs
// and the record's flag.
struct AutoValue {
    int box;
    int edit;
    int* flag;
};

// What every header page does besides its bindings: its form, its automatic
// values, enabling controls by number, handlers on clicks and the ranges of
// spin buttons.
class EditorPage : public PropertyPage {
public:
    EditorPage(const QString& caption, QString helpTopic, FormSetup setupForm,
               std::initializer_list<AutoValue> autoValues = {})
        : PropertyPage(caption),
          m_helpTopic(std::move(helpTopic)),
          m_setupForm(setupForm),
          m_autoValues(autoValues) {}

    QString GetHelpTopic() const override { return m_helpTopic; }

protected:
    void SetupUi(QWidget& page) override { m_setupForm(page); }
    // Fills the controls; each automatic value's edit takes typing only while
    // its flag is 0, and a click on its box toggles the flag at once.
    void OnInitDialog() override;

    void Enable(std::span<const int> ids, bool enabled) const;
    void Enable(std::initializer_list<int> ids, bool enabled) const {
        Enable(std::span(ids.begin(), ids.size()), enabled);
    }
    // A click on a flag's check box: 1 becomes 0, any other value 1. Returns the new value.
    static int ToggleFlag(int& flag) { return flag = flag == 1 ? 0 : 1; }
    // Calls handler on each click of the button numbered id, by mouse or key.
    void OnClick(int id, std::function<void()> handler) const;
    void SetRange(int spinId, int lower, int upper) const;
    // The octet edits numbered row, left to right, become one address: a
    // whole address pasted into any of them fills them all.
    void JoinOctets(std::span<const int> row) const;

private:
    void OnAuto(const AutoValue& value) const;

    QString m_helpTopic;
    FormSetup m_setupForm;
    std::vector<AutoValue> m_autoValues;
};

// A page that edits one record; the record outlives the page's widgets.
template <class Record>
class RecordPage : public EditorPage {
protected:
    RecordPage(Record& record, const QString& caption, const QString& helpTopic,
               FormSetup setupForm, std::initializer_list<AutoValue> autoValues = {})
        : EditorPage(caption, helpTopic, setupForm, autoValues), m_record(record) {}

    Record& m_record;
};
