/*
 * Implements the main window, which is built in a fixed order: the widgets, then the menu, then
 * the signal connections, then the starting state and settings. Every handler runs inside Guarded,
 * which turns the program's error types into a warning box. The first activation or showing runs
 * OnActivate exactly once. It shows the messages from loading the character sets, asks for the
 * password when the keys are protected, fills the key box and shows the notices, then takes any
 * files that arrived earlier. Quit, Reset All, a close of the window and a signal all lead to
 * ending_ being set and Prompts().Quit() being called. Near the end, the progress and key-box
 * methods are what the engine and the key store use to update the window.
 */
#include "main/TfrmMain.h"

#include "charsets/CharacterSetFamilies.h"
#include "charsets/TfrmAscii.h"
#include "charsets/Windows1252.h"
#include "engine/EngineErrors.h"
#include "keys/KeyStore.h"
#include "keys/SecurityNoticeLine.h"
#include "keys/TfrmPassword.h"
#include "keys/TfrmSecurity.h"
#include "options/TfrmDepend.h"
#include "options/TfrmPerm.h"
#include "main/BusyCursor.h"
#include "main/HelpPage.h"
#include "main/MainTexts.h"
#include "main/PaneText.h"
#include "main/PlainTextPane.h"
#include "main/ProgramIcons.h"
#include "main/StatusLine.h"
#include "main/TfrmAbout.h"
#include "main/UserPrompts.h"
#include "main/WindowPosition.h"
#include "settings/SettingsLayout.h"
#include "translation/CoreMessageText.h"
#include "translation/ProgramTranslations.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>
#include <utility>

using namespace MainTexts;

namespace {

// Makes a flat tool button. Its glyph is size - 6 pixels square, so a 25-pixel button holds a 19
// by 19 glyph. The glyph is drawn once to test whether the icon can be rendered at all; only then
// does the button get the icon and a fixed square size.
QToolButton* SpeedButton(QWidget* parent, const char* name, const QIcon& icon, const QString& hint, int size)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    const QSize glyph(size - 6, size - 6);
    if (!icon.isNull() && !icon.pixmap(glyph).isNull()) {
        button->setIcon(icon);
        button->setIconSize(glyph);
        button->setFixedSize(size, size);
    } else {
        // Qt could not draw the glyph (its SVG plugins are missing): the
        // button says in words what it does rather than stand blank.
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setText(hint);
        button->setFixedHeight(size);
    }
    button->setToolTip(hint);
    // The glyph says nothing to a screen reader; the hint does.
    button->setAccessibleName(hint);
    // Without focus, a click on a tool button leaves the focus in the text field that cut, copy
    // and paste act on.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QGroupBox* Group(QWidget* parent, const char* name, const QString& caption)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    return group;
}

QAction* MenuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    // An empty key sequence leaves the action without a shortcut.
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

void Separator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(name);
}

// A file side's chooser: the browse button above the line that holds the name.
void FileChooser(QGroupBox* group, QPushButton*& button, const char* buttonName, QLineEdit*& edit,
                 const char* editName, const QString& prompt)
{
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(8, 4, 8, 8);
    button = new QPushButton(group);
    button->setObjectName(buttonName);
    button->setMinimumWidth(129);
    edit = new QLineEdit(prompt, group);
    edit->setObjectName(editName);
    // Position 0 keeps the start of a long prompt in view rather than its end.
    edit->setCursorPosition(0);
    column->addWidget(button, 0, Qt::AlignLeft);
    column->addWidget(edit);
}

} // namespace

// BuildMenu and ConnectHandlers use the widgets that BuildControls creates. FormCreate then needs
// both the buttons and the menu actions, for example through SetCutCopyEnabled, so this order must
// stay.
TfrmMain::TfrmMain(KeyStore& store, QWidget* parent)
    : QMainWindow(parent), keyStore(store)
{
    setObjectName("frmMain");
    setWindowTitle(ProgramName);
    setWindowIcon(ProgramIcons::Program());
    setAcceptDrops(true);
    BuildControls();
    BuildMenu();
    ConnectHandlers();
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    // Clears the key store's view so that it does not keep pointing at this window once the window
    // is destroyed.
    keyStore.SetView(nullptr);
}

