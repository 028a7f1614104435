// The Encrypt and Decrypt commands for texts, single files and batches, the
// Browse commands that choose the files, and the checks of the file names.
#include "main/TfrmMain.h"
#include "translation/CoreMessageText.h"

#include "engine/text/CipherTextLayout.h"
#include "engine/files/FileChecks.h"
#include "engine/Viginere.h"
#include "options/StoredCipherOptions.h"
#include "main/BatchReport.h"
#include "main/BusyCursor.h"
#include "main/FileAccess.h"
#include "main/GivenFiles.h"
#include "main/MainTexts.h"
#include "main/PaneText.h"
#include "main/UserPrompts.h"
#include "settings/SettingsLayout.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProgressBar>
#include <QToolButton>

#include <cstdio>
#include <optional>

using namespace MainTexts;

namespace {

std::string PathBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString PathText(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Length of a pane text as the program counts it: a line break is CR LF.
qsizetype ProgramLength(const QString& text)
{
    return text.toUcs4().size() + text.count(QLatin1Char('\n'));
}

// A pane text that the program's 8-bit texts cannot hold; refused before any run.
struct TextRefused
{
    QString message;
};

} // namespace

void TfrmMain::SetCommandState(TCommandSide side, bool enabled)
{
    const bool one = chosenFiles.size() == 1;
    const auto plainCaptions = [&] {
        SetFileCaptions(one ? tr("Plain File") : tr("Plain Files"), one ? tr("Encrypted File") : tr("Encrypted Files"));
    };
    switch (side) {
    case csKeys:
        btnKey->setEnabled(enabled);
        mnuMainFileKeys->setEnabled(enabled);
        break;
    case csEncrypt:
        btnEncrypt->setEnabled(enabled);
        mnuMainFileEncrypt->setEnabled(enabled);
        if (fileMode && enabled)
            SetFileCaptions(one ? tr("Input File (plain)") : tr("Input Files (plain)"),
                            one ? tr("Output File (encrypted)") : tr("Output Files (encrypted)"));
        else
            plainCaptions();
        break;
    case csDecrypt:
        btnDecrypt->setEnabled(enabled);
        mnuMainFileDecrypt->setEnabled(enabled);
        if (fileMode && enabled)
            SetFileCaptions(one ? tr("Output File (plain)") : tr("Output Files (plain)"),
                            one ? tr("Input File (encrypted)") : tr("Input Files (encrypted)"));
        else
            plainCaptions();
        break;
    }
}

// The file-name edits are named after their groups' captions, so that a screen
// reader says which name is the input and which the output.
void TfrmMain::SetFileCaptions(const QString& orig, const QString& crypt)
{
    grbOrigFile->setTitle(orig);
    grbCryptFile->setTitle(crypt);
    txtOrigFile->setAccessibleName(orig);
    txtCryptFile->setAccessibleName(crypt);
}

void TfrmMain::SetPaneText(QPlainTextEdit* pane, const QString& text)
{
    if (pane->toPlainText() != text) pane->setPlainText(text);
}

void TfrmMain::SetEditText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text) edit->setText(text);
}

void TfrmMain::memOrigChange()
{
    const qsizetype n = ProgramLength(memOrig->toPlainText());
    if (n == 0) {
        if (statusPromptsOn) ShowStatus(EnterPlainText);
        SetCommandState(csEncrypt, false);
        SetCommandState(csDecrypt, false);
        return;
    }
    SetEditText(txtOrigFile, QString());
    SetEditText(txtCryptFile, QString());
    SetPaneText(memCrypt, QString());
    fileMode = false;
    if (statusPromptsOn)
        ShowStatus(QString(n == 1 ? ReadyToEncryptOneCharacter : ReadyToEncryptCharacters).arg(n));
    SetCommandState(csEncrypt, true);
    SetCommandState(csDecrypt, false);
}

