#pragma once
// Files named from outside the window (dropped on it, or given on the command
// line) are taken as they are, not as patterns: each must be an existing
// regular file that may be written over, as the files a Browse command
// chooses. Anything else is left out with its reason.
#include <QString>
#include <QStringList>

struct GivenFiles
{
    QStringList usable;   // full paths, in the order given
    QStringList leftOut;  // "path: reason", in the order given

    static GivenFiles Sort(const QStringList& paths);
};
