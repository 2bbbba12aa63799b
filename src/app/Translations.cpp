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
    const QString code = ChooseLanguage(desktop, BuiltInLanguages());
    SetProgramLanguage(code);
    if (code == QLatin1String("en"))
        return;
    auto* own = new QTranslator(QCoreApplication::instance());
    Install(own, own->load(kPrefix + code, kFolder));
    // Qt's own catalogue of the language (qtbase_de.qm), where the system has it.
    auto* qt = new QTranslator(QCoreApplication::instance());
    Install(qt, qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}
