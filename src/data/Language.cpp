/*
 * Keeps the program's language code in a function-local static that is "en" until set, and picks a
 * catalogue from the desktop's ordered language list. Each desktop language is tried in turn:
 * English or C ends the search with "en"; otherwise it tries the code with territory, then the
 * bare code, then any catalogue of the same language and script.
 */
#include "data/Language.h"

#include <QLocale>

namespace {

QString& Current()
{
    static QString code = QStringLiteral("en");
    return code;
}

QString LanguageCode(const QLocale& locale)
{
    return QLocale::languageToCode(locale.language());
}

} // namespace

QString ProgramLanguage()
{
    return Current();
}

void SetProgramLanguage(const QString& code)
{
    // An empty code falls back to "en".
    Current() = code.isEmpty() ? QStringLiteral("en") : code;
}

bool IsEnglishOrC(const QString& uiLanguage)
{
    const QLocale::Language language = QLocale(uiLanguage).language();
    return language == QLocale::C || language == QLocale::English;
}

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available)
{
    for (const QString& name : uiLanguages) {
        if (IsEnglishOrC(name))
            return QStringLiteral("en");
        const QLocale locale(name);
        // Names Qt cannot read give AnyLanguage and are skipped.
        if (locale.language() == QLocale::AnyLanguage)
            continue;
        const QString language = LanguageCode(locale);
        // For example, "pt-BR" gives "pt" + "_" + "BR" = "pt_BR", the form the catalogues use.
        const QString withCountry = language + u'_' + QLocale::territoryToCode(locale.territory());
        if (available.contains(withCountry))
            return withCountry;
        if (available.contains(language))
            return language;
        for (const QString& code : available) {
            const QLocale other(code);
            // Comparing scripts keeps a Simplified catalogue from serving a Traditional locale.
            if (other.language() == locale.language() && other.script() == locale.script())
                return code;
        }
    }
    return QStringLiteral("en");
}