void TfrmMain::memCryptChange()
{
    const qsizetype n = ProgramLength(memCrypt->toPlainText());
    if (n == 0) {
        if (statusPromptsOn) ShowStatus(EnterCryptText);
        SetCommandState(csEncrypt, false);
        SetCommandState(csDecrypt, false);
        return;
    }
    SetPaneText(memOrig, QString());
    SetEditText(txtOrigFile, QString());
    SetEditText(txtCryptFile, QString());
    fileMode = false;
    if (statusPromptsOn) ShowStatus(ReadyToDecryptText);
    SetCommandState(csEncrypt, false);
    SetCommandState(csDecrypt, true);
}

void TfrmMain::mnuMainFileEncryptClick()
{
    RunCommandLoop(true);
}

void TfrmMain::mnuMainFileDecryptClick()
{
    RunCommandLoop(false);
}

void TfrmMain::RunCommandLoop(bool encrypt)
{
    QAction* item = encrypt ? mnuMainFileEncrypt : mnuMainFileDecrypt;
    QToolButton* button = encrypt ? btnEncrypt : btnDecrypt;
    // One run at a time: a click on a speed button or on the other command while
    // a run pumps events is refused. Neither can run without its input either.
    if (busy || !button->isEnabled() || (fileMode && chosenFiles.isEmpty())) {
        if (runningButton_) runningButton_->setDown(true);
        return;
    }
    statusPromptsOn = false;
    cancelRequest_.Clear();
    btnCancel->setEnabled(true);
    runningButton_ = button;
    button->setDown(true);
    // The names a run works on stay as they are until it ends.
    txtOrigFile->setReadOnly(true);
    txtCryptFile->setReadOnly(true);
    // The mode may be changed by typing into a pane while a run pumps events;
    // the command goes on with the mode and the files it started with.
    const bool onFiles = fileMode;
    const QStringList files = chosenFiles;
    if (onFiles && files.size() > 1) {
        RunBatch(encrypt, files);
    } else {
        // A single file uses the names as they stand in the two edits.
        item->setEnabled(false);
        const RunOutcome outcome = RunCommand(encrypt, onFiles);
        if (outcome == RunOutcome::Done)
            ReportResult(encrypt, onFiles, true);
        else if (outcome == RunOutcome::Cancelled)
            ShowStatus(QString(encrypt ? EncryptionCancelled : DecryptionCancelled) + (onFiles ? QString(FileLeftAsItWas) : QString()));
    }
    button->setDown(false);
    runningButton_ = nullptr;
    btnCancel->setEnabled(false);
    txtOrigFile->setReadOnly(false);
    txtCryptFile->setReadOnly(false);
    statusPromptsOn = true;
    if (quitAfterBatch_) {
        quitAfterBatch_ = false;
        // A signal may have ended the program meanwhile.
        if (!ending_) EndProgram();
    }
}

