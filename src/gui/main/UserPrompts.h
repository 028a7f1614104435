#pragma once
// Every modal question, warning, input prompt, file dialog and the program's
// end go through this one interface, so that tests can answer them without a
// modal loop. The program uses QtUserPrompts; tests install their own.
#include <QString>
#include <QStringList>

class QWidget;

class UserPrompts
{
public:
    virtual ~UserPrompts() = default;
    virtual void Warning(QWidget* parent, const QString& text) = 0;
    // The same warning under a caption of its own (the program's title otherwise).
    virtual void CaptionedWarning(QWidget* parent, const QString& caption, const QString& text)
    {
        (void)caption;
        Warning(parent, text);
    }
    virtual void Information(QWidget* parent, const QString& text) = 0;
    // The same information under a caption of its own (the program's title otherwise).
    virtual void CaptionedInformation(QWidget* parent, const QString& caption, const QString& text)
    {
        (void)caption;
        Information(parent, text);
    }
    // A yes/no question; true for Yes.
    virtual bool Question(QWidget* parent, const QString& text) = 0;
    // The same question under a caption of its own (the program's title otherwise).
    virtual bool CaptionedQuestion(QWidget* parent, const QString& caption, const QString& text)
    {
        (void)caption;
        return Question(parent, text);
    }
    // A one-line input box; returns false when cancelled.
    virtual bool InputText(QWidget* parent, const QString& caption, const QString& prompt, QString& value) = 0;
    // The same input box with the typed text hidden, for a password.
    virtual bool InputSecret(QWidget* parent, const QString& caption, const QString& prompt, QString& value)
    {
        return InputText(parent, caption, prompt, value);
    }
    // The system file-open dialog with multiple selection; empty when cancelled.
    virtual QStringList OpenFileNames(QWidget* parent, const QString& caption, const QString& folder) = 0;
    // Ends the program (after Quit or Reset All).
    virtual void Quit() = 0;
};

// The prompts in force: the Qt implementation unless a test installed others.
UserPrompts& Prompts();
// Installs prompts (not owned); null puts the Qt implementation back.
void SetPrompts(UserPrompts* prompts);
