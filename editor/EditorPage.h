#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <span>

#include "PropertyPage.h"

// What every header page does besides its bindings: enabling controls by
// number, the check boxes whose click writes a record's flag at once,
// handlers on clicks and the ranges of spin buttons.
class EditorPage : public PropertyPage {
public:
    EditorPage(const QString& caption, const QString& helpTopic)
        : PropertyPage(caption), m_helpTopic(helpTopic) {}

    QString GetHelpTopic() const override { return m_helpTopic; }

protected:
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
};

// A page that edits one record; the record outlives the page's widgets.
template <class Record>
class RecordPage : public EditorPage {
protected:
    RecordPage(Record& record, const QString& caption, const QString& helpTopic)
        : EditorPage(caption, helpTopic), m_record(record) {}

    Record& m_record;
};
