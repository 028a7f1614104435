#pragma once
// The window's language: the first of the user's languages (LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG) that the program is translated to, else English.
// With the program's translation come Qt's own (standard buttons, file
// dialogs) when the system has them; with English, neither.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

class ProgramTranslations
{
public:
    // Installs the translations into the running application; an English
    // user (or an untranslated language) keeps the source texts.
    explicit ProgramTranslations(const QLocale& locale = QLocale::system());
    ~ProgramTranslations();
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;

    // "de", "pt_BR" ..., or empty for English.
    QString Language() const { return language_; }

    // The language among `available` (names like "de", "pt_BR") that the first
    // fitting entry of `uiLanguages` (names like "de-DE", "pt-BR", "en") asks
    // for: the same language and country, else the same language. Empty when
    // English comes first or nothing fits.
    static QString Choose(const QStringList& uiLanguages, const QStringList& available);
    // The languages the program carries a translation for.
    static QStringList Available();

private:
    QString language_;
    QTranslator program_;
    QTranslator qt_;
    bool programInstalled_ = false;
    bool qtInstalled_ = false;
};

// The language the window was started in ("" for English), for the help page.
QString ProgramLanguage();
