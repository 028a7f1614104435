// The edit commands on the four text fields, the prompts that disappear on
// first entry, the status guidance of focus changes and the key choice.
#include "main/TfrmMain.h"

#include "keys/KeyStore.h"
#include "main/MainTexts.h"
#include "main/PlainTextPane.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace MainTexts;

namespace {

bool HasSelection(QWidget* field)
{
    if (auto* pane = qobject_cast<QPlainTextEdit*>(field)) return pane->textCursor().hasSelection();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit->hasSelectedText();
    return false;
}

// A key that would change the text of a line that takes typing.
bool WouldEdit(const QKeyEvent* key)
{
    const QString text = key->text();
    return (!text.isEmpty() && text.front().isPrint()) || key->key() == Qt::Key_Backspace ||
           key->key() == Qt::Key_Delete || key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut);
}

void SelectAll(QWidget* field)
{
    if (auto* pane = qobject_cast<QPlainTextEdit*>(field)) pane->selectAll();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

} // namespace

QWidget* TfrmMain::FocusedField() const
{
    for (QWidget* field : {static_cast<QWidget*>(memOrig), static_cast<QWidget*>(memCrypt),
                           static_cast<QWidget*>(txtOrigFile), static_cast<QWidget*>(txtCryptFile)})
        if (field->hasFocus()) return field;
    return nullptr;
}

void TfrmMain::UpdateCutCopyFrom(QWidget* field)
{
    SetCutCopyEnabled(HasSelection(field));
}

void TfrmMain::SelectAllInFocused()
{
    if (QWidget* field = FocusedField()) {
        SelectAll(field);
        UpdateCutCopyFrom(field);
    }
}

void TfrmMain::mnuEditCutClick()
{
    QWidget* field = FocusedField();
    if (!field) return;
    // A text cut from the plain pane stays on the clipboard at quit; a cut
    // ciphertext or file name is no secret.
    if (auto* plain = qobject_cast<PlainTextPane*>(field))
        plain->CutToKeep();
    else if (auto* pane = qobject_cast<QPlainTextEdit*>(field))
        pane->cut();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->cut();
    SetCutCopyEnabled(false);
    SetPasteEnabled(true);
}

void TfrmMain::mnuEditCopyClick()
{
    QWidget* field = FocusedField();
    if (!field) return;
    if (auto* pane = qobject_cast<QPlainTextEdit*>(field)) pane->copy();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->copy();
    SetPasteEnabled(true);
}

void TfrmMain::mnuEditPasteClick()
{
    if (busy) return;
    QWidget* field = FocusedField();
    if (auto* pane = qobject_cast<QPlainTextEdit*>(field)) pane->paste();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->paste();
}

