/*
 * Picks the window language from the locale's UI languages and the translation files in the
 * resource folder, then loads and installs the program's translation and, where found, Qt's own,
 * for as long as the object lives. Choose works only on the two lists, so it can be called apart
 * from the files. The constructor stores the result in a file-level variable that ProgramLanguage
 * reads and the destructor clears.
 */
#include "translation/ProgramTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const QString kTranslationFolder = QStringLiteral(":/translations");
QString chosenLanguage;

} // namespace

QStringList ProgramTranslations::Available()
{
    QStringList languages;
    const QStringList files = QDir(kTranslationFolder).entryList({QStringLiteral("cindral_*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages << file.mid(int(qstrlen("cindral_")), file.size() - int(qstrlen("cindral_")) - 3);
    return languages;
}

QString ProgramTranslations::Choose(const QStringList& uiLanguages, const QStringList& available)
{
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = wanted.section(QLatin1Char('_'), 0, 0).toLower();
        // English is the program's own language; C and POSIX mean no translation.
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
            return {};
        // "de_DE" and "pt_BR" as they stand; QLocale may add a script ("pt_Latn_BR").
        const QString country = wanted.section(QLatin1Char('_'), -1);
        // For a bare "de", the last section is "de" itself, giving "de_de", which fails and falls
        // through to the plain "de".
        const QString withCountry = language + QLatin1Char('_') + country;
        if (available.contains(withCountry)) return withCountry;
        if (available.contains(language)) return language;
        // As a last resort, any country variant of the language is taken, for example "pt_BR" for
        // "pt-PT"; only when none fits is the next UI language tried.
        for (const QString& offered : available)
            if (offered.section(QLatin1Char('_'), 0, 0) == language) return offered;
    }
    return {};
}

ProgramTranslations::ProgramTranslations(const QLocale& locale)
{
    language_ = Choose(locale.uiLanguages(), Available());
    chosenLanguage = language_;
    if (language_.isEmpty()) return;
    if (program_.load(kTranslationFolder + QStringLiteral("/cindral_") + language_ + QStringLiteral(".qm")))
        programInstalled_ = QCoreApplication::installTranslator(&program_);
    // Qt's own texts, where the system has them (Debian: qt6-translations-l10n).
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Looked up by name in Qt's translation folder; if the file is missing, qt_ is never
    // installed.
    if (qt_.load(QStringLiteral("qtbase_") + language_, qtFolder))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}

ProgramTranslations::~ProgramTranslations()
{
    // Removes the translators in the reverse order of installing them, before the member
    // translators are destroyed.
    if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
    if (programInstalled_) QCoreApplication::removeTranslator(&program_);
    chosenLanguage.clear();
}

QString ProgramLanguage()
{
    return chosenLanguage;
}
