/*
 * Manages the nickname/key pairs held by KeyStore and the optional password that protects them.
 * The list shows the store's nicknames, and choosing one fills the locked nickname and key fields.
 * New and Modify unlock the fields through SetEditMode, and Save writes the pair, reloads the list
 * and selects the saved pair again. Every change to the key field is checked character by
 * character, cut to the longest length the store accepts and summarised as statistics. The Key
 * Generator hands over its key in memory, and the password box sets or removes the store's
 * password after prompts, with store calls run through RunGuarded.
 */
#include "keys/TfrmSecurity.h"

#include "keys/DialogGuard.h"
#include "keys/DialogStatusBar.h"
#include "keys/KeyStatistics.h"
#include "keys/KeyStore.h"
#include "keys/KeyTextConversion.h"
#include "keys/LongestStorablePrefix.h"
#include "keys/TfrmKeyGen.h"
#include "main/BusyCursor.h"
#include "main/SecretKeyField.h"
#include "main/UserPrompts.h"
#include "settings/SettingsLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include "translation/TranslatableText.h"

namespace {

// The fixed explanation shown in lstInfo, one item per line.
constexpr TranslatableText InfoLines = {
    "TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity",
        "This program encrypts and decrypts data using the keys you provide.\n"
        "The level of security is highly dependent of your choices. Short keys\n"
        "with simple words, such as names are easily guessed by others.\n"
        "Any short selection of words found in dictionaries, might be figured\n"
        "out by use of special designed programs.\n"
        "\n"
        "Therefore, choose long keys, for example full sentences from a book,\n"
        "a newspaper or so, or even better, use nonsense words or just long\n"
        "sequences of characters. The 'Key Generator' is a useful tool for\n"
        "this purpose. To help remembering which key has been used,\n"
        "every key should be related to a nickname of your choice.\n"
        "These do not influence the encryption in any way; they are only for\n"
        "your convenience and may very well be comprised by simple words\n"
        "and/or names, see the examples.\n"
        "\n"
        "NB! Too long keys may be illegal to use. Check your local laws.\n"
        "\n"
        "Both your nicknames and your keys are stored in your computer\n"
        "in i database called the Registry. Other users of this computer may\n"
        "access these keys, especially any possible administrator. Therefore,\n"
        "you may choose to store these nicknames and keys encrypted by a\n"
        "password, which will act as a key. However, this password/key will\n"
        "not be stored in the Registry, so no one can get access to it.\n"
        "\n"
        "When starting the program you'll be asked for the password, which is\n"
        "then used to decrypt the stored nicknames and keys for use only\n"
        "while running the program. Also this password should be chosen\n"
        "with care, but since there is no nickname related to it, you may\n"
        "choose something easier to remember than the keys mentioned\n"
        "above. This password is only for your protection against other users\n"
        "of this computer and possible administrators. The real keys are for\n"
        "the security of your data, however you choose to distribute it,\n"
        "by floppies, network, e-mail, CDs or so.\n"
        "\n"
        "Good luck with your use of Cindral.")};

