// The module of the commands that lead out of the program: the about box, the home page, an
// e-mail to the maker and the help. Each is declared beside its body, in ui/AboutForm.h.
#pragma once

#include "ui/AboutForm.h"
