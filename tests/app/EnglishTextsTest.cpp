// Every window and dialog in English: no text is still Japanese and none is
// cut off by the control that shows it (the forms have fixed sizes made for
// the Japanese texts).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

#include "AppTestSupport.h"
#include "EveryDialog.h"
#include "HelpWindow.h"
#include "ModalScript.h"
#include "Translation.h"
#include "resource.h"

namespace {

// Kana, CJK ideographs and full-width forms: what English never holds.
bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) ||
            (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    return false;
}

QString WithoutMnemonic(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The width a button's caption needs against the width its style leaves it.
bool ButtonCutOff(const QAbstractButton& button) {
    if (button.text().isEmpty())
        return false;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button) != nullptr)
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button) != nullptr)
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QPushButton*>(&button) == nullptr)
        return false;  // tool buttons show icons
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    return button.fontMetrics().horizontalAdvance(WithoutMnemonic(button.text())) > room.width();
}

bool LabelCutOff(const QLabel& label) {
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return false;
    const QRect room = label.contentsRect();
    if (label.wordWrap())
        return label.heightForWidth(room.width()) > room.height();
    const QString text = label.textFormat() == Qt::RichText || Qt::mightBeRichText(label.text())
                             ? QString()
                             : WithoutMnemonic(label.text());
    return !text.isEmpty() && label.fontMetrics().horizontalAdvance(text) > room.width();
}

// Collects what window shows that is still Japanese or cut off.
class TextAudit {
public:
    void Window(QWidget& window) {
        Text(window.windowTitle(), "title");
        for (QWidget* widget : window.findChildren<QWidget*>())
            Widget(*widget, window);
        Widget(window, window);
    }

    QStringList faults;

private:
    void Text(const QString& text, const QString& where) {
        if (HasJapanese(text))
            faults.append(where + ": still Japanese: " + text);
    }

    void Widget(QWidget& widget, QWidget& window) {
        const QString name = widget.objectName().isEmpty()
                                 ? QString::fromLatin1(widget.metaObject()->className())
                                 : widget.objectName();
        Text(widget.toolTip(), name + " tooltip");
        Text(widget.whatsThis(), name + " What's This");
        Text(widget.statusTip(), name + " status tip");
        for (const QAction* action : widget.actions()) {
            // Each language is named in itself in the language menu.
            if (action->text() == QStringLiteral("日本語"))
                continue;
            Text(action->text(), name + " action");
            Text(action->toolTip(), name + " action tooltip");
            Text(action->whatsThis(), name + " action What's This");
        }
        const bool shown = widget.isVisibleTo(&window);
        // A layout that needs more room than its fixed-size window gives it
        // squeezes what it holds.
        if (shown && widget.layout() != nullptr) {
            const QSize needed = widget.layout()->minimumSize();
            if (needed.width() > widget.width() || needed.height() > widget.height())
                faults.append(name + ": crowded: needs " + QString::number(needed.width()) + "x" +
                              QString::number(needed.height()));
        }
        if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            Text(button->text(), name);
            if (shown && ButtonCutOff(*button))
                faults.append(name + ": cut off: " + button->text());
        } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
            Text(label->text(), name);
            if (shown && LabelCutOff(*label))
                faults.append(name + ": cut off: " + label->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
            Text(group->title(), name);
            const int room = group->width() - 2 * group->fontMetrics().averageCharWidth();
            if (shown &&
                group->fontMetrics().horizontalAdvance(WithoutMnemonic(group->title())) > room)
                faults.append(name + ": cut off: " + group->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                Text(tabs->tabText(i), name + " tab");
        } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
            for (int i = 0; i < combo->count(); ++i)
                Text(combo->itemText(i), name + " item");
        } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
            Text(edit->placeholderText(), name + " placeholder");
        } else if (auto* browser = qobject_cast<QTextBrowser*>(&widget)) {
            Text(browser->toPlainText(), name + " page");
        } else if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
            const QAbstractItemModel* model = view->model();
            for (int i = 0; model != nullptr && i < model->columnCount(); ++i)
                Text(model->headerData(i, Qt::Horizontal).toString(), name + " heading");
        } else if (auto* menu = qobject_cast<QMenu*>(&widget)) {
            Text(menu->title(), name + " menu");
        }
    }
};

class EnglishTexts : public ::testing::Test {
protected:
    EnglishTexts() { m_english.InstallInto(*qApp); }
    ~EnglishTexts() override { QLocale::setDefault(m_locale); }

    // Audits window and reports every fault at once, so one run lists them all.
    static void Audit(QWidget& window) {
        TextAudit audit;
        audit.Window(window);
        EXPECT_TRUE(audit.faults.isEmpty()) << audit.faults.join("\n").toStdString();
    }

private:
    QLocale m_locale;
    Translation m_english{Language::English};
};

TEST_F(EnglishTexts, EveryWindowAndDialogSpeaksEnglishInFull) {
    MainWindowFixture main;
    const EveryDialog dialogs(main);
    for (const auto& dialog : dialogs.Dialogs()) {
        SCOPED_TRACE(dialog.name);
        const std::unique_ptr<QWidget> shown = dialog.make();
        shown->show();
        Audit(*shown);
    }
    {
        SCOPED_TRACE("help");
        HelpWindow help;
        help.Open({});
        help.show();
        Audit(help);
    }
    {
        SCOPED_TRACE("main window");
        Audit(main.Frame());
    }
    InNextModal<QDialog>([](QDialog& sheet) {
        auto* tabs = sheet.findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            SCOPED_TRACE(tabs->tabText(i).toStdString());
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            Audit(sheet);
            // A page's own tabs show each of theirs in turn.
            for (QTabWidget* inner : tabs->widget(i)->findChildren<QTabWidget*>()) {
                for (int j = 1; j < inner->count(); ++j) {
                    SCOPED_TRACE(inner->tabText(j).toStdString());
                    inner->setCurrentIndex(j);
                    QApplication::processEvents();
                    Audit(sheet);
                }
                inner->setCurrentIndex(0);
            }
        }
        sheet.reject();
    });
    main.Trigger(ID_FRAME_DEFINITION);
}

}  // namespace