void TfrmMain::BuildControls()
{
    auto* central = new QWidget(this);
    central->setObjectName("frmMainClient");
    setCentralWidget(central);
    auto* client = new QVBoxLayout(central);
    client->setContentsMargins(0, 4, 0, 4);
    client->setSpacing(6);

    // Tool bar panel with the seven speed buttons.
    Panel1 = new QFrame(central);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(30);
    auto* tools = new QHBoxLayout(Panel1);
    tools->setContentsMargins(4, 2, 4, 2);
    tools->setSpacing(1);
    btnKey = SpeedButton(Panel1, "btnKey", ProgramIcons::Key(), tr("Modify your keys"), 25);
    btnEncrypt = SpeedButton(Panel1, "btnEncrypt", ProgramIcons::Lock(), tr("Encrypt (lock) data"), 24);
    btnDecrypt = SpeedButton(Panel1, "btnDecrypt", ProgramIcons::Unlock(), tr("Decrypt (unlock) data"), 24);
    // Encrypt and Decrypt are drawn down while their command runs (RunCommandLoop)
    // rather than being checkable: a checkable button's accessible action only
    // toggles it, where a click runs the command.
    btnCut = SpeedButton(Panel1, "btnCut", ProgramIcons::Cut(), tr("Cut"), 25);
    btnCopy = SpeedButton(Panel1, "btnCopy", ProgramIcons::Copy(), tr("Copy"), 25);
    btnPaste = SpeedButton(Panel1, "btnPaste", ProgramIcons::Paste(), tr("Paste"), 25);
    // Paste starts off; UpdatePasteState turns it on once the clipboard holds text.
    btnPaste->setEnabled(false);
    btnExit = SpeedButton(Panel1, "btnExit", ProgramIcons::Exit(), tr("Exit"), 25);
    tools->addWidget(btnKey);
    tools->addWidget(btnEncrypt);
    tools->addWidget(btnDecrypt);
    tools->addSpacing(18);
    tools->addWidget(btnCut);
    tools->addWidget(btnCopy);
    tools->addWidget(btnPaste);
    tools->addSpacing(12);
    tools->addWidget(btnExit);
    tools->addStretch(1);
    client->addWidget(Panel1);

    // The plain side on the left, the key choice and the encrypted side on the right.
    auto* sides = new QHBoxLayout;
    sides->setContentsMargins(8, 0, 7, 0);
    sides->setSpacing(12);
    client->addLayout(sides, 1);

    grbOrig = Group(central, "grbOrig", tr("Plain Data"));
    grbOrig->setFixedWidth(316);
    auto* orig = new QVBoxLayout(grbOrig);
    orig->setContentsMargins(8, 6, 8, 8);
    grbOrigText = Group(grbOrig, "grbOrigText", tr("Plain Text"));
    auto* origText = new QVBoxLayout(grbOrigText);
    origText->setContentsMargins(8, 4, 8, 8);
    memOrig = new PlainTextPane(grbOrigText);
    memOrig->setObjectName("memOrig");
    memOrig->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Both panes take the height the two sides leave, at least their default heights.
    memOrig->setMinimumHeight(188);
    // With an ignored vertical policy the pane's height comes from the space its side leaves, not
    // from the text it holds; the minimum height is the lower bound.
    memOrig->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    memOrig->setPlainText(OrigPrompt);
    memOrig->setAccessibleName(grbOrigText->title());
    origText->addWidget(memOrig);
    orig->addWidget(grbOrigText, 1);

    grbOrigFile = Group(grbOrig, "grbOrigFile", tr("Plain File"));
    FileChooser(grbOrigFile, btnOrigBrowse, "btnOrigBrowse", txtOrigFile, "txtOrigFile", OrigFilePrompt);
    orig->addWidget(grbOrigFile);
    sides->addWidget(grbOrig);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    Label1 = new QLabel(tr("Nicknames of Keys"), central);
    Label1->setObjectName("Label1");
    cbxKey = new QComboBox(central);
    cbxKey->setObjectName("cbxKey");
    cbxKey->setEditable(false);
    // The key box has the same fixed width, 316, as the two sides, so the right column lines up
    // with it.
    cbxKey->setFixedWidth(316);
    cbxKey->setToolTip(tr("Choose an existing key"));
    cbxKey->setAccessibleName(Label1->text());
    cbxKey->setAccessibleDescription(cbxKey->toolTip());
    Label1->setBuddy(cbxKey);
    // With this policy and a fixed width, a long nickname does not change the box's size.
    cbxKey->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    right->addWidget(Label1);
    right->addWidget(cbxKey);
    right->addSpacing(8);

    grbCrypt = Group(central, "grbCrypt", tr("Encrypted Data"));
    grbCrypt->setFixedWidth(316);
    auto* crypt = new QVBoxLayout(grbCrypt);
    crypt->setContentsMargins(8, 6, 8, 8);
    grbCryptText = Group(grbCrypt, "grbCryptText", tr("Encrypted Text"));
    auto* cryptText = new QVBoxLayout(grbCryptText);
    cryptText->setContentsMargins(8, 4, 8, 8);
    memCrypt = new QPlainTextEdit(grbCryptText);
    memCrypt->setObjectName("memCrypt");
    memCrypt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memCrypt->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memCrypt->setMinimumHeight(146);
    memCrypt->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    memCrypt->setPlainText(CryptPrompt);
    memCrypt->setAccessibleName(grbCryptText->title());
    cryptText->addWidget(memCrypt);
    crypt->addWidget(grbCryptText, 1);

    grbCryptFile = Group(grbCrypt, "grbCryptFile", tr("Encrypted File"));
    FileChooser(grbCryptFile, btnEncryptBrowse, "btnEncryptBrowse", txtCryptFile, "txtCryptFile", CryptFilePrompt);
    crypt->addWidget(grbCryptFile);
    right->addWidget(grbCrypt, 1);
    sides->addLayout(right);

    prgBar = new QProgressBar(central);
    prgBar->setObjectName("prgBar");
    // The 0..100 range only holds until SetProgressRange sets the range for a run.
    prgBar->setRange(0, 100);
    prgBar->setValue(0);
    prgBar->setTextVisible(false);
    prgBar->setFixedHeight(14);
    prgBar->setAccessibleName(ProgressName);
    btnCancel = new QPushButton(CancelCaption, central);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setToolTip(CancelHint);
    btnCancel->setAccessibleDescription(CancelHint);
    btnCancel->setFocusPolicy(Qt::NoFocus);
    // Cancel stays off between runs; Escape is connected to the same handler below.
    btnCancel->setEnabled(false);
    auto* progress = new QHBoxLayout;
    progress->setContentsMargins(8, 0, 8, 0);
    progress->addWidget(prgBar, 1, Qt::AlignVCenter);
    progress->addWidget(btnCancel);
    client->addLayout(progress);

    stbStatus = new QStatusBar(this);
    stbStatus->setObjectName("stbStatus");
    stbStatus->setSizeGripEnabled(false);
    statusPanel = new StatusLine(stbStatus);
    statusPanel->setObjectName("stbStatusPanel");
    // Room for the status line's two lines of text.
    stbStatus->setFixedHeight(statusPanel->HeightForLines());
    stbStatus->addWidget(statusPanel, 1);
    setStatusBar(stbStatus);

    // The focus moves from the key box down the plain side, then down the encrypted side.
    setTabOrder(cbxKey, memOrig);
    setTabOrder(memOrig, btnOrigBrowse);
    setTabOrder(btnOrigBrowse, txtOrigFile);
    setTabOrder(txtOrigFile, memCrypt);
    setTabOrder(memCrypt, btnEncryptBrowse);
    setTabOrder(btnEncryptBrowse, txtCryptFile);
    cbxKey->setFocus();

    // The window is not resizable: its size is what the layouts ask for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmMain::BuildMenu()
{
    QMenuBar* mnuMain = menuBar();
    mnuMain->setObjectName("mnuMain");

    QMenu* file = mnuMain->addMenu(tr("&File"));
    file->setObjectName("mnuMainFile");
    mnuMainFileKeys = MenuItem(file, "mnuMainFileKeys", tr("Keys"), QKeySequence("Ctrl+K"));
    mnuMainFileEncrypt = MenuItem(file, "mnuMainFileEncrypt", tr("&Encrypt"), QKeySequence("Ctrl+E"));
    mnuMainFileDecrypt = MenuItem(file, "mnuMainFileDecrypt", tr("&Decrypt"), QKeySequence("Ctrl+D"));
    Separator(file, "mnuBar2");
    mnuMainFileReset = MenuItem(file, "mnuMainFileReset", tr("&Reset All"), QKeySequence("Ctrl+R"));
    Separator(file, "mnuBar3");
    mnuMainFileQuit = MenuItem(file, "mnuMainFileQuit", tr("&Quit"), QKeySequence("Ctrl+Q"));

    QMenu* edit = mnuMain->addMenu(tr("Edit"));
    edit->setObjectName("mnuEdit");
    mnuEditCut = MenuItem(edit, "mnuEditCut", tr("Cu&t"), QKeySequence("Ctrl+X"));
    mnuEditCopy = MenuItem(edit, "mnuEditCopy", tr("&Copy"), QKeySequence("Ctrl+C"));
    mnuEditPaste = MenuItem(edit, "mnuEditPaste", tr("&Paste"), QKeySequence("Ctrl+V"));
    Separator(edit, "mnuBar1");
    mnuEditDelete = MenuItem(edit, "mnuEditDelete", tr("&Delete"), QKeySequence("Ctrl+Del"));
    mnuEditSelectAll = MenuItem(edit, "mnuEditSelectAll", tr("&Select All"), QKeySequence("Ctrl+A"));

    QMenu* options = mnuMain->addMenu(tr("Options"));
    options->setObjectName("mnuOptions");
    mnuOptDepend = MenuItem(options, "mnuOptDepend", tr("Diffusion..."), QKeySequence("Ctrl+I"));
    mnuOptPerm = MenuItem(options, "mnuOptPerm", tr("Permutations..."), QKeySequence("Ctrl+P"));
    Separator(options, "mnuBar4");
    mnuEditAscii = MenuItem(options, "mnuEditAscii", tr("&Character Sets..."), QKeySequence("Ctrl+S"));

    QMenu* help = mnuMain->addMenu(tr("Help"));
    help->setObjectName("mnuHelp");
    mnuHelpHowItWorks = MenuItem(help, "mnuHelpHowItWorks", tr("&Help Topics"), QKeySequence("Ctrl+H"));
    mnuHelpAbout = MenuItem(help, "mnuHelpAbout", tr("&About"), QKeySequence("Ctrl+B"));
}

void TfrmMain::ConnectHandlers()
{
    // Connects a signal to a handler that takes no arguments and runs it inside Guarded. An
    // exception thrown by the handler then becomes a warning box and never reaches Qt's event
    // loop. Any arguments the signal carries are dropped.
    auto on = [this](auto* sender, auto signal, void (TfrmMain::*handler)()) {
        connect(sender, signal, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    on(mnuMainFileQuit, &QAction::triggered, &TfrmMain::mnuMainFileQuitClick);
    on(btnExit, &QToolButton::clicked, &TfrmMain::mnuMainFileQuitClick);
    on(mnuMainFileKeys, &QAction::triggered, &TfrmMain::mnuMainFileKeysClick);
    on(btnKey, &QToolButton::clicked, &TfrmMain::mnuMainFileKeysClick);
    on(mnuMainFileEncrypt, &QAction::triggered, &TfrmMain::mnuMainFileEncryptClick);
    on(btnEncrypt, &QToolButton::clicked, &TfrmMain::mnuMainFileEncryptClick);
    on(mnuMainFileDecrypt, &QAction::triggered, &TfrmMain::mnuMainFileDecryptClick);
    on(btnDecrypt, &QToolButton::clicked, &TfrmMain::mnuMainFileDecryptClick);
    on(mnuMainFileReset, &QAction::triggered, &TfrmMain::mnuMainFileResetClick);
    on(mnuEditCut, &QAction::triggered, &TfrmMain::mnuEditCutClick);
    on(btnCut, &QToolButton::clicked, &TfrmMain::mnuEditCutClick);
    on(mnuEditCopy, &QAction::triggered, &TfrmMain::mnuEditCopyClick);
    on(btnCopy, &QToolButton::clicked, &TfrmMain::mnuEditCopyClick);
    on(mnuEditPaste, &QAction::triggered, &TfrmMain::mnuEditPasteClick);
    on(btnPaste, &QToolButton::clicked, &TfrmMain::mnuEditPasteClick);
    on(mnuEditDelete, &QAction::triggered, &TfrmMain::mnuEditDeleteClick);
    on(mnuEditSelectAll, &QAction::triggered, &TfrmMain::SelectAllInFocused);
    on(mnuOptDepend, &QAction::triggered, &TfrmMain::mnuOptDependClick);
    on(mnuOptPerm, &QAction::triggered, &TfrmMain::mnuOptPermClick);
    on(mnuEditAscii, &QAction::triggered, &TfrmMain::mnuEditAsciiClick);
    on(mnuHelpHowItWorks, &QAction::triggered, &TfrmMain::mnuHelpHowItWorksClick);
    on(mnuHelpAbout, &QAction::triggered, &TfrmMain::mnuHelpAboutClick);
    on(memOrig, &QPlainTextEdit::textChanged, &TfrmMain::memOrigChange);
    on(memCrypt, &QPlainTextEdit::textChanged, &TfrmMain::memCryptChange);
    on(txtOrigFile, &QLineEdit::textChanged, &TfrmMain::txtOrigFileChange);
    on(txtCryptFile, &QLineEdit::textChanged, &TfrmMain::txtCryptFileChange);
    on(btnCancel, &QPushButton::clicked, &TfrmMain::btnCancelClick);
    // Escape cancels a run wherever the focus is; between runs it does nothing.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName("escCancel");
    on(escape, &QShortcut::activated, &TfrmMain::btnCancelClick);
    on(btnOrigBrowse, &QPushButton::clicked, &TfrmMain::btnOrigBrowseClick);
    on(btnEncryptBrowse, &QPushButton::clicked, &TfrmMain::btnEncryptBrowseClick);
    // QComboBox::activated fires only when the user picks an item, not when the index is set in
    // code; KeyBoxSelectionChanged covers the choice made in code.
    on(cbxKey, &QComboBox::activated, &TfrmMain::cbxKeyChange);
    // A change on the clipboard updates the paste and cut/copy states at once, not only at the
    // next painting.
    on(QGuiApplication::clipboard(), &QClipboard::dataChanged, &TfrmMain::OnPaint);
    // focusChanged passes the old and the new widget, which the argument-less helper cannot
    // forward, so it is wrapped in Guarded here.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { Guarded([&] { OnFocusChanged(old, now); }); });

    // Lets this window's eventFilter see the four fields' events.
    for (QWidget* field : {static_cast<QWidget*>(memOrig), static_cast<QWidget*>(memCrypt),
                           static_cast<QWidget*>(txtOrigFile), static_cast<QWidget*>(txtCryptFile)})
        field->installEventFilter(this);
    // A plain-text pane gets its mouse events through its viewport, so the viewports are watched
    // too.
    memOrig->viewport()->installEventFilter(this);
    memCrypt->viewport()->installEventFilter(this);
}

void TfrmMain::Guarded(const std::function<void()>& handler)
{
    // Only these four types are caught; any other exception passes on to the caller.
    try {
        handler();
    } catch (const SettingsStoreError& error) {
        ShowWarning(CoreMessageText(error.Text()));
    } catch (const Viginere_Errors& error) {
        ShowWarning(CoreMessageText(error.Text()));
    } catch (const Ranrot_Errors& error) {
        // Ranrot_Errors gives a Message that goes through MessageText, where the two types above
        // give a Text for CoreMessageText.
        ShowWarning(MessageText(error.Message()));
    } catch (const std::exception& error) {
        ShowWarning(QString::fromLocal8Bit(error.what()));
    }
}

// Sets the state for the first showing: nothing busy, cut/copy and both commands off, and the
// Browse captions set. It also restores the saved window position, reads the permutation settings,
// makes sure the default character sets exist and loads the active ones. The messages from loading
// the sets are kept for OnActivate rather than shown here.
void TfrmMain::FormCreate()
{
    SetCutCopyEnabled(false);
    busy = false;
    fileMode = true;
    statusPromptsOn = true;
    SetCommandState(csEncrypt, false);
    SetCommandState(csDecrypt, false);
    browseCaption = BrowseCaption;
    btnOrigBrowse->setText(browseCaption);
    btnEncryptBrowse->setText(browseCaption);

    chosenFolder_ = QDir::currentPath();
    // The restored position is kept so that Settle can apply it again once the frame is known.
    restoredPosition_ = WindowPosition::Restore(*this, settings);
    windowTop = restoredPosition_.frame.y();
    windowLeft = restoredPosition_.frame.x();

    ReadPermutationSettings();

    EnsureDefaultSets(settings);
    for (const std::string& message : LoadActiveSets(settings)) setLoadMessages_.push_back(MessageText(message));

    chosenFiles.clear();
    // All four prompt flags start true, matching the prompt texts that BuildControls put in the
    // fields.
    origPromptShown = cryptPromptShown = origFilePromptShown = cryptFilePromptShown = true;
    direction = 0;
}

bool TfrmMain::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && !settled_) {
        // The window manager activates a window once it has framed it; only
        // now is the frame known.
        settled_ = true;
        WindowPosition::Settle(*this, restoredPosition_);
    }
    if (e->type() == QEvent::WindowActivate && !activated_)
        QTimer::singleShot(0, this, [this] { OnActivate(); });
    return QMainWindow::event(e);
}

void TfrmMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Some desktops never activate a new window; the first showing counts then.
    if (!activated_) QTimer::singleShot(0, this, [this] { OnActivate(); });
}

