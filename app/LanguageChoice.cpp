#include "LanguageChoice.h"

#include <QActionGroup>
#include <QLocale>
#include <QMenu>

#include "MessageBox.h"
#include "UserSettings.h"

namespace {

constexpr char kLanguageKey[] = "Settings/Language";

}  // namespace

Language StartLanguage(const std::optional<Language>& requested) {
    if (requested)
        return *requested;
    const QString stored = UserSettings().value(QLatin1String(kLanguageKey)).toString();
    return LanguageFromCode(stored.toStdString()).value_or(SystemLanguage());
}

LanguageMenu::LanguageMenu(QMenu* view, QWidget* owner) : QObject(view), m_owner(owner) {
    QMenu* menu = view->addMenu(tr("言語(&L)"));
    auto* group = new QActionGroup(this);
    const Language current =
        QLocale().language() == QLocale::Japanese ? Language::Japanese : Language::English;
    // Each language is named in itself, so a user who cannot read the other finds it.
    for (const auto& [language, name] : {std::pair{Language::Japanese, QStringLiteral("日本語")},
                                         std::pair{Language::English, QStringLiteral("English")}}) {
        QAction* item = menu->addAction(name);
        item->setCheckable(true);
        item->setChecked(language == current);
        item->setActionGroup(group);
        connect(item, &QAction::triggered, this, [this, language = language] { Choose(language); });
    }
}

void LanguageMenu::Choose(Language language) {
    UserSettings().setValue(QLatin1String(kLanguageKey), QLatin1String(LanguageCode(language)));
    MessageBox::Show(m_owner, tr("表示言語は次回の起動から切り替わります。"),
                     MessageBox::Information);
}