void TfrmMain::mnuEditDeleteClick()
{
    // A blank first, so that the change handler sees a change even when the
    // field is already empty, and the window switches to text mode.
    QWidget* field = FocusedField();
    if (field == memOrig || field == memCrypt) {
        auto* pane = static_cast<QPlainTextEdit*>(field);
        SetPaneText(pane, " ");
        SetPaneText(pane, QString());
    } else if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        SetEditText(edit, QString());
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* e)
{
    QWidget* field = nullptr;
    if (watched == memOrig || watched == memOrig->viewport()) field = memOrig;
    else if (watched == memCrypt || watched == memCrypt->viewport()) field = memCrypt;
    else if (watched == txtOrigFile) field = txtOrigFile;
    else if (watched == txtCryptFile) field = txtCryptFile;
    if (!field) return QMainWindow::eventFilter(watched, e);

    switch (e->type()) {
    case QEvent::ShortcutOverride: {
        // The fields' own keys (Ctrl+E to the line's end, Ctrl+K to delete it,
        // ...) must not swallow the menu's commands; cut, copy, paste and select
        // all stay with the field, which does the same.
        const QKeySequence pressed(static_cast<QKeyEvent*>(e)->keyCombination());
        for (QAction* command : {mnuMainFileKeys, mnuMainFileEncrypt, mnuMainFileDecrypt, mnuMainFileReset,
                                 mnuMainFileQuit, mnuEditDelete, mnuOptDepend, mnuOptPerm, mnuEditAscii,
                                 mnuHelpHowItWorks, mnuHelpAbout})
            if (command->shortcut() == pressed) {
                e->ignore();
                return true;
            }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (field == memOrig || field == memCrypt) {
            // The pane selects a word on its own; the whole text is selected
            // once the button comes up.
            field->setProperty("selectAllOnRelease", true);
        }
        break;
    case QEvent::MouseButtonRelease: {
        const bool wholeText = field == memCrypt || field->property("selectAllOnRelease").toBool();
        field->setProperty("selectAllOnRelease", false);
        Guarded([&] {
            if (wholeText) SelectAllInFocused();
            UpdateCutCopyFrom(field);
        });
        break;
    }
    case QEvent::KeyPress:
        if ((field == txtOrigFile || field == txtCryptFile) && busy && WouldEdit(static_cast<QKeyEvent*>(e)))
            ShowStatus(NamesFixedWhileBusy);
        break;
    case QEvent::KeyRelease:
        Guarded([&] { UpdateCutCopyFrom(field); });
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (FilterDrop(field, e)) return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, e);
}

void TfrmMain::OnFocusChanged(QWidget* old, QWidget* now)
{
    // Focus coming back with a window (after a dialog, or from another program)
    // is no entry into a field.
    if (!old || !now || old->window() != this || now->window() != this) return;

    if (old == memOrig || old == memCrypt || old == txtOrigFile || old == txtCryptFile) SetPasteEnabled(false);

    if (grbCryptFile->isAncestorOf(now) && !grbCryptFile->isAncestorOf(old)) txtCryptOnEnter();

    if (now == memOrig) memOrigOnEnter();
    else if (now == memCrypt) memCryptOnEnter();
    else if (now == txtOrigFile) txtOrigOnEnter();
    else if (now == txtCryptFile) txtCryptOnEnter();
    else if (now == btnOrigBrowse) ShowStatus(ChooseFileToEncrypt);
    else if (now == btnEncryptBrowse) ShowStatus(ChooseFileToDecrypt);
}

void TfrmMain::memOrigOnEnter()
{
    if (statusPromptsOn) ShowStatus(EnterPlainText);
    if (!memOrig->toPlainText().isEmpty()) {
        fileMode = false;
    } else {
        SetCommandState(csEncrypt, false);
        SetCommandState(csDecrypt, false);
    }
    if (origPromptShown) {
        SetPaneText(memOrig, QString());
        origPromptShown = false;
    }
    UpdatePasteState();
}

void TfrmMain::memCryptOnEnter()
{
    if (statusPromptsOn) ShowStatus(EnterCryptText);
    if (!memCrypt->toPlainText().isEmpty()) {
        fileMode = false;
    } else {
        SetCommandState(csEncrypt, false);
        SetCommandState(csDecrypt, false);
    }
    if (cryptPromptShown) {
        SetPaneText(memCrypt, QString());
        cryptPromptShown = false;
    }
    UpdatePasteState();
}

// Empties both file names on the first entry into either, keeping the
// direction the prompts were shown for.
void TfrmMain::ClearFilePrompts()
{
    const int remembered = direction;
    SetEditText(txtOrigFile, QString());
    SetEditText(txtCryptFile, QString());
    cryptFilePromptShown = false;
    origFilePromptShown = false;
    direction = remembered;
}

void TfrmMain::txtOrigOnEnter()
{
    ShowStatus(direction == 2 ? EnterDecryptionOutput : EnterOrigFile);
    if (origFilePromptShown) ClearFilePrompts();
    UpdatePasteState();
}

void TfrmMain::txtCryptOnEnter()
{
    ShowStatus(direction == 1 ? EnterEncryptionOutput : EnterCryptFile);
    if (cryptFilePromptShown) ClearFilePrompts();
    UpdatePasteState();
}

void TfrmMain::cbxKeyChange()
{
    keyIndex = cbxKey->currentIndex();
    // An index outside the list chooses nothing and reads no key.
    currentKey = keyStore.ChooseKey(keyIndex);
    ShowStatus(KeyChosen);
    SetPasteEnabled(false);
}