void TfrmMain::OnActivate()
{
    // Runs at most once, whether it was posted by the activation or by the first showing.
    if (activated_) return;
    activated_ = true;
    Guarded([this] {
        for (const QString& message : setLoadMessages_) ShowWarning(message);
        setLoadMessages_.clear();
        if (keyStore.PasswordProtected()) {
            keyStore.SetEnteredPassword(std::string());
            if (dialogs_.password) dialogs_.password->exec();
            // Deriving the key of the pairs from the password takes a moment;
            // it is kept until Quit.
            BusyCursor busy;
            keyStore.PrepareMasterKey();
        }
        // Hands this window to the key store as the view whose key box it fills.
        keyStore.LoadKeyList(*this);
        ShowOptionsNotice(true);
        // Locked memory refused, the settings file made private: after the welcome text.
        ShowSecurityNotices(this, [this](const QString& text) { ShowStatus(text); });
        // std::exchange empties pendingFiles_ before the files are chosen, so a list given early
        // is chosen only once.
        if (!pendingFiles_.isEmpty()) ChooseGivenFiles(true, std::exchange(pendingFiles_, {}));
    });
}

void TfrmMain::OpenFiles(const QStringList& paths)
{
    if (paths.isEmpty()) return;
    // Before the first activation the list is only kept. A second call made before then replaces
    // the first list rather than adding to it.
    if (!activated_) {
        pendingFiles_ = paths;
        return;
    }
    Guarded([&] { ChooseGivenFiles(true, paths); });
}

