#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

#include "PropertyPage.h"

// Builds a page's widgets from its Designer form: SetupForm<Ui::PageIP>.
using FormSetup = void (*)(QWidget& page);
template <class Form>
void SetupForm(QWidget& page) {
    Form().setupUi(&page);
}

// What every header page does besides its bindings: its form, enabling
// controls by number, the check boxes whose click writes a record's flag at
// once, handlers on clicks and the ranges of spin buttons.
class EditorPage : public PropertyPage {
public:
    EditorPage(const QString& caption, QString helpTopic, FormSetup setupForm)
        : PropertyPage(caption), m_helpTopic(std::move(helpTopic)), m_setupForm(setupForm) {}

    QString GetHelpTopic() const override { return m_helpTopic; }

protected:
    void SetupUi(QWidget& page) override { m_setupForm(page); }

    void Enable(std::span<const int> ids, bool enabled) const;
    void Enable(std::initializer_list<int> ids, bool enabled) const {
        Enable(std::span(ids.begin(), ids.size()), enabled);
    }
    // The edit beside a "自動" check box takes typing only while its flag is 0.
    void EnableUnlessAuto(int editId, int autoFlag) const { Enable({editId}, autoFlag == 0); }
    // A click on a flag's check box: 1 becomes 0, any other value 1. Returns the new value.
    static int ToggleFlag(int& flag) { return flag = flag == 1 ? 0 : 1; }
    // A click on a "自動" check box: the flag toggles and its edit follows it.
    void ToggleAuto(int& autoFlag, int editId) const {
        EnableUnlessAuto(editId, ToggleFlag(autoFlag));
    }
    // Calls handler on each click of the button numbered id, by mouse or key.
    void OnClick(int id, std::function<void()> handler) const;
    void SetRange(int spinId, int lower, int upper) const;

private:
    QString m_helpTopic;
    FormSetup m_setupForm;
};

// A page that edits one record; the record outlives the page's widgets.
template <class Record>
class RecordPage : public EditorPage {
protected:
    RecordPage(Record& record, const QString& caption, const QString& helpTopic,
               FormSetup setupForm)
        : EditorPage(caption, helpTopic, setupForm), m_record(record) {}

    Record& m_record;
};
