#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The manual: HTML pages bundled as Qt resources under ":/help/", with the
// contents in index.html.

// Opens the help window at topic, a page under ":/help/" with an optional
// "#anchor" ("headers.html#ip"), or at the contents when topic is empty or
// names no page. Usable while a modal dialog is open.
void ShowHelp(const QString& topic = {});

// The window ShowHelp opens: a browser with back, forward and contents.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The open help window, or nullptr.
    static HelpWindow* GetCurrent();

    explicit HelpWindow(QWidget* parent = nullptr);

    void Open(const QString& topic);
    QTextBrowser& GetBrowser() { return *m_browser; }

private:
    QTextBrowser* m_browser;
};
