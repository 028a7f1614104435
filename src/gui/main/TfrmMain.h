#pragma once
// The main window: the two text panes, the two file names, the key choice, the
// Encrypt and Decrypt commands for texts, single files and batches, the editing
// aids, and the status line and progress bar that the engine and the key store
// report to. It owns the state the commands share; the dialogs and the key store
// belong to the program's entry and are only used from here.
#include "engine/CancelRequest.h"
#include "engine/EngineDisplay.h"
#include "keys/KeyListView.h"
#include "main/WindowPosition.h"
#include "secrets/SecretString.h"
#include "settings/TSettingsStore.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <string>

class KeyStore;
class TfrmAscii;
class TfrmSecurity;
class TfrmPassword;
class TfrmDepend;
class TfrmAbout;
class TfrmPerm;

class QAction;
class QComboBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QToolButton;
class QWidget;
class StatusLine;

enum TCommandSide { csEncrypt, csDecrypt, csKeys };

class TfrmMain : public QMainWindow, public EngineDisplay, public KeyListView
{
    Q_OBJECT
public:
    // The dialogs the menu opens; any may be absent (then its entry does nothing).
    struct Dialogs
    {
        TfrmAscii* ascii = nullptr;
        TfrmSecurity* security = nullptr;
        TfrmPassword* password = nullptr;
        TfrmDepend* depend = nullptr;
        TfrmAbout* about = nullptr;
        TfrmPerm* perm = nullptr;
    };

    // Builds the window and runs FormCreate (reads the position and the
    // permutation settings, prepares the character sets).
    explicit TfrmMain(KeyStore& keyStore, QWidget* parent = nullptr);
    ~TfrmMain() override;

    void SetDialogs(const Dialogs& dialogs) { dialogs_ = dialogs; }

    // What the rest of the program uses.
    void ShowStatus(const std::string& text) override;
    void ShowStatus(const QString& text);
    void ShowStatus(const char* text);
    QString StatusText() const;
    void ShowWarning(const QString& text);
    // The four permutation settings, read afresh from the store.
    void ReadPermutationSettings();
    void ShowOptionsNotice(bool welcome);
    void SetCutCopyEnabled(bool enabled);
    void SetPasteEnabled(bool enabled);
    void UpdatePasteState();

    // First activation: the password prompt when the pairs are protected, the key
    // list and the notice. Runs once; later calls do nothing.
    void OnActivate();

    // Chooses files given from outside (the command line, a file manager's
    // "open with"): one file as the input to encrypt, several as a batch to
    // encrypt in place. Before the first activation they wait for it, so that
    // the key list and the notice come first.
    void OpenFiles(const QStringList& paths);

    // A signal that ends the program (SIGTERM, SIGHUP, SIGINT): as Quit, without
    // a question. A run in progress stops and leaves its file as it was; a
    // batch's listing of what became of its files goes to standard error.
    void QuitBySignal(int signalNumber);

    // The window's state, for those who watch it.
    bool FileMode() const { return fileMode; }
    bool Busy() const { return busy; }
    int Direction() const { return direction; }
    const QStringList& ChosenFiles() const { return chosenFiles; }
    const SecretString& CurrentKey() const { return currentKey; }

    // EngineDisplay
    void SetProgressRange(int minimum, int maximum) override;
    int ProgressMaximum() const override;
    void SetProgressPosition(int position) override;
    void ProcessPendingEvents() override;

    // KeyListView
    void ClearKeyBox() override;
    void AppendKeyItem(const std::string& nickname) override;
    void SelectKeyItem(int index) override;
    void KeyBoxSelectionChanged() override;
    void SetKeyIndex(int index) override;
    void SetCurrentKey(const SecretString& key) override;
    void SetStatusText(const std::string& text) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Construction (TfrmMain.cpp).
    void BuildControls();
    void BuildMenu();
    void ConnectHandlers();
    void FormCreate();
    // Runs a handler; a failure that escapes it (the settings store's, for
    // example) is shown in the warning box and the program goes on.
    void Guarded(const std::function<void()>& handler);