void TfrmMain::ReadPermutationSettings()
{
    textPercentage = settings.ReadInteger(TSettingsStore::Permutation, SettingsLayout::TextPercentage,
                                          SettingsLayout::TextPercentageDefault);
    filePercentage = settings.ReadInteger(TSettingsStore::Permutation, SettingsLayout::FilePercentage,
                                          SettingsLayout::FilePercentageDefault);
    textDynamic = settings.ReadBool(TSettingsStore::Permutation, SettingsLayout::TextDynamic,
                                    SettingsLayout::TextDynamicDefault);
    fileDynamic = settings.ReadBool(TSettingsStore::Permutation, SettingsLayout::FileDynamic,
                                    SettingsLayout::FileDynamicDefault);
}

void TfrmMain::ShowOptionsNotice(bool welcome)
{
    optionsNotice.clear();
    const int textShift =
        settings.ReadInteger(TSettingsStore::Shift, SettingsLayout::TextShift, SettingsLayout::TextShiftDefault);
    const int fileShift =
        settings.ReadInteger(TSettingsStore::Shift, SettingsLayout::FileShift, SettingsLayout::FileShiftDefault);
    // Either shift differing from its default names Diffusion in the notice.
    if (textShift != SettingsLayout::TextShiftDefault || fileShift != SettingsLayout::FileShiftDefault)
        optionsNotice += DiffusionName;

    // Reading the permutation settings again also refreshes the members, after the Permutations
    // dialog may have changed them.
    ReadPermutationSettings();
    if (textPercentage != SettingsLayout::TextPercentageDefault ||
        filePercentage != SettingsLayout::FilePercentageDefault || textDynamic != SettingsLayout::TextDynamicDefault ||
        fileDynamic != SettingsLayout::FileDynamicDefault)
        optionsNotice += PermutationsName;

    // The two set indexes are summed as long long so that two large int values cannot overflow.
    // For example, indexes 0 and 2 give 2 > 0, and Character Sets is named.
    const long long setIndexes =
        static_cast<long long>(
            settings.ReadInteger(TSettingsStore::Ascii, SettingsLayout::TextIndex, SettingsLayout::SetIndexDefault)) +
        settings.ReadInteger(TSettingsStore::Ascii, SettingsLayout::FileIndex, SettingsLayout::SetIndexDefault);
    if (setIndexes > 0) optionsNotice += CharacterSetsName;

    // A list of names shows the non-default notice. With no names, the welcome text is shown at
    // start and the all-defaults text after a dialog.
    if (!optionsNotice.isEmpty())
        optionsNotice = QString(NonDefaultOptions).arg(optionsNotice);
    else if (welcome)
        optionsNotice = QString(Welcome).arg(VersionText);
    else
        optionsNotice = AllOptionsDefault;
    ShowStatus(optionsNotice);
}

