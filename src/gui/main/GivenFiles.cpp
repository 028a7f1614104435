/*
 * Checks each given path with QFileInfo and with the owner-write test of AccessFlags. It splits
 * the paths into absolute paths that can be used and "path: reason" lines, keeping the given order
 * in both.
 */
#include "main/GivenFiles.h"

#include "main/FileAccess.h"
#include "main/MainTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace MainTexts;

namespace {

// Why a path cannot be chosen, or an empty text when it can.
QString Problem(const QFileInfo& info)
{
    // The folder test comes first, so a folder is never reported as missing or as not a file.
    if (info.isDir()) return LeftOutFolder;
    if (!info.exists()) return LeftOutMissing;
    if (!info.isFile()) return LeftOutNotFile;
    // AccessFlags takes the path as the file system's local bytes.
    const int flags = AccessFlags(QFile::encodeName(info.absoluteFilePath()).toStdString());
    if (!(flags & afWritable)) return LeftOutReadOnly;
    return {};
}

} // namespace

GivenFiles GivenFiles::Sort(const QStringList& paths)
{
    GivenFiles sorted;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (const QString problem = Problem(info); !problem.isEmpty())
            sorted.leftOut << QDir::toNativeSeparators(path) + ": " + problem;
        else
            sorted.usable << info.absoluteFilePath();
    }
    return sorted;
}
