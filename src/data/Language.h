// The language the program speaks: the first of the desktop's languages that it has a
// translation for, English when none. Chosen once at start; quick add reads its words in it.
#pragma once

#include <QString>
#include <QStringList>

// The code of the program's language as its catalogues name it ("de", "pt_BR", "zh_CN"), or
// "en" when it speaks English (its own texts, no catalogue).
QString ProgramLanguage();
void SetProgramLanguage(const QString& code);

// An English locale ("en-US", "en") or the C locale: the program's own texts.
bool IsEnglishOrC(const QString& uiLanguage);

// The catalogue among `available` (codes as above) for the first of `uiLanguages` (the
// desktop's list, best first: "de-DE", "pt-BR", "zh-Hans-CN") that one serves; "en" when an
// English or C locale comes first or none is served. A language is served by its own code, by
// the code with its country ("pt_BR" for "pt-BR"), or by another country's catalogue of the
// same language and script ("pt_BR" for "pt-PT"; "zh_CN" for "zh-SG" but not for "zh-TW").
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available);