void TfrmMain::ShowStatus(const QString& text)
{
    statusPanel->ShowText(text);
}

void TfrmMain::ShowStatus(const char* text)
{
    ShowStatus(QString::fromUtf8(text));
}

// Text that comes from the engine is turned into display text through EngineStatusText; the const
// char* form above takes UTF-8.
void TfrmMain::ShowStatus(const std::string& text)
{
    ShowStatus(EngineStatusText(text));
}

QString TfrmMain::StatusText() const
{
    return statusPanel->text();
}

void TfrmMain::ShowWarning(const QString& text)
{
    Prompts().Warning(this, text);
}

void TfrmMain::SetCutCopyEnabled(bool enabled)
{
    mnuEditCut->setEnabled(enabled);
    mnuEditCopy->setEnabled(enabled);
    btnCut->setEnabled(enabled);
    btnCopy->setEnabled(enabled);
}

void TfrmMain::SetPasteEnabled(bool enabled)
{
    mnuEditPaste->setEnabled(enabled);
    btnPaste->setEnabled(enabled);
}

void TfrmMain::UpdatePasteState()
{
    // During a run the paste state is left as the run set it.
    if (busy) return;
    SetPasteEnabled(!QGuiApplication::clipboard()->text().isEmpty());
}

void TfrmMain::paintEvent(QPaintEvent* e)
{
    QMainWindow::paintEvent(e);
    // Every repaint of the window updates the edit commands to match the clipboard and the focus.
    OnPaint();
}