void TfrmMain::RunBatch(bool encrypt, const QStringList& files)
{
    QAction* item = encrypt ? mnuMainFileEncrypt : mnuMainFileDecrypt;
    BatchReport report(encrypt);
    batchRunning_ = true;
    for (fileCursor = 0; fileCursor < files.size(); ++fileCursor) {
        const QString& path = files[fileCursor];
        if (cancelRequest_.Requested()) {
            report.Add(path, BatchReport::Result::NotDone);
            continue;
        }
        // Each file is written over in place; the edits show the one in work.
        SetEditText(txtOrigFile, path);
        SetEditText(txtCryptFile, path);
        item->setEnabled(false);
        RunNotes notes;
        switch (RunCommand(encrypt, true, &notes)) {
        case RunOutcome::Done: report.Add(path, BatchReport::Result::Done, QString(), notes.warnings); break;
        case RunOutcome::Failed: report.Add(path, BatchReport::Result::Failed, notes.failure); break;
        case RunOutcome::Cancelled: report.Add(path, BatchReport::Result::NotDone); break;
        }
    }
    fileCursor = -1;
    batchRunning_ = false;
    if (cancelRequest_.Requested()) report.SetCancelled();

    // Quit during the batch: the user learns which files are done before the
    // program ends; after a signal, which can ask nobody, standard error does.
    if (quitAfterBatch_ || ending_) {
        report.SetProgramEnding();
        const QString text = report.Summary() + "\n\n" + report.Listing();
        if (endingSignal_)
            std::fprintf(stderr, "cindral: %s\n", text.toLocal8Bit().constData());
        else if (report.AnyFailed())
            Prompts().Warning(this, text);
        else
            Prompts().Information(this, text);
        return;
    }

    // The files that were done leave the choice, so that another command never
    // transforms them twice; the rest stay chosen for another try. No other
    // choice can have been made meanwhile: a run refuses them.
    chosenFiles = report.Remaining();
    if (!chosenFiles.isEmpty() && fileMode) SetUpChoice(encrypt);
    const QString listing = report.Listing();
    if (report.AllDone()) {
        ReportResult(encrypt, true, false);
    } else {
        ShowStatus(report.Summary());
    }
    if (listing.isEmpty()) return;
    if (report.AnyFailed() || report.AllDone())
        Prompts().Warning(this, listing);
    else
        Prompts().Information(this, listing);
}

void TfrmMain::btnCancelClick()
{
    if (busy) cancelRequest_.Request();
}

TfrmMain::RunOutcome TfrmMain::RunCommand(bool encrypt, bool onFiles, RunNotes* notes)
{
    RunOutcome outcome = RunOutcome::Failed;
    // A batch collects its failures and warnings for its end; a single run
    // shows each at once.
    const auto fail = [&](const QString& message) {
        if (notes)
            notes->failure = message;
        else
            ShowWarning(message);
    };
    {
        BusyCursor hourglass;
        busy = true;
        SetCommandState(csKeys, false);
        mnuMainFileReset->setEnabled(false);
        QAction* const editItems[] = {mnuEditCut, mnuEditCopy, mnuEditPaste};
        QToolButton* const editButtons[] = {btnCut, btnCopy, btnPaste};
        bool itemStates[3], buttonStates[3];
        for (int i = 0; i < 3; ++i) {
            itemStates[i] = editItems[i]->isEnabled();
            buttonStates[i] = editButtons[i]->isEnabled();
            editItems[i]->setEnabled(false);
            editButtons[i]->setEnabled(false);
        }
        origPromptShown = cryptPromptShown = origFilePromptShown = cryptFilePromptShown = false;

        std::string result;
        try {
            CipherParameters parameters;
            parameters.key = currentKey;
            parameters.isFile = onFiles;
            parameters.display = true;
            std::optional<std::string> input;
            if (onFiles) {
                input = PathBytes(FullPath((encrypt ? txtOrigFile : txtCryptFile)->text()));
                parameters.output = PathBytes(FullPath((encrypt ? txtCryptFile : txtOrigFile)->text()));
            } else {
                QString offending;
                input = PaneToProgramText((encrypt ? memOrig : memCrypt)->toPlainText(), &offending);
                if (!input)
                    throw TextRefused{encrypt ? NoTextByteEncrypt + offending + "\n" + NoTextByteEncryptAdvice
                                              : NoTextByteDecrypt + offending + "\n" + NoTextByteDecryptAdvice};
            }
            parameters.input = *input;
            ReadStoredCipherOptions(settings, onFiles, parameters);
            textPercentage = parameters.textPercentage;
            filePercentage = parameters.filePercentage;
            textDynamic = parameters.textDynamic;
            fileDynamic = parameters.fileDynamic;

            Viginere engine(parameters, this);
            engine.SetCancelRequest(&cancelRequest_);
            result = engine.Run(encrypt);
            // The finishing step puts a file's output in place; its failure is a
            // failure of the run like any other.
            engine.Finish();
            outcome = RunOutcome::Done;
            // What the user should know although the run succeeded (an owner
            // that could not be kept, other names showing the old contents).
            for (const CoreMessage& warning : engine.Warnings()) {
                if (notes)
                    notes->warnings << CoreMessageText(warning);
                else
                    ShowWarning(CoreMessageText(warning));
            }
        } catch (const Viginere_Cancelled&) {
            // Input and output are as they were; the caller says so.
            outcome = RunOutcome::Cancelled;
        } catch (const Viginere_Errors& error) {
            fail(CoreMessageText(error.Text()));
        } catch (const Ranrot_Errors& error) {
            fail(MessageText(error.Message()));
        } catch (const SettingsStoreError& error) {
            fail(CoreMessageText(error.Text()));
        } catch (const TextRefused& refusal) {
            fail(refusal.message);
        } catch (...) {
            fail(UnknownError);
        }

        const bool success = outcome == RunOutcome::Done;
        if (outcome == RunOutcome::Failed) ShowStatus(encrypt ? EncryptionFailed : DecryptionFailed);
        if (success && !onFiles) {
            if (encrypt)
                SetPaneText(memCrypt, ProgramTextToPane(WrapCipherText(result)));
            else
                SetPaneText(memOrig, ProgramTextToPane(result));
        }

        prgBar->setValue(0);
        SetCommandState(csKeys, true);
        mnuMainFileReset->setEnabled(true);
        for (int i = 0; i < 3; ++i) {
            editItems[i]->setEnabled(itemStates[i]);
            editButtons[i]->setEnabled(buttonStates[i]);
        }
        busy = false;
    }
    return outcome;
}

