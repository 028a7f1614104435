/*
 * Sends every warning, question, text input, file choice and the program's end either to the Qt
 * modal boxes below or to a replacement installed with SetPrompts. Prompts() decides on each call,
 * so an installed replacement takes effect at once, and installing null brings the Qt boxes back.
 * The questions default to No, and the input boxes change the caller's value only when confirmed.
 */
#include "main/UserPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// The real modal boxes; their caption is the program's title.
class QtUserPrompts : public UserPrompts
{
public:
    void Warning(QWidget* parent, const QString& text) override
    {
        QMessageBox::warning(parent, QApplication::applicationName(), text);
    }
    void CaptionedWarning(QWidget* parent, const QString& caption, const QString& text) override
    {
        QMessageBox::warning(parent, caption, text);
    }
    void Information(QWidget* parent, const QString& text) override
    {
        QMessageBox::information(parent, QApplication::applicationName(), text);
    }
    void CaptionedInformation(QWidget* parent, const QString& caption, const QString& text) override
    {
        QMessageBox::information(parent, caption, text);
    }
    bool Question(QWidget* parent, const QString& text) override
    {
        // No is the default button, so Enter answers No; only an explicit Yes returns true.
        return QMessageBox::question(parent, QApplication::applicationName(), text,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    }
    bool CaptionedQuestion(QWidget* parent, const QString& caption, const QString& text) override
    {
        return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    }
    bool InputText(QWidget* parent, const QString& caption, const QString& prompt, QString& value) override
    {
        bool ok = false;
        // The current value is offered as the starting text; on Cancel, ok stays false and value
        // keeps what the caller passed.
        const QString entered = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, value, &ok);
        if (ok) value = entered;
        return ok;
    }
    bool InputSecret(QWidget* parent, const QString& caption, const QString& prompt, QString& value) override
    {
        bool ok = false;
        // Password echo mode hides what is typed.
        const QString entered = QInputDialog::getText(parent, caption, prompt, QLineEdit::Password, value, &ok);
        if (ok) value = entered;
        return ok;
    }
    QStringList OpenFileNames(QWidget* parent, const QString& caption, const QString& folder) override
    {
        // One filter for all files; "*.*" would leave out names without a dot here.
        return QFileDialog::getOpenFileNames(parent, caption, folder, QCoreApplication::translate("UserPrompts", "All Files (*)"));
    }
    // Ends the event loop; main then returns its status.
    void Quit() override { QApplication::quit(); }
};

// Not owned; null means the Qt boxes are used.
UserPrompts* installed = nullptr;

} // namespace

UserPrompts& Prompts()
{
    // Created on the first call and kept until the program ends.
    static QtUserPrompts qtPrompts;
    return installed ? *installed : qtPrompts;
}

void SetPrompts(UserPrompts* prompts)
{
    installed = prompts;
}