constexpr TranslatableText ChosenText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Nickname chosen. Corresponding key is shown above.")};
constexpr TranslatableText NewText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Set the nickname and the key (the Key Generator is recommended) to desired values, and save it when finished.")};
constexpr TranslatableText ModifyText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Modify the nickname and/or the key (the Key Generator is recommended), and save it when finished.")};
constexpr TranslatableText CreatedText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "New pair created.")};
constexpr TranslatableText ModifiedText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Modification saved.")};
constexpr TranslatableText DeleteQuestion = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Are you sure you want to delete this Nickname-Key pair permanently?")};
constexpr TranslatableText DeleteCaption = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "DELETE")};
constexpr TranslatableText NothingDeletedText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Nothing deleted.")};
constexpr TranslatableText DeletedText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Nickname-key deleted.")};
// It is appended straight after DeletedText, hence the leading space.
constexpr TranslatableText NoneLeftText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", " None left, so the original ones are restored.")};
constexpr TranslatableText KeyCopiedText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Key copied from the Key Generator. Save it now, if you would like to use it later.")};
constexpr TranslatableText NoKeyCopiedText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "No key was copied from the Key Generator.")};
constexpr TranslatableText TooLongWarning = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "The Key is too long to be stored in the Registry! It will now be truncated to its maximum size.")};
constexpr TranslatableText TruncatingText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Truncating the Key...")};
constexpr TranslatableText TruncatedText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "The Key is truncated to its maximum size.")};
constexpr TranslatableText PasswordCaption = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Password")};
constexpr TranslatableText PasswordPrompt = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Enter a password to encrypt the nicknames && keys")};
constexpr TranslatableText PasswordAgainPrompt = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Enter the same password again")};
constexpr TranslatableText PasswordsDifferMessage = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "The two passwords differ, so no password was chosen.")};
// Both typed passwords are cut to this many characters before they are compared and used.
const int PasswordMaxLength = 255;
constexpr TranslatableText InformationCaption = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Information")};
constexpr TranslatableText NoPasswordMessage = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "No Password was chosen")};
constexpr TranslatableText NoPasswordText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "No Password was chosen.")};
constexpr TranslatableText PasswordSetMessage = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "The keys and nicknames are now stored encrypted with your password.\n"
    "From now on, you'll be asked for this password when starting the program.\n"
    "Any password will be accepted, but the stored keys and nicknames\n"
    "will be decrypted by the entered password, and if wrong, nonsense keys\n"
    "and nicknames will be the results. Hence, without the correct password,\n"
    "your stored keys cannot be used by anyone (including yourself).\n\n"
    "NB! For safety reason, this password is NOT stored! This is the reason\n"
    "why the program cannot check whether or not the entered password is\n"
    "correct. However, you can easily check this by having a look at the\n"
    "nicknames, seeing if they are as you expect them to be. If still 'encrypted',\n"
    "exit the program and go for another try.")};
constexpr TranslatableText PasswordActivatedText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "The given password is activated.")};
constexpr TranslatableText RemoveQuestion = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "If you choose to remove the password, the nicknames and keys "
    "will be stored as you see them now. If you entered the wrong password when "
    "starting the program (so that you don't see the original nicknames/keys now), "
    "you are adviced not to go on with this, because otherwise they will be gone for ever!\n\n"
    "Do you want to remove the password?")};
constexpr TranslatableText RemoveCaption = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "Warning")};
constexpr TranslatableText PasswordRemovedMessage = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "The keys and nicknames are now stored as they are shown here, without any password.")};
constexpr TranslatableText PasswordRemovedText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "The password is removed.")};
constexpr TranslatableText PasswordStillActiveText = {"TfrmSecurity", QT_TRANSLATE_NOOP("TfrmSecurity", "The password is still active.")};

QPushButton* MakeButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    // Only the button the dialog's mode names answers Enter.
    button->setAutoDefault(false);
    button->setMinimumWidth(75);
    return button;
}

// With the default empty hint the label shows no tooltip.
QLabel* MakeLabel(const QString& name, const QString& caption, QWidget* parent, const QString& hint = {})
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setToolTip(hint);
    return label;
}

} // namespace

// settings_ is obtained from the key store, so the Password flag read here and the TempKey value
// deleted here belong to the store's settings.
TfrmSecurity::TfrmSecurity(KeyStore& keyStore, TfrmKeyGen& keyGenerator, QWidget* parent)
    : QDialog(parent), keyStore_(keyStore), keyGenerator_(keyGenerator), settings_(keyStore.Settings())
{
    setObjectName("frmSecurity");
    setWindowTitle(tr("Nicknames, keys & password"));
    BuildControls();
}

TfrmSecurity::~TfrmSecurity() = default;

