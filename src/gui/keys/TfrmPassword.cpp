/*
 * Builds the start-up password dialog: one hidden field of at most kLongestKey characters and an
 * OK button. Each showing starts with an empty, focused field. OK converts the text with
 * SecretFromField, and on an unusable character it warns with that position and keeps the dialog
 * open. Otherwise the padded password goes to the key store and the dialog is accepted. done
 * clears the field whether the dialog is accepted or rejected.
 */
#include "keys/TfrmPassword.h"

#include "engine/LongestKey.h"
#include "keys/KeyStore.h"
#include "keys/KeyTextConversion.h"
#include "main/ProgramIcons.h"
#include "main/UserPrompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmPassword::TfrmPassword(KeyStore& keyStore, QWidget* parent)
    : QDialog(parent), keyStore_(keyStore)
{
    setObjectName("frmPassword");
    setWindowTitle(tr("Password"));
    setWindowIcon(ProgramIcons::Key());
    // Custom hints replace the defaults, so the frame has a title and a close button but no
    // minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* label1 = new QLabel(tr("Please enter the correct password to decrypt the key/nickname-pairs."), this);
    label1->setObjectName("Label1");
    auto* label2 = new QLabel(tr("If wrong, the nicknames are replaced by nonsense texts; if so, exit the"), this);
    label2->setObjectName("Label2");
    auto* label3 = new QLabel(tr("program, restart it, and enter the correct password."), this);
    label3->setObjectName("Label3");

    edtPassword = new QLineEdit(this);
    edtPassword->setObjectName("edtPassword");
    // No label is a buddy of the field, so screen readers announce it by the window title.
    edtPassword->setAccessibleName(windowTitle());
    edtPassword->setEchoMode(QLineEdit::Password);
    // A password is used as a key; a longer one could not be.
    edtPassword->setMaxLength(static_cast<int>(kLongestKey));
    // Every typed character shows as an asterisk.
    edtPassword->setStyleSheet("lineedit-password-character: 42");

    btnPassword = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    btnPassword->setObjectName("btnPassword");
    // As the default button, OK answers Enter typed in the password field.
    btnPassword->setDefault(true);
    btnPassword->setAutoDefault(true);
    btnPassword->setFixedSize(75, 25);
    connect(btnPassword, &QPushButton::clicked, this, &TfrmPassword::btnPasswordClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 12);
    layout->setSpacing(2);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addWidget(label3);
    layout->addSpacing(8);
    layout->addWidget(edtPassword);
    layout->addSpacing(10);
    layout->addWidget(btnPassword, 0, Qt::AlignHCenter);
    // A fixed size constraint keeps the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(edtPassword, btnPassword);
}

void TfrmPassword::showEvent(QShowEvent* event)
{
    // The field is cleared and focused on every showing, so the user can type at once into an
    // empty field.
    edtPassword->clear();
    edtPassword->setFocus();
    QDialog::showEvent(event);
}

void TfrmPassword::btnPasswordClick()
{
    qsizetype position = 0;
    // position is filled in only for a failed conversion and is what the warning reports.
    std::optional<SecretString> password = SecretFromField(edtPassword->text(), position);
    if (!password) {
        Prompts().Warning(this, PasswordCharacterWarning(position));
        return;
    }
    // The store is given the padded form. Nothing here can tell a wrong password from a right one.
    keyStore_.SetEnteredPassword(KeyStore::PadPassword(*password));
    accept();
}

void TfrmPassword::done(int result)
{
    // The typed secret does not stay behind in the hidden dialog.
    edtPassword->clear();
    QDialog::done(result);
}
