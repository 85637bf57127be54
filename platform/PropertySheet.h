#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <vector>

class PropertyPage;
class QTabWidget;
class QWidget;

// A modal dialog of tabs, one per page, with OK, Cancel and Help.
// Each showing opens on the first tab. A page is created and filled the first
// time its tab is chosen in a showing and refilled each time it is chosen
// again. Leaving a tab reads the page and is refused at the first bad value.
// OK reads the current page, then asks every page created in this showing to
// confirm (OnApply); a refusal keeps the sheet open on the page that refused
// (a page that reports why shows itself first, ShowPage). Cancel, Esc and the
// close box close at once and undo nothing. Help opens the current page's
// topic; Shift+F1 enters What's This mode.
class PropertySheet {
public:
    explicit PropertySheet(QWidget* parent = nullptr) : m_parent(parent) {}

    void AddPage(PropertyPage& page);
    void SetTitle(const QString& title) { m_title = title; }

    // QDialog::Accepted after OK, QDialog::Rejected otherwise.
    int DoModal();

    // While showing: the dialog (its buttons are numbered IDOK, IDCANCEL and
    // IDHELP), the current tab, and a change of tab by the rules above.
    QDialog* GetWindow() const { return m_dialog; }
    int GetActiveIndex() const;
    bool SetActivePage(int index);

private:
    friend class PropertySheetDialog;
    friend class PropertyPage;
    void Activate(int index);
    // Makes page current, without reading the page that was.
    void Show(const PropertyPage& page);
    bool Confirm();
    void Help() const;

    QWidget* m_parent;
    QString m_title;
    std::vector<PropertyPage*> m_pages;
    QPointer<QDialog> m_dialog;
    QTabWidget* m_tabs = nullptr;
};