void TfrmSecurity::BuildControls()
{
    lblKeys = MakeLabel("lblKeys", tr("Nicknames of Keys"), this);
    lstKeys = new QListWidget(this);
    lstKeys->setObjectName("lstKeys");
    // The list has no buddy label, so its accessible name is taken from the caption above it.
    lstKeys->setAccessibleName(lblKeys->text());
    lstKeys->setToolTip(tr("Choose from list to modify/delete"));
    lstKeys->setFixedWidth(137);
    lstKeys->setMinimumHeight(145);

    btnNew = MakeButton("btnNew", tr("&New"), tr("Create a new Nickname-Key pair"), this);
    btnModify = MakeButton("btnModify", tr("&Modify"), tr("Modify the chosen Nickname-Key pair"), this);
    btnDelete = MakeButton("btnDelete", tr("&Delete"), tr("Delete the chosen Nickname-Key pair"), this);
    btnSave = MakeButton("btnSave", tr("&Save"), tr("Save the created or modified Nickname_Key pair"), this);

    lblNickname = MakeLabel("lblNickname", tr("Nickname"), this);
    txtNickname = new QLineEdit(this);
    txtNickname->setObjectName("txtNickname");
    txtNickname->setToolTip(tr("Enter new name of old/new key"));
    txtNickname->setFixedWidth(137);
    btnKeyGen = MakeButton("btnKeyGen", tr("&Key Generator"), QString(), this);
    btnKeyGen->setFixedWidth(139);

    lblRealKey = MakeLabel("lblRealKey", tr("Key"), this);
    txtRealKey = new QLineEdit(this);
    txtRealKey->setObjectName("txtRealKey");
    SecretKeyField::Guard(txtRealKey);
    txtRealKey->setToolTip(tr("Enter the real key the nickname is referring at"));
    lblNickname->setBuddy(txtNickname);
    lblRealKey->setBuddy(txtRealKey);

    gbxInfo = new QGroupBox(tr("Very Important Information"), this);
    gbxInfo->setObjectName("gbxInfo");
    // Bold is wanted only for the group's title. The list inside would inherit it, so it is given
    // the dialog's font with bold switched off.
    QFont bold = gbxInfo->font();
    bold.setBold(true);
    gbxInfo->setFont(bold);
    lstInfo = new QListWidget(gbxInfo);
    lstInfo->setObjectName("lstInfo");
    lstInfo->setAccessibleName(gbxInfo->title());
    QFont plain = font();
    plain.setBold(false);
    lstInfo->setFont(plain);
    // Without focus or selection the list reads as fixed text, and Tab passes it by.
    lstInfo->setFocusPolicy(Qt::NoFocus);
    lstInfo->setSelectionMode(QAbstractItemView::NoSelection);
    lstInfo->setMinimumSize(361, 137);
    QPalette infoPalette = lstInfo->palette();
    // Using the window colour as the list's base makes it look like part of the dialog rather than
    // an input box.
    infoPalette.setColor(QPalette::Base, infoPalette.color(QPalette::Window));
    lstInfo->setPalette(infoPalette);
    auto* infoLayout = new QVBoxLayout(gbxInfo);
    infoLayout->addWidget(lstInfo);

    gbxStat = new QGroupBox(tr("Statistics"), this);
    gbxStat->setObjectName("gbxStat");
    const QString bitHint = tr("A measure of security level");
    const QString combsHint = tr("For example: 1.47e+166 = 1.47 * 10...0 with 166 zeroes");
    Label3 = MakeLabel("Label3", tr("Number of characters in key"), gbxStat);
    lblCharLen = MakeLabel("lblCharLen", QString(), gbxStat);
    Label1 = MakeLabel("Label1", tr("Bit length of chosen key"), gbxStat, bitHint);
    lblBitLength = MakeLabel("lblBitLength", QString(), gbxStat, bitHint);
    Label2 = MakeLabel("Label2", tr("Possible keys of this length"), gbxStat, combsHint);
    lblKeyCombs = MakeLabel("lblKeyCombs", QString(), gbxStat, combsHint);
    auto* statLayout = new QGridLayout(gbxStat);
    statLayout->setVerticalSpacing(2);
    statLayout->addWidget(Label3, 0, 0);
    statLayout->addWidget(lblCharLen, 0, 1);
    statLayout->addWidget(Label1, 1, 0);
    statLayout->addWidget(lblBitLength, 1, 1);
    statLayout->addWidget(Label2, 2, 0);
    statLayout->addWidget(lblKeyCombs, 2, 1);
    statLayout->setColumnMinimumWidth(1, 72);
    statLayout->setHorizontalSpacing(12);

    cbxPassword = new QCheckBox(tr("Protect your Nicknames and Keys with a password"), this);
    cbxPassword->setObjectName("cbxPassword");
    cbxPassword->setToolTip(tr("Check to setup a password. Uncheck to remove it."));
    // With click focus only, keyboard navigation alone never reaches the box, so it cannot start a
    // password change by accident.
    cbxPassword->setFocusPolicy(Qt::ClickFocus);

    btnOK = MakeButton("btnOK", tr("&Close"), tr("Close this Window. Any unsaved values will be lost."), this);
    btnOK->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    btnOK->setMinimumWidth(259);

    // ShowStatus writes into the panel that MakeDialogStatusBar returns through statusPanel.
    stbStatus = MakeDialogStatusBar(this, statusPanel);

    // Top: the list, the four commands and the explanation.
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(lblKeys);
    listColumn->addWidget(lstKeys, 1);
    auto* commandColumn = new QVBoxLayout;
    // A gap as tall as the list's caption puts the first command button level with the top of the
    // list.
    commandColumn->addSpacing(lblKeys->sizeHint().height());
    for (QPushButton* button : {btnNew, btnModify, btnDelete, btnSave}) commandColumn->addWidget(button);
    commandColumn->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(listColumn);
    top->addLayout(commandColumn);
    top->addWidget(gbxInfo, 1);

    // Middle: the nickname, the statistics and the password.
    auto* nicknameColumn = new QVBoxLayout;
    nicknameColumn->addWidget(lblNickname);
    nicknameColumn->addWidget(txtNickname);
    nicknameColumn->addWidget(btnKeyGen);
    nicknameColumn->addStretch(1);
    auto* passwordColumn = new QVBoxLayout;
    passwordColumn->addSpacing(8);
    passwordColumn->addWidget(cbxPassword);
    passwordColumn->addSpacing(8);
    passwordColumn->addWidget(btnOK);
    passwordColumn->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(nicknameColumn);
    middle->addWidget(gbxStat);
    middle->addLayout(passwordColumn, 1);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(16, 8, 16, 4);
    content->addLayout(top, 1);
    content->addLayout(middle);
    content->addWidget(lblRealKey);
    content->addWidget(txtRealKey);

    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    dialogLayout->setSpacing(0);
    dialogLayout->addLayout(content, 1);
    dialogLayout->addWidget(stbStatus);

    setTabOrder(btnOK, lstKeys);
    setTabOrder(lstKeys, txtNickname);
    setTabOrder(txtNickname, btnKeyGen);
    setTabOrder(btnKeyGen, txtRealKey);
    setTabOrder(txtRealKey, btnNew);
    setTabOrder(btnNew, btnModify);
    setTabOrder(btnModify, btnDelete);
    setTabOrder(btnDelete, btnSave);

    FillInfoList();
    // A fixed dialog of at least the classic 665 x 310 client pixels.
    resize(sizeHint().expandedTo(QSize(665, 310)));
    // Fixing the size after the resize keeps the user from resizing the dialog.
    setFixedSize(size());

    connect(lstKeys, &QListWidget::itemClicked, this, [this] { lstKeysClick(); });
    connect(lstKeys, &QListWidget::currentRowChanged, this, [this] {
        // Keyboard moves through the list choose like clicks; a mouse click is
        // handled once, by itemClicked.
        if (QGuiApplication::mouseButtons() == Qt::NoButton) lstKeysClick();
    });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnModify, &QPushButton::clicked, this, [this] { btnModifyClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnKeyGen, &QPushButton::clicked, this, [this] { btnKeyGenClick(); });
    connect(txtRealKey, &QLineEdit::textChanged, this, [this] { txtRealKeyChange(); });
    connect(cbxPassword, &QCheckBox::toggled, this, [this] { cbxPasswordClick(); });
    // Close only accepts the dialog. Unsaved text in the fields is replaced on the next showing,
    // when OnActivate reloads the list.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmSecurity::ShowStatus(const QString& text)
{
    statusPanel->setText(text);
}

// Splitting on newlines gives one item per line, blank lines included, from the current
// translation. SetEditMode calls this too, and rebuilding the list also brings it back to its
// first line.
void TfrmSecurity::FillInfoList()
{
    lstInfo->clear();
    lstInfo->addItems(QString(InfoLines).split(QLatin1Char('\n')));
}

// While settingCheckBox is set, cbxPasswordClick ignores the toggled signal that setChecked sends.
// A change of the box from code therefore never starts setting or removing the password.
void TfrmSecurity::SetPasswordBox(bool checked)
{
    settingCheckBox = true;
    cbxPassword->setChecked(checked);
    settingCheckBox = false;
}

// With the list's signals blocked, a row chosen by code does not run lstKeysClick through
// currentRowChanged. A row of -1 also clears the selection, so no item looks chosen.
void TfrmSecurity::SelectRow(int row)
{
    const QSignalBlocker quiet(lstKeys);
    lstKeys->setCurrentRow(row);
    if (row < 0) lstKeys->clearSelection();
}

void TfrmSecurity::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show, such as restoring a minimised window, leaves the dialog as it was. Only
    // a show requested by the program reloads and resets it.
    if (!event->spontaneous()) OnActivate();
}

