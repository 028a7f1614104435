/*
 * Searches three folders relative to the program's own folder, in order, and in each folder tries
 * the language page before help.html; the first existing file wins, returned as its canonical
 * path.
 */
#include "main/HelpPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString HelpPagePath(const QString& language)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString folders[] = {
        programFolder.filePath("../share/cindral"),
        programFolder.filePath("docs"),
        programFolder.filePath("../docs"),
    };
    QStringList names;
    if (!language.isEmpty()) names << QStringLiteral("help.%1.html").arg(language);
    names << QStringLiteral("help.html");
    for (const QString& folder : folders)
        for (const QString& name : names)
            if (const QFileInfo page(QDir(folder).filePath(name)); page.isFile()) return page.canonicalFilePath();
    // If no page is found, gives the install place of help.html,
    // ".../bin/../share/cindral/help.html" cleaned to ".../share/cindral/help.html".
    return QDir::cleanPath(QDir(folders[0]).filePath(names.back()));
}
