#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "Controls.h"
#include "DataExchange.h"

class PropertySheet;

// One tab of a PropertySheet. The page object outlives the sheet's windows:
// its widget exists only from the first time its tab is chosen in a showing
// until the showing ends. A subclass builds the widget from its .ui file in
// SetupUi (m_ui.setupUi(&page)) and lists its bindings in DoDataExchange.
class PropertyPage : public DataExchangeForm {
public:
    explicit PropertyPage(const QString& caption) : m_caption(caption) {}

    // The tab's text.
    const QString& GetCaption() const { return m_caption; }
    // The page's widget, or nullptr while it is not created in this showing.
    QWidget* GetWidget() const { return m_widget; }
    // A control of the created page by its number.
    template <class Control = QWidget>
    Control* GetControl(int id) const {
        return FindControl<Control>(*m_widget, id);
    }
    // What the Help button opens (ShowHelp); empty for the contents.
    virtual QString GetHelpTopic() const { return {}; }

    // Makes this page the current tab of the showing sheet, so that what it
    // reports next is seen beside its controls.
    void ShowPage() const;

    // The confirmation of a page created in this showing when the sheet is
    // closed with OK; false keeps the sheet open on this page.
    virtual bool OnApply() { return true; }

protected:
    virtual void SetupUi(QWidget& page) = 0;
    // Once per showing, right after SetupUi: fills the controls. Pages that
    // add ranges or enabling call this first.
    virtual void OnInitDialog() { UpdateData(false); }

    QWidget& GetFormWidget() override { return *m_widget; }

private:
    friend class PropertySheet;
    void Create(QWidget& page);

    QString m_caption;
    QPointer<QWidget> m_widget;
    PropertySheet* m_sheet = nullptr;
};