// Locks Modify and Delete, keeps the index that ReloadPairs returns, and empties both fields. The
// list is then refilled in the store's order. Signals are blocked while it is cleared and
// refilled, so no lstKeysClick runs midway. Afterwards nothing is selected, and Modify and Delete
// come back only when lstKeysClick accepts a row.
void TfrmSecurity::RefreshList()
{
    btnDelete->setEnabled(false);
    btnModify->setEnabled(false);
    storedKeyIndex = keyStore_.ReloadPairs();
    txtNickname->setText(QString());
    txtRealKey->setText(QString());
    {
        const QSignalBlocker quiet(lstKeys);
        lstKeys->clear();
        for (const std::string& nickname : keyStore_.NicknameList()) lstKeys->addItem(FieldTextOf(nickname));
    }
    selectedIndex = -1;
}

// With on set, the two fields, Save and the Key Generator are enabled and Save answers Enter.
// Otherwise New, Modify and Delete are enabled and Close answers Enter.
void TfrmSecurity::SetEditMode(bool on)
{
    FillInfoList();
    txtNickname->setEnabled(on);
    txtRealKey->setEnabled(on);
    btnSave->setEnabled(on);
    btnKeyGen->setEnabled(on);
    btnSave->setDefault(on);
    btnOK->setDefault(!on);
    btnDelete->setEnabled(!on);
    btnModify->setEnabled(!on);
    btnNew->setEnabled(!on);
    if (txtNickname->isEnabled()) txtNickname->setFocus();
}