void TfrmMain::OnPaint()
{
    UpdatePasteState();
    // With no field in focus, paste is turned off and cut/copy are left as they were.
    if (QWidget* field = FocusedField())
        UpdateCutCopyFrom(field);
    else
        SetPasteEnabled(false);
}

void TfrmMain::closeEvent(QCloseEvent* e)
{
    // Closing the window takes the same path as Quit, including its question while a batch runs.
    if (!ending_) Guarded([this] { mnuMainFileQuitClick(); });
    // A batch stays on screen until it has stopped and said what became of
    // its files (then it ends the program), or goes on when the user said No.
    if (!ending_ && batchRunning_) {
        e->ignore();
        return;
    }
    e->accept();
}

void TfrmMain::mnuMainFileQuitClick()
{
    // Once the program is ending or a batch is stopping in order to quit, a further Quit does
    // nothing.
    if (ending_ || quitAfterBatch_) return;
    if (busy && batchRunning_) {
        // Some files are done and some not: the user says whether to stop, and
        // the end of the batch lists which are which before the program ends.
        const bool stop = Prompts().Question(this, StopRunAndQuit);
        // A signal may have ended the program while the question was asked.
        if (!stop || ending_) return;
        // The program is not ended here. The batch, once it has stopped, lists its files and then
        // ends the program.
        quitAfterBatch_ = true;
        cancelRequest_.Request();
        return;
    }
    // A run in progress stops after its block and leaves its file as it was.
    if (busy) cancelRequest_.Request();
    // If saving the position throws, ending_ stays false and Guarded shows the error, so the
    // program keeps running.
    EndProgram();
}

