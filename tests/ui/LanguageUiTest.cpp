// The program's texts and Qt's own in the desktop's language, as the program puts them in place
// at start (InstallTranslations). Run once per language by CTest, with the desktop's LANGUAGE and
// LANG set and the language the program must choose in TASKWICK_TEST_LANGUAGE.
#include "HermeticEnvironment.h"
#include "app/Translations.h"
#include "data/Language.h"
#include "data/Translation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString Expected()
{
    return qEnvironmentVariable("TASKWICK_TEST_LANGUAGE");
}

// A text of the program and a standard button of Qt, in each language the test runs in.
struct TLanguageTexts
{
    const char* Category; // the grid's "Catetory" column
    const char* Cancel;   // QDialogButtonBox::Cancel
};

TLanguageTexts TextsOf(const QString& language)
{
    if (language == QLatin1String("de"))
        return {"Kategorie", "&Abbrechen"};
    if (language == QLatin1String("fr"))
        return {"Catégorie", "&Annuler"};
    return {"Catetory", "&Cancel"};
}

TEST(LanguageUiTest, TheProgramSpeaksTheDesktopsLanguage)
{
    EXPECT_EQ(ProgramLanguage(), Expected());
    // Under English the source text, misspelling and all.
    EXPECT_EQ(Taskwick::tr("Catetory"), QString::fromUtf8(TextsOf(Expected()).Category));
}

TEST(LanguageUiTest, QtsOwnButtonsSpeakItToo)
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    const QString cancel = box.button(QDialogButtonBox::Cancel)->text();
    // Qt's catalogue may or may not give the button a mnemonic; the words are what counts.
    EXPECT_EQ(QString(cancel).remove(u'&'), QString::fromUtf8(TextsOf(Expected()).Cancel).remove(u'&'));
}

TEST(LanguageUiTest, EveryCatalogueIsBuiltIn)
{
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("taskwick_*.qm")});
    EXPECT_EQ(files.size(), 10) << files.join(u' ').toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    MakeEnvironmentHermetic();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InstallTranslations();
    return RUN_ALL_TESTS();
}