void TfrmMain::ReportResult(bool encrypt, bool onFiles, bool singleFile)
{
    if (onFiles) {
        SetCommandState(csEncrypt, false);
        SetCommandState(csDecrypt, false);
        ShowStatus(encrypt ? (singleFile ? tr("The file is encrypted (locked).") : tr("The files are encrypted (locked)."))
                           : (singleFile ? tr("The file is decrypted (unlocked).")
                                         : tr("The files are decrypted (unlocked).")));
        return;
    }
    if (encrypt) {
        SetCommandState(csEncrypt, false);
        if (!memCrypt->toPlainText().isEmpty()) {
            memCrypt->setFocus();
            ShowStatus(TextEncrypted);
            SetCommandState(csDecrypt, true);
        } else {
            ShowWarning(QString(TextTooLarge) + "\n" + TextTooLargeAdvice);
            ShowStatus(TextTooLarge);
            SetCommandState(csDecrypt, false);
        }
    } else {
        SetCommandState(csDecrypt, false);
        if (!memOrig->toPlainText().isEmpty()) {
            memOrig->setFocus();
            ShowStatus(TextDecrypted);
            SetCommandState(csEncrypt, true);
        } else {
            ShowWarning(QString(CryptTooLarge) + "\n" + CryptTooLargeAdvice);
            ShowStatus(CryptTooLarge);
            SetCommandState(csEncrypt, false);
        }
    }
}

void TfrmMain::btnOrigBrowseClick()
{
    BrowseForFiles(true);
}

void TfrmMain::btnEncryptBrowseClick()
{
    BrowseForFiles(false);
}