void TfrmSecurity::OnActivate()
{
    // Each showing probes the store's key limit afresh, since KeyLengthFits trusts a fitting
    // length only while the dialog stays open.
    knownToFit_ = 0;
    RunGuarded(this, [this] {
        SetPasswordBox(settings_.ReadBool(TSettingsStore::Keys, SettingsLayout::Password, SettingsLayout::PasswordDefault));
        quietSelection = false;
        RefreshList();
        SelectRow(storedKeyIndex);
        selectedIndex = storedKeyIndex;
        // With the row ReloadPairs returned, the fields show that pair. If the index is -1 or
        // beyond the list, nothing is selected and the fields stay empty.
        lstKeysClick();
    });
    // These run even when a store call inside RunGuarded failed, so the dialog always opens in
    // browse mode with the fields locked.
    txtNickname->setEnabled(false);
    txtRealKey->setEnabled(false);
    btnSave->setEnabled(false);
    btnNew->setEnabled(true);
    btnSave->setDefault(false);
    btnOK->setDefault(true);
    lstKeys->setFocus();
}

void TfrmSecurity::lstKeysClick()
{
    const int row = lstKeys->currentRow();
    // A click that selects no nickname (an empty list, or below the last item)
    // changes nothing.
    if (row < 0 || row >= keyStore_.nrKeys() || !lstKeys->currentItem() || !lstKeys->currentItem()->isSelected())
        return;
    selectedIndex = row;
    // The row indexes NicknameList and RealKeyList alike, so the list rows must stay in the
    // store's order, as RefreshList builds them.
    txtNickname->setText(FieldTextOf(keyStore_.NicknameList()[row]));
    txtRealKey->setText(FieldTextOf(keyStore_.RealKeyList()[row]));
    SetEditMode(false);
    // Save sets quietSelection while it selects the saved pair again, so its own message is not
    // overwritten.
    if (!quietSelection) ShowStatus(ChosenText);
}