    // Lifecycle and menu commands (TfrmMain.cpp).
    void mnuMainFileQuitClick();
    // Saves the position and tells the program to end. A failure to save
    // stops it, unless the end cannot wait (a signal); then it is only told.
    void EndProgram(bool evenIfUnsaved = false);
    void mnuMainFileKeysClick();
    void mnuEditAsciiClick();
    void mnuOptDependClick();
    void mnuOptPermClick();
    void mnuHelpAboutClick();
    void mnuMainFileResetClick();
    void mnuHelpHowItWorksClick();
    void OnPaint();

    // Encrypt and decrypt, batches, file-name checks (TfrmMainCommands.cpp).
    enum class RunOutcome { Done, Failed, Cancelled };
    // What a run of a batch hands back instead of showing it at once.
    struct RunNotes
    {
        QString failure;
        QStringList warnings;
    };
    void SetCommandState(TCommandSide side, bool enabled);
    void SetFileCaptions(const QString& orig, const QString& crypt);
    void mnuMainFileEncryptClick();
    void mnuMainFileDecryptClick();
    void RunCommandLoop(bool encrypt);
    void RunBatch(bool encrypt, const QStringList& files);
    // A command keeps the mode and the files it started with: a pane typed into
    // while it runs switches the window to text mode, not the run. A failure and
    // the warnings of a run that succeeded are shown in the warning box, or
    // handed back in notes when they are given.
    RunOutcome RunCommand(bool encrypt, bool onFiles, RunNotes* notes = nullptr);
    void ReportResult(bool encrypt, bool onFiles, bool singleFile);
    void btnCancelClick();
    void memOrigChange();
    void memCryptChange();
    void BrowseForFiles(bool encrypt);
    void btnOrigBrowseClick();
    void btnEncryptBrowseClick();
    // What a confirmed choice of files does to the window (the list, the
    // direction, the stored folder, the names and the commands).
    void TakeChosenFiles(bool encrypt, const QStringList& files, const QString& folder);
    void SetUpChoice(bool encrypt);
    // Files named from outside (a drop, the command line): the usable ones are
    // chosen, the others listed with their reasons.
    void ChooseGivenFiles(bool encrypt, const QStringList& paths);
    // A run keeps the files it was started on: while one is busy, no other
    // files are chosen and the file names are not edited; the status line says
    // why. True when refused.
    bool RefuseChoiceWhileBusy();
    // A file name as the checks and the runs take it: a name without a folder
    // lies in the folder of the last chosen files (the start folder before any).
    QString FullPath(const QString& name) const;
    void CheckInputFile(QLineEdit* edit, TCommandSide side);
    void CheckOutputFile(QLineEdit* edit);
    void ShowFileCheckStatus(TCommandSide side);
    void txtOrigFileChange();
    void txtCryptFileChange();

    // Drag and drop (TfrmMainDrops.cpp): files dropped on the encrypted side are
    // chosen for decryption, anywhere else for encryption; texts go into the
    // pane under the pointer.
    bool DropsOnCryptSide(const QWidget* target) const;
    bool AcceptsFileDrag(const QDropEvent* event);
    void DropFiles(const QDropEvent* event, bool encrypt);
    bool FilterDrop(QWidget* field, QEvent* event);

    // Editing aids and prompts (TfrmMainEditing.cpp).
    void mnuEditCutClick();
    void mnuEditCopyClick();
    void mnuEditPasteClick();
    void mnuEditDeleteClick();
    void SelectAllInFocused();
    void UpdateCutCopyFrom(QWidget* field);
    void OnFocusChanged(QWidget* old, QWidget* now);
    void memOrigOnEnter();
    void memCryptOnEnter();
    void ClearFilePrompts();
    void txtOrigOnEnter();
    void txtCryptOnEnter();
    void cbxKeyChange();

    // Field helpers: a text set equal to the current one is no change and runs
    // no handler, as in every field of the window.
    static void SetPaneText(QPlainTextEdit* pane, const QString& text);
    static void SetEditText(QLineEdit* edit, const QString& text);
    QWidget* FocusedField() const;

