#include "app/Translations.h"

#include "data/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The catalogues built into the program (cmake/TaskwickTranslations.cmake).
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("taskwick_");

QStringList BuiltInLanguages()
{
    QStringList codes;
    for (const QString& file : QDir(kFolder).entryList({kPrefix + QLatin1String("*.qm")}, QDir::Files))
        codes.append(file.mid(kPrefix.size()).chopped(3));
    return codes;
}

void Install(QTranslator* translator, bool loaded)
{
    if (!loaded || !QCoreApplication::installTranslator(translator))
        delete translator;
}

} // namespace

void InstallTranslations()
{
    const QStringList desktop = QLocale::system().uiLanguages();
    // English first is the program's own texts: nothing is looked up or read, neither the
    // program's catalogues nor Qt's.
    if (desktop.isEmpty() || IsEnglishOrC(desktop.front())) {
        SetProgramLanguage(QStringLiteral("en"));
        return;
    }
    // A catalogue not yet translated holds nothing: the next language of the desktop's list is
    // taken, as if the program had none.
    QStringList available = BuiltInLanguages();
    QString code;
    auto* own = new QTranslator(QCoreApplication::instance());
    for (;;) {
        code = ChooseLanguage(desktop, available);
        if (code == QLatin1String("en") || (own->load(kPrefix + code, kFolder) && !own->isEmpty()))
            break;
        available.removeAll(code);
    }
    SetProgramLanguage(code);
    if (code == QLatin1String("en")) {
        delete own;
        return;
    }
    Install(own, true);
    // Qt's own catalogue of the language (qtbase_de.qm), where the system has it.
    auto* qt = new QTranslator(QCoreApplication::instance());
    Install(qt, qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}