void TfrmSecurity::btnNewClick()
{
    // creatingNew tells Save to add a pair instead of changing the selected one.
    creatingNew = true;
    SetEditMode(true);
    // The selection is cleared so that no existing pair looks as if it is being edited.
    SelectRow(-1);
    txtNickname->setText(tr("New Nickname"));
    // Setting the key text runs txtRealKeyChange, so the statistics match the placeholder at once.
    txtRealKey->setText(tr("New Key"));
    ShowStatus(NewText);
}

void TfrmSecurity::btnModifyClick()
{
    // Save will then overwrite the pair at selectedIndex with the field contents.
    creatingNew = false;
    SetEditMode(true);
    ShowStatus(ModifyText);
}

void TfrmSecurity::btnSaveClick()
{
    QString warning;
    // The nickname and the key are both checked before anything is stored. On either failure the
    // dialog stays in edit mode so the text can be corrected.
    const std::optional<std::string> nickname = KeyTextFromField(txtNickname->text(), warning);
    if (!nickname) {
        Prompts().Warning(this, warning);
        return;
    }
    qsizetype position = 0;
    const std::optional<SecretString> key = SecretFromField(txtRealKey->text(), position);
    if (!key) {
        Prompts().Warning(this, KeyCharacterWarning(position));
        return;
    }
    // A change without a valid selected row saves nothing and shows nothing.
    if (!creatingNew && (selectedIndex < 0 || selectedIndex >= keyStore_.nrKeys())) return;

    RunGuarded(this, [&] {
        // saved starts as the changed row, and AddPair returns the new pair's row. Either way the
        // list lands on the saved pair after the reload.
        int saved = selectedIndex;
        {
            // Storing into a protected store of the earlier form converts it,
            // which derives the password's key: a moment.
            BusyCursor busy;
            if (creatingNew)
                saved = keyStore_.AddPair(*nickname, *key);
            else
                keyStore_.ModifyPair(selectedIndex, *nickname, *key);
        }
        if (creatingNew) {
            ShowStatus(CreatedText);
            btnModify->setEnabled(true);
        } else {
            ShowStatus(ModifiedText);
            btnNew->setEnabled(true);
        }
        quietSelection = true;
        SetEditMode(false);
        RefreshList();
        SelectRow(saved);
        selectedIndex = saved;
        lstKeysClick();
        lstKeys->setFocus();
        quietSelection = false;
    });
    // If the guarded work stops before its end, the reset inside it is skipped, and this one still
    // clears the flag.
    quietSelection = false;
}