    KeyStore& keyStore;
    TSettingsStore settings;
    Dialogs dialogs_;

    // Controls, named as the user-visible parts of the window.
    QFrame* Panel1 = nullptr;
    QToolButton* btnKey = nullptr;
    QToolButton* btnEncrypt = nullptr;
    QToolButton* btnDecrypt = nullptr;
    QToolButton* btnCut = nullptr;
    QToolButton* btnCopy = nullptr;
    QToolButton* btnPaste = nullptr;
    QToolButton* btnExit = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cbxKey = nullptr;
    QGroupBox* grbOrig = nullptr;
    QGroupBox* grbOrigText = nullptr;
    QPlainTextEdit* memOrig = nullptr;
    QGroupBox* grbOrigFile = nullptr;
    QPushButton* btnOrigBrowse = nullptr;
    QLineEdit* txtOrigFile = nullptr;
    QGroupBox* grbCrypt = nullptr;
    QGroupBox* grbCryptText = nullptr;
    QPlainTextEdit* memCrypt = nullptr;
    QGroupBox* grbCryptFile = nullptr;
    QPushButton* btnEncryptBrowse = nullptr;
    QLineEdit* txtCryptFile = nullptr;
    QProgressBar* prgBar = nullptr;
    QPushButton* btnCancel = nullptr;
    QStatusBar* stbStatus = nullptr;
    StatusLine* statusPanel = nullptr;

    QAction* mnuMainFileKeys = nullptr;
    QAction* mnuMainFileEncrypt = nullptr;
    QAction* mnuMainFileDecrypt = nullptr;
    QAction* mnuMainFileReset = nullptr;
    QAction* mnuMainFileQuit = nullptr;
    QAction* mnuEditCut = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    QAction* mnuEditDelete = nullptr;
    QAction* mnuEditSelectAll = nullptr;
    QAction* mnuOptDepend = nullptr;
    QAction* mnuOptPerm = nullptr;
    QAction* mnuEditAscii = nullptr;
    QAction* mnuHelpHowItWorks = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // The state the commands share.
    int inputState = 0;    // 0 missing, 1 ready, 4 cannot be opened, 8 not readable
    int outputState = 0;   // 0 new, 1 existing and writable, 2 read-only, 4 not a file,
                           // 8 its folder is missing, 16 its folder takes no new files
    bool fileMode = true;
    bool origPromptShown = true;
    bool cryptPromptShown = true;
    bool origFilePromptShown = true;
    bool cryptFilePromptShown = true;
    SecretString currentKey;
    int textPercentage = 25;
    int filePercentage = 10;
    bool textDynamic = true;
    bool fileDynamic = false;
    int keyIndex = 0;
    int windowTop = 50;
    int windowLeft = 100;
    int direction = 0;
    bool busy = false;
    bool statusPromptsOn = true;
    QString browseCaption;
    QString optionsNotice;
    QStringList chosenFiles;
    qsizetype fileCursor = -1;

    CancelRequest cancelRequest_;  // set by Cancel or Escape, looked at by the run after every block
    QToolButton* runningButton_ = nullptr;  // drawn down while its command runs
    WindowPosition::Restored restoredPosition_{};
    QStringList pendingFiles_;     // given from outside before the first activation
    QString outputFolder_;         // the folder the last output check found wanting
    QStringList setLoadMessages_;  // failures of the start-up set load, shown once the window is up
    QString chosenFolder_;         // the folder of the last chosen files, or the start folder
    QElapsedTimer progressClock_;  // since the bar was last drawn
    static constexpr qint64 kProgressInterval = 40;  // ms between drawings during a run
    bool activated_ = false;   // OnActivate has run
    bool settled_ = false;     // the window's first activation has put the frame in place
    bool ending_ = false;      // Quit or Reset All told the program to end
    bool batchRunning_ = false;    // a batch runs its files
    bool quitAfterBatch_ = false;  // Quit during a batch, confirmed: ends the program once the batch has stopped
    int endingSignal_ = 0;         // the signal that ended the program, 0 for none
    bool settingsReset_ = false;   // Reset All deleted every setting: no position is written
};
