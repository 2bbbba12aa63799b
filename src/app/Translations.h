// The texts in the desktop's language: the program's own catalogue and Qt's (standard
// buttons, file dialogs), chosen from QLocale::system().uiLanguages().
#pragma once

// Installs both catalogues for the first of the desktop's languages that the program has one
// for and sets the program's language (data/Language.h). Under English nothing is loaded.
// Call once the application object exists.
void InstallTranslations();
