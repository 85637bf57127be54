#include "HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "Application.h"

namespace {

const QUrl kContents("qrc:/help/index.html");

QPointer<HelpWindow> s_current;

QToolButton* MakeButton(QStyle::StandardPixmap icon, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

void ShowHelp(const QString& topic) {
    // A modal dialog blocks every window but its own children, so the help
    // window belongs to the dialog that asks for it, or to no window.
    QWidget* owner = QApplication::activeModalWidget();
    if (s_current && s_current->parentWidget() != owner)
        delete s_current;
    if (!s_current) {
        s_current = new HelpWindow(owner);
        s_current->setAttribute(Qt::WA_DeleteOnClose);
        // Closing the main window ends the application, help or no help.
        s_current->setAttribute(Qt::WA_QuitOnClose, false);
    }
    s_current->Open(topic);
    s_current->show();
    s_current->raise();
    s_current->activateWindow();
}

HelpWindow* HelpWindow::GetCurrent() {
    return s_current;
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)) {
    m_browser->setOpenExternalLinks(true);
    QToolButton* back = MakeButton(QStyle::SP_ArrowBack, tr("戻る"), this);
    QToolButton* forward = MakeButton(QStyle::SP_ArrowForward, tr("進む"), this);
    QToolButton* contents = MakeButton(QStyle::SP_DirHomeIcon, tr("目次"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contents, &QToolButton::clicked, this, [this] { Open({}); });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QString(kApplicationName) : title);
    });

    auto* tools = new QHBoxLayout;
    tools->addWidget(back);
    tools->addWidget(forward);
    tools->addWidget(contents);
    tools->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_browser);
    resize(720, 540);
}

void HelpWindow::Open(const QString& topic) {
    const QUrl url = kContents.resolved(QUrl(topic));
    m_browser->setSource(QFile::exists(':' + url.path()) ? url : kContents);
}