void TfrmMain::QuitBySignal(int signalNumber)
{
    // Only the first signal counts; the signal number kept here also blocks later ones.
    if (ending_ || endingSignal_) return;
    endingSignal_ = signalNumber;
    if (busy) cancelRequest_.Request();
    // The program is told to end at once: a question on screen goes away, and
    // a batch stops at its current file and writes its listing on its way out.
    EndProgram(true);
}

// Saves the window position unless Reset All ran, then marks the program as ending and quits. A
// settings error is thrown on to the caller for a normal quit. When evenIfUnsaved is true it is
// printed to stderr and the program ends anyway.
void TfrmMain::EndProgram(bool evenIfUnsaved)
{
    try {
        // After Reset All the next start is a first start.
        if (!settingsReset_) {
            const QPoint position = WindowPosition::Save(*this, settings);
            windowTop = position.y();
            windowLeft = position.x();
        }
    } catch (const SettingsStoreError& error) {
        if (!evenIfUnsaved) throw;
        std::fprintf(stderr, "cindral: %s\n", MessageText(error.Message()).toLocal8Bit().constData());
    }
    ending_ = true;
    Prompts().Quit();
}

void TfrmMain::mnuMainFileKeysClick()
{
    // The keys dialog is not opened during a run. After the dialog the key list is loaded again,
    // so the key box shows any change.
    if (busy) return;
    if (dialogs_.security) dialogs_.security->exec();
    keyStore.LoadKeyList(*this);
}