void TfrmMain::BrowseForFiles(bool encrypt)
{
    if (RefuseChoiceWhileBusy()) return;
    QLineEdit* inputEdit = encrypt ? txtOrigFile : txtCryptFile;
    const TCommandSide side = encrypt ? csEncrypt : csDecrypt;

    const QString path = PathText(settings.ReadString(TSettingsStore::Position, SettingsLayout::Path, PathBytes(QDir::currentPath())));
    txtOrigFile->setEnabled(true);
    txtCryptFile->setEnabled(true);

    // A usable input name opens the dialog in its folder with the file chosen.
    const QString input = FullPath(inputEdit->text());
    const QString start = ProbeFileName(PathBytes(input)).empty() ? path : input;
    const QStringList entries =
        Prompts().OpenFileNames(this, encrypt ? ChooseEncryptTitle : ChooseDecryptTitle, start);

    if (!entries.isEmpty()) {
        QStringList found;
        for (const QString& entry : entries)
            for (const std::string& full : MatchingFiles(PathBytes(entry)))
                if ((AccessFlags(full) & (afExists | afWritable)) == (afExists | afWritable))
                    found << PathText(full);
        TakeChosenFiles(encrypt, found, QFileInfo(entries.front()).absolutePath());
    } else {
        fileMode = false;
        SetEditText(txtOrigFile, QString());
        SetEditText(txtCryptFile, QString());
        SetCommandState(side, false);
        ShowStatus(NoFilesChosen);
    }
    SetPasteEnabled(false);
}

void TfrmMain::TakeChosenFiles(bool encrypt, const QStringList& files, const QString& folder)
{
    chosenFiles = files;
    direction = encrypt ? 1 : 2;
    chosenFolder_ = folder;
    // The folder of the chosen files, where the next dialog opens.
    settings.WriteString(TSettingsStore::Position, SettingsLayout::Path, PathBytes(folder));
    origFilePromptShown = false;
    cryptFilePromptShown = false;
    SetUpChoice(encrypt);
}

void TfrmMain::SetUpChoice(bool encrypt)
{
    QLineEdit* inputEdit = encrypt ? txtOrigFile : txtCryptFile;
    QLineEdit* outputEdit = encrypt ? txtCryptFile : txtOrigFile;
    if (chosenFiles.size() == 1) {
        const QString single = chosenFiles.front();
        inputEdit->setEnabled(true);
        outputEdit->setEnabled(true);
        SetEditText(inputEdit, QString());
        SetEditText(inputEdit, single);
        SetEditText(outputEdit, QString());
        SetEditText(outputEdit, single);
    } else if (chosenFiles.isEmpty()) {
        fileMode = false;
        ShowStatus(NoFilesFound);
    } else {
        SetPaneText(memOrig, QString());
        SetPaneText(memCrypt, QString());
        fileMode = true;
        QString names;
        // The name part of each path; a file that has gone since (a batch's
        // failed file) is named all the same.
        for (const QString& file : chosenFiles) names += "\"" + QFileInfo(file).fileName() + "\" ";
        txtOrigFile->setEnabled(false);
        txtCryptFile->setEnabled(false);
        SetEditText(txtOrigFile, names);
        SetEditText(txtCryptFile, names);
        // The panes may have been empty already, so their handlers did not
        // run: the other command, enabled by an earlier choice, must not
        // run on the batch.
        SetCommandState(encrypt ? csDecrypt : csEncrypt, false);
        SetCommandState(encrypt ? csEncrypt : csDecrypt, true);
        ShowStatus(QString(encrypt ? ReadyToEncryptFiles : ReadyToDecryptFiles) + InputsOverwritten);
    }
}

bool TfrmMain::RefuseChoiceWhileBusy()
{
    if (!busy) return false;
    ShowStatus(ChoiceRefusedWhileBusy);
    return true;
}

QString TfrmMain::FullPath(const QString& name) const
{
    if (name.isEmpty()) return name;
    return QDir(chosenFolder_).absoluteFilePath(name);
}

void TfrmMain::ChooseGivenFiles(bool encrypt, const QStringList& paths)
{
    if (RefuseChoiceWhileBusy()) return;
    const GivenFiles given = GivenFiles::Sort(paths);
    if (!given.leftOut.isEmpty()) ShowWarning(QString(FilesLeftOut) + "\n" + given.leftOut.join('\n'));
    // Nothing usable changes nothing: the earlier choice stays.
    if (given.usable.isEmpty()) return;
    txtOrigFile->setEnabled(true);
    txtCryptFile->setEnabled(true);
    TakeChosenFiles(encrypt, given.usable, QFileInfo(given.usable.front()).absolutePath());
    SetPasteEnabled(false);
}

