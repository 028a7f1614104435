#pragma once
// Where the help page shipped with the program lies: installed beside it
// (share/cindral/help.html next to the bin folder), or in the source tree's docs/
// when the program runs from a build folder.
#include <QString>

QString HelpPagePath();