void TfrmSecurity::btnDeleteClick()
{
    // Delete acts only on a valid selected row, and a declined question leaves the store
    // untouched.
    if (selectedIndex < 0 || selectedIndex >= keyStore_.nrKeys()) return;
    if (!Prompts().CaptionedQuestion(this, DeleteCaption, DeleteQuestion)) {
        ShowStatus(NothingDeletedText);
        return;
    }
    RunGuarded(this, [this] {
        {
            BusyCursor busy;
            // DeletePair is given the row to delete and the current stored index, and its result
            // becomes the new stored index.
            storedKeyIndex = keyStore_.DeletePair(selectedIndex, storedKeyIndex);
        }
        RefreshList();
        // When the store reports no pairs left after the delete, the extra sentence is appended to
        // the message.
        ShowStatus(QString(DeletedText) + (keyStore_.nrKeys() == 0 ? QString(NoneLeftText) : QString()));
    });
}

void TfrmSecurity::btnKeyGenClick()
{
    // The generator runs modally, so the code below runs only after the user has closed it.
    keyGenerator_.exec();
    // The key comes over in memory; a TempKey value left in the store by an
    // earlier hand-over is never used and goes at once.
    RunGuarded(this, [this] { settings_.DeleteValue(TSettingsStore::Keys, "TempKey"); });
    // TakeAcceptedKey hands a key over once. A later cancel in the generator therefore finds
    // nothing and cannot bring back an older key.
    if (const std::optional<SecretString> key = keyGenerator_.TakeAcceptedKey()) {
        // The new text runs txtRealKeyChange, which checks the characters, cuts the key to what
        // the store takes and updates the statistics.
        txtRealKey->setText(FieldTextOf(*key));
        ShowStatus(KeyCopiedText);
    } else {
        ShowStatus(NoKeyCopiedText);
    }
    txtRealKey->setFocus();
}

// Probes the store with a key of length copies of 'x' and caches the largest length that fitted.
// If 500 fitted, 300 is answered at once, while 600 probes again. A length that failed is not
// cached, so asking for it again probes once more.
bool TfrmSecurity::KeyLengthFits(std::size_t length)
{
    // The store's limit does not change while the dialog is open: a length up
    // to one that fitted needs no further write.
    if (length <= knownToFit_) return true;
    if (!keyStore_.CanStoreKey(std::string(length, 'x'))) return false;
    knownToFit_ = length;
    return true;
}

// acceptedKeyText_ holds the last text that converted. After a bad character the field falls back
// to that text, and since setText emits textChanged only for a different text, the handler runs
// once more with the good text.
void TfrmSecurity::txtRealKeyChange()
{
    qsizetype position = 0;
    const std::optional<SecretString> key = SecretFromField(txtRealKey->text(), position);
    if (!key) {
        Prompts().Warning(this, KeyCharacterWarning(position));
        // Runs this handler again with the last usable text.
        txtRealKey->setText(acceptedKeyText_);
        return;
    }
    acceptedKeyText_ = txtRealKey->text();

    const std::size_t length = key->size();
    // A store that takes not even an empty key is failing, not full: the key is
    // left as it is and Save reports the failure.
    if (!KeyLengthFits(length) && keyStore_.CanStoreKey(std::string())) {
        Prompts().Warning(this, TooLongWarning);
        std::size_t fits = 0;
        {
            BusyCursor busy;
            ShowStatus(TruncatingText);
            // Gets the largest length up to length that KeyLengthFits accepts. Each accepted probe
            // raises knownToFit_, so the later check of the cut key costs no further store write.
            fits = LongestStorablePrefix(length, [this](std::size_t n) { return KeyLengthFits(n); });
        }
        ShowStatus(TruncatedText);
        // Runs this handler again, which fills in the statistics.
        txtRealKey->setText(FieldTextOf(SecretString(key->View().substr(0, fits))));
        return;
    }

    // The statistics depend on the key's length alone, not on which characters it holds.
    const KeyStatistics statistics = KeyStatistics::ForLength(length);
    lblCharLen->setText(QString::fromStdString(statistics.characters));
    lblBitLength->setText(QString::fromStdString(statistics.bitLength));
    lblKeyCombs->setText(QString::fromStdString(statistics.possibleKeys));
}