void TfrmMain::CheckInputFile(QLineEdit* edit, TCommandSide side)
{
    const std::string path = PathBytes(FullPath(edit->text()));
    const int bits = AccessFlags(path);
    if ((bits & afExists) && !ProbeFileName(path).empty() && (bits & afReadable)) {
        SetPaneText(memOrig, QString());
        SetPaneText(memCrypt, QString());
        fileMode = true;
        inputState = 1;
        return;
    }
    SetCommandState(side, false);
    inputState = !(bits & afExists) ? 0 : (bits & afReadable) ? 4 : 8;
}

void TfrmMain::CheckOutputFile(QLineEdit* edit)
{
    const std::string path = PathBytes(FullPath(edit->text()));
    const int bits = AccessFlags(path);
    if (!(bits & afExists)) {
        outputState = 0;
    } else {
        outputState = (bits & afWritable) ? 1 : 2;
        if (ProbeFileName(path).empty()) outputState = 4;
    }
    if (path.empty()) outputState = 4;
    // The output is written beside it and then renamed into place, so its
    // folder must exist and take new files, whether the output exists or not.
    if (outputState == 0 || outputState == 1) {
        const std::string folder = OutputFolderOf(path);
        const FolderAccess access = OutputFolderAccess(folder);
        if (access != FolderAccess::Writable) {
            outputFolder_ = QDir::toNativeSeparators(PathText(folder));
            outputState = access == FolderAccess::Missing ? 8 : 16;
        }
    }
}

void TfrmMain::ShowFileCheckStatus(TCommandSide side)
{
    const QString problem = inputState == 0    ? InputMissing
                            : inputState == 4  ? InputUnreadable
                            : inputState == 8  ? InputNotFile
                            : outputState == 2 ? OutputReadOnly
                            : outputState == 4 ? OutputNotFile
                            : outputState == 8  ? QString(OutputFolderMissing).arg(outputFolder_)
                            : outputState == 16 ? QString(OutputFolderReadOnly).arg(outputFolder_)
                                                : QString();
    if (!problem.isEmpty()) {
        ShowStatus(problem);
        SetCommandState(side, false);
        return;
    }
    SetCommandState(side, true);
    QString status = direction == 1 ? ReadyToEncryptFile : ReadyToDecryptFile;
    if (outputState == 1) {
        status += OutputExists;
        const QLineEdit* output = direction == 1 ? txtCryptFile : txtOrigFile;
        if (const int others = OtherNamesOf(PathBytes(FullPath(output->text())))) status += QString(others == 1 ? OutputHasOneOtherName : OutputHasOtherNames).arg(others);
    }
    ShowStatus(status);
}

void TfrmMain::txtOrigFileChange()
{
    if (chosenFiles.size() != 1) return;
    if (direction == 0) direction = 1;
    if (direction == 1) {
        CheckInputFile(txtOrigFile, csEncrypt);
        CheckOutputFile(txtCryptFile);
        SetCommandState(csDecrypt, false);
        ShowFileCheckStatus(csEncrypt);
    } else if (direction == 2) {
        CheckOutputFile(txtOrigFile);
        SetCommandState(csEncrypt, false);
        ShowFileCheckStatus(csDecrypt);
    }
}

void TfrmMain::txtCryptFileChange()
{
    if (chosenFiles.size() != 1) return;
    if (direction == 0) direction = 2;
    if (direction == 2) {
        CheckInputFile(txtCryptFile, csDecrypt);
        CheckOutputFile(txtOrigFile);
        SetCommandState(csEncrypt, false);
        ShowFileCheckStatus(csDecrypt);
    } else if (direction == 1) {
        CheckOutputFile(txtCryptFile);
        SetCommandState(csDecrypt, false);
        ShowFileCheckStatus(csEncrypt);
    }
}
