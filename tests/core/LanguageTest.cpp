// The program's language from the desktop's list of languages: the first one it has a catalogue
// for, English when an English locale comes first or none is served.
#include "data/Language.h"

#include <gtest/gtest.h>

namespace {

// The catalogues the tests treat as shipped, spelt as catalogue names with an underscore
// ("pt_BR"), while desktop codes use a hyphen ("pt-BR"); the expected result is always this
// spelling, or "en", which is not listed yet is what every unmatched case expects.
const QStringList kShipped = {QStringLiteral("de"),   QStringLiteral("fr"),    QStringLiteral("es"),
                              QStringLiteral("it"),   QStringLiteral("pt_BR"), QStringLiteral("nl"),
                              QStringLiteral("pl"),   QStringLiteral("ru"),    QStringLiteral("ja"),
                              QStringLiteral("zh_CN")};

struct LanguageCase
{
    // Becomes the suffix of the generated test name, so it must be a unique identifier with no
    // blanks.
    const char* Name;
    const char* Desktop; // the desktop's languages, best first, separated by ':'
    // The expected result, taken as a catalogue name from kShipped or "en".
    const char* Chosen;
};

class ChooseLanguageTest : public testing::TestWithParam<LanguageCase>
{
};

TEST_P(ChooseLanguageTest, TakesTheFirstLanguageItHasACatalogueFor)
{
    const LanguageCase& c = GetParam();
    // Qt::SkipEmptyParts turns the empty row into an empty list rather than a list holding one
    // empty code, and "de-DE:de" becomes {"de-DE", "de"}, best first.
    const QStringList desktop = QString::fromLatin1(c.Desktop).split(u':', Qt::SkipEmptyParts);
    EXPECT_EQ(ChooseLanguage(desktop, kShipped), QString::fromLatin1(c.Chosen));
}

// The rows expect a region to fall back to its language (de-AT gives de), pt-PT and zh-SG to be
// read by the one catalogue of their language, zh-TW not to be, unserved codes to be passed over
// for a later served one, and an English code ahead of German to win even though English has no
// entry in kShipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseLanguageTest,
    testing::Values(LanguageCase{"German", "de-DE:de", "de"}, LanguageCase{"GermanOfAustria", "de-AT", "de"},
                    LanguageCase{"EnglishFirstWins", "en-US:de-DE", "en"},
                    LanguageCase{"EnglishAfterGerman", "de-DE:en-US", "de"},
                    LanguageCase{"FrenchOfCanada", "fr-CA", "fr"},
                    LanguageCase{"BrazilianPortuguese", "pt-BR", "pt_BR"},
                    LanguageCase{"PortugueseOfPortugalReadsTheBrazilianOne", "pt-PT", "pt_BR"},
                    LanguageCase{"SimplifiedChinese", "zh-Hans-CN", "zh_CN"},
                    LanguageCase{"ChineseOfSingaporeIsSimplified", "zh-SG", "zh_CN"},
                    LanguageCase{"TraditionalChineseIsNotServedBySimplified", "zh-TW", "en"},
                    LanguageCase{"TraditionalChineseThenJapanese", "zh-Hant-TW:ja-JP", "ja"},
                    LanguageCase{"UnservedLanguageThenSpanish", "sv-SE:es-ES", "es"},
                    LanguageCase{"UnservedLanguageAlone", "nb-NO", "en"}, LanguageCase{"CLocale", "C", "en"},
                    LanguageCase{"NoLanguage", "", "en"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.Name); });

// ProgramLanguage keeps state for the whole test binary, so the first expectation holds only if
// nothing in this process has set a language before; setting an empty QString at the end is
// expected to read back as "en".
TEST(ProgramLanguageTest, IsEnglishUntilSetAndEnglishForAnEmptyCode)
{
    EXPECT_EQ(ProgramLanguage(), QStringLiteral("en"));
    SetProgramLanguage(QStringLiteral("de"));
    EXPECT_EQ(ProgramLanguage(), QStringLiteral("de"));
    SetProgramLanguage(QString());
    EXPECT_EQ(ProgramLanguage(), QStringLiteral("en"));
}

} // namespace