void TfrmSecurity::cbxPasswordClick()
{
    // Toggles made by SetPasswordBox are ignored, so only the user's clicks get here.
    if (settingCheckBox) return;
    if (cbxPassword->isChecked())
        SetPassword();
    else
        RemovePassword();
    // The box always shows the stored flag, also after a failed store.
    RunGuarded(this, [this] { SetPasswordBox(keyStore_.PasswordProtected()); });
}

void TfrmSecurity::SetPassword()
{
    keyStore_.SetEnteredPassword(SecretString());
    // Unticks the box through SetPasswordBox, so RemovePassword is not started, and tells the user
    // that no password was chosen.
    const auto noPassword = [this] {
        SetPasswordBox(false);
        Prompts().CaptionedInformation(this, InformationCaption, NoPasswordMessage);
    };
    // The password is typed hidden, so it is asked twice: a typing error would
    // otherwise lock the pairs under a password nobody knows.
    // Once the prompts are gone, these are the program's own copies.
    QString answer;
    QString again;
    const ScopedFieldTextWipe wipeAnswer(answer);
    const ScopedFieldTextWipe wipeAgain(again);
    if (!Prompts().InputSecret(this, PasswordCaption, PasswordPrompt, answer)) {
        noPassword();
        ShowStatus(NoPasswordText);
        return;
    }
    // A 300-character entry keeps its first 255. An empty entry counts as no password and leaves
    // the status text unchanged, unlike a cancelled prompt.
    answer.truncate(PasswordMaxLength);
    if (answer.isEmpty()) {
        noPassword();
        return;
    }
    if (!Prompts().InputSecret(this, PasswordCaption, PasswordAgainPrompt, again)) {
        noPassword();
        ShowStatus(NoPasswordText);
        return;
    }
    again.truncate(PasswordMaxLength);
    // Both entries are compared after cutting, so two entries that differ only after character 255
    // count as equal.
    if (again != answer) {
        SetPasswordBox(false);
        Prompts().Warning(this, PasswordsDifferMessage);
        ShowStatus(NoPasswordText);
        return;
    }
    qsizetype position = 0;
    // Only the confirmed text is converted. A character that cannot be used warns with its
    // position and leaves the box unticked.
    const std::optional<SecretString> password = SecretFromField(answer, position);
    if (!password) {
        SetPasswordBox(false);
        Prompts().Warning(this, PasswordCharacterWarning(position));
        return;
    }
    // The pairs are stored under the password before the box is shown, so they
    // are never left plain under a set flag while it waits. Deriving the
    // password's key takes a moment.
    if (!RunGuarded(this, [&] {
            BusyCursor busy;
            keyStore_.ActivatePassword(*password, storedKeyIndex);
        }))
        return;
    Prompts().CaptionedInformation(this, InformationCaption, PasswordSetMessage);
    ShowStatus(PasswordActivatedText);
}

// Declining the question ticks the box again through SetPasswordBox, so SetPassword is not
// started. On consent the store rewrites the pairs without a password. A failed store call returns
// without a message, and the caller then sets the box to the stored flag.
void TfrmSecurity::RemovePassword()
{
    if (!Prompts().CaptionedQuestion(this, RemoveCaption, RemoveQuestion)) {
        SetPasswordBox(true);
        ShowStatus(PasswordStillActiveText);
        return;
    }
    if (!RunGuarded(this, [this] { keyStore_.RemovePassword(storedKeyIndex); })) return;
    Prompts().CaptionedInformation(this, InformationCaption, PasswordRemovedMessage);
    ShowStatus(PasswordRemovedText);
}
