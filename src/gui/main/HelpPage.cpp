#include "main/HelpPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString HelpPagePath()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        programFolder.filePath("../share/cindral/help.html"),
        programFolder.filePath("docs/help.html"),
        programFolder.filePath("../docs/help.html"),
    };
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile()) return QFileInfo(candidate).canonicalFilePath();
    return QDir::cleanPath(candidates[0]);
}
