// The about box and the commands that lead out of the program (ui/AboutForm.cpp).
#pragma once

#include <QString>

// The help's entry point: "Help.chm" beside the executable where one is there, else the first
// page of the HTML manual installed with the program (Folders.h: ManualFolder).
inline constexpr char HelpFileName[] = "Help.chm";
inline constexpr char ManualFirstPage[] = "index.html";
QString HelpEntryPoint();

void ShowAboutBox();
void OpenHomePage();
void OpenMail();
// Hands the help's entry point to the desktop's opener.
void OpenHelp();