void TfrmMain::mnuEditAsciiClick()
{
    if (dialogs_.ascii) dialogs_.ascii->exec();
    // The notice is rebuilt after the dialog so that it shows any option changed in it; the same
    // holds for the two dialogs below.
    ShowOptionsNotice(false);
}

void TfrmMain::mnuOptDependClick()
{
    if (dialogs_.depend) dialogs_.depend->exec();
    ShowOptionsNotice(false);
}

void TfrmMain::mnuOptPermClick()
{
    if (dialogs_.perm) dialogs_.perm->exec();
    ShowOptionsNotice(false);
}

void TfrmMain::mnuHelpAboutClick()
{
    if (dialogs_.about) dialogs_.about->exec();
}

void TfrmMain::mnuMainFileResetClick()
{
    if (busy) return;
    if (!Prompts().CaptionedQuestion(this, ResetCaption, ResetQuestion)) {
        ShowStatus(NothingChanged);
        return;
    }
    settings.ResetAll();
    // Set before the box is shown, so a signal that arrives while the box is up ends the program
    // without writing the window position into the settings that were just reset.
    settingsReset_ = true;
    ShowWarning(QString(ResetDone) + "\n" + ResetTerminate);
    // A signal may have ended the program while the box was shown.
    if (ending_) return;
    ending_ = true;
    Prompts().Quit();
}

void TfrmMain::mnuHelpHowItWorksClick()
{
    // The page's path lets the user open it some other way.
    const QString page = QDir::toNativeSeparators(HelpPagePath(ProgramLanguage()));
    // When no program opens the page, the warning gives its path in the platform's own separators.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
        ShowWarning(QString(HelpNotOpened) + "\n" + HelpPageAt + "\n" + page);
}

// EngineDisplay: only what changes is drawn, so a long run costs little more than
// the same run without a window.
void TfrmMain::SetProgressRange(int minimum, int maximum)
{
    prgBar->setRange(minimum, maximum);
    // Invalidating the clock means the first position after a new range is drawn at once.
    progressClock_.invalidate();
}

int TfrmMain::ProgressMaximum() const
{
    return prgBar->maximum();
}

void TfrmMain::SetProgressPosition(int position)
{
    // Drawing the bar costs more than encrypting a block; it is drawn at most
    // 25 times a second, and at once when a run starts, ends or is reset.
    if (prgBar->value() == position) return;
    // A position at or beyond either end is always drawn. In between, a change that comes within
    // kProgressInterval of the last drawing is skipped; the next change after that interval draws
    // the value current then.
    const bool edge = position <= prgBar->minimum() || position >= prgBar->maximum();
    if (!edge && progressClock_.isValid() && progressClock_.elapsed() < kProgressInterval) return;
    prgBar->setValue(position);
    progressClock_.start();
}

void TfrmMain::ProcessPendingEvents()
{
    // Lets the window handle input, such as Cancel and Escape, and repaint while a long task keeps
    // the thread busy.
    QCoreApplication::processEvents();
}

// KeyListView
void TfrmMain::ClearKeyBox()
{
    cbxKey->clear();
}

void TfrmMain::AppendKeyItem(const std::string& nickname)
{
    cbxKey->addItem(ProgramTextToPane(nickname));
}

void TfrmMain::SelectKeyItem(int index)
{
    // An index outside the list clears the selection; index 5 with three items gives -1.
    cbxKey->setCurrentIndex(index >= 0 && index < cbxKey->count() ? index : -1);
}

void TfrmMain::KeyBoxSelectionChanged()
{
    // A selection made in code runs the same handler as a choice made by the user.
    cbxKeyChange();
}

void TfrmMain::SetKeyIndex(int index)
{
    keyIndex = index;
}

void TfrmMain::SetCurrentKey(const SecretString& key)
{
    currentKey = key;
}

void TfrmMain::SetStatusText(const std::string& text)
{
    // Goes through the std::string form of ShowStatus, so engine texts are converted the same way
    // everywhere.
    ShowStatus(text);
}
