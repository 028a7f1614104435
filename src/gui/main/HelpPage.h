#pragma once
// Where the help page shipped with the program lies: installed beside it
// (share/cindral/ next to the bin folder), or in the source tree's docs/ when
// the program runs from a build folder. The page in the window's language
// (help.de.html, help.pt_BR.html ...) where there is one, else help.html.
#include <QString>

QString HelpPagePath(const QString& language);
