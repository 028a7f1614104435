/*
 * Runs the key generator dialog. Each programmatic show (Activate) stops the generator, drops any
 * accepted key and reloads the stored set names, and resets the length to
 * KeyGenerator::DefaultLength. Start hands the chosen row and length to generator_, which then
 * collects the mouse moves over the frame through the event filter until Move reports that Get Key
 * may be used. Get Key puts the generated key into the key field. OK turns the field's text back
 * into a SecretString, which the caller then takes with TakeAcceptedKey. Which button answers
 * Enter is switched by hand at each of these steps.
 */
#include "keys/TfrmKeyGen.h"

#include "keys/DialogGuard.h"
#include "keys/DialogStatusBar.h"
#include "keys/KeyTextConversion.h"
#include "main/BusyCursor.h"
#include "main/SecretKeyField.h"
#include "main/UserPrompts.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include "translation/TranslatableText.h"

namespace {

// Each text is marked for translation under the TfrmKeyGen context and is passed wherever the
// dialog expects a QString.
constexpr TranslatableText ChooseText = {"TfrmKeyGen", QT_TRANSLATE_NOOP("TfrmKeyGen", "Choose length of key and type of characters, then start the generator.")};
constexpr TranslatableText EmptySetMessage = {"TfrmKeyGen", QT_TRANSLATE_NOOP("TfrmKeyGen", "The chosen set has no characters, so this set cannot be used!")};
constexpr TranslatableText EmptySetStatus = {"TfrmKeyGen", QT_TRANSLATE_NOOP("TfrmKeyGen", "An empty set was chosen!")};
constexpr TranslatableText MoveText = {"TfrmKeyGen", QT_TRANSLATE_NOOP("TfrmKeyGen", "Move the mouse over the frame, at least until reaching '100%', then use 'Get Key' at any time.")};
constexpr TranslatableText PoolFullText = {"TfrmKeyGen", QT_TRANSLATE_NOOP("TfrmKeyGen", "You may now click at the 'Get Key' button at any time (or hit Enter), but the more movements, the better.")};
constexpr TranslatableText GeneratingText = {"TfrmKeyGen", QT_TRANSLATE_NOOP("TfrmKeyGen", "Generates the key from your mouse movements. Please wait...")};
constexpr TranslatableText GeneratedText = {"TfrmKeyGen", QT_TRANSLATE_NOOP("TfrmKeyGen", "Key generated from your mouse movements and the internal clock time.")};
constexpr TranslatableText InternalErrorText = {"TfrmKeyGen", QT_TRANSLATE_NOOP("TfrmKeyGen", "An internal error occurred in Cindral!")};

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Only the button the dialog's state names answers Enter.
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeLabel(const QString& name, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

// Delegates with a default-constructed settings store, which the generator takes over by move.
TfrmKeyGen::TfrmKeyGen(QWidget* parent) : TfrmKeyGen(TSettingsStore(), parent) {}

TfrmKeyGen::TfrmKeyGen(TSettingsStore settings, QWidget* parent)
    : QDialog(parent), generator_(std::move(settings))
{
    setObjectName("frmKeyGen");
    setWindowTitle(tr("Key Generator"));
    BuildControls();
}

TfrmKeyGen::~TfrmKeyGen() = default;

void TfrmKeyGen::BuildControls()
{
    GroupBox1 = new QGroupBox(tr("Choose length of Key"), this);
    GroupBox1->setObjectName("GroupBox1");
    Label1 = MakeLabel("Label1", tr("Number of characters in key"), GroupBox1);
    txtNrChar = new QLineEdit(GroupBox1);
    txtNrChar->setObjectName("txtNrChar");
    // Five characters only limit what can be typed; KeyGenerator::ReadLength still decides which
    // lengths are used.
    txtNrChar->setMaxLength(5);
    txtNrChar->setFixedWidth(64);
    Label2 = MakeLabel("Label2", tr("Corresponding bit length:"), GroupBox1);
    lblBitLength = MakeLabel("lblBitLength", QString(), GroupBox1);
    auto* lengthLayout = new QGridLayout(GroupBox1);
    lengthLayout->addWidget(Label1, 0, 0);
    lengthLayout->addWidget(txtNrChar, 0, 1);
    lengthLayout->addWidget(Label2, 1, 0);
    lengthLayout->addWidget(lblBitLength, 1, 1);
    lengthLayout->setColumnStretch(0, 1);

    GroupBox2 = new QGroupBox(tr("Choose type of characters in key"), this);
    GroupBox2->setObjectName("GroupBox2");
    lbxNames = new QListWidget(GroupBox2);
    lbxNames->setObjectName("lbxNames");
    lbxNames->setAccessibleName(GroupBox2->title());
    auto* setsLayout = new QVBoxLayout(GroupBox2);
    setsLayout->addWidget(lbxNames);

    btnStart = MakeButton("btnStart", tr("&Start Generator"), this);
    btnStop = MakeButton("btnStop", tr("&Get Key"), this);
    bitOk = MakeButton("bitOk", tr("OK"), this);
    bitOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    bitCancel = MakeButton("bitCancel", tr("Cancel"), this);
    bitCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    gbxCursor = new QGroupBox(tr("Frame for the mouse pointer to be moved over"), this);
    gbxCursor->setObjectName("gbxCursor");
    // Tracking delivers moves with no button pressed. The event filter installed next routes them
    // to gbxCursorMouseMove.
    gbxCursor->setMouseTracking(true);
    gbxCursor->installEventFilter(this);
    gbxCursor->setMinimumSize(330, 220);
    // Hiding the frame must not move the other controls.
    QSizePolicy framePolicy = gbxCursor->sizePolicy();
    framePolicy.setRetainSizeWhenHidden(true);
    gbxCursor->setSizePolicy(framePolicy);
    lblXY = MakeLabel("lblXY", QString(), gbxCursor);
    QFont bold = lblXY->font();
    bold.setBold(true);
    lblXY->setFont(bold);
    lblXY->setAlignment(Qt::AlignCenter);
    // Movements over the percentage count as movements over the frame.
    lblXY->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* frameLayout = new QVBoxLayout(gbxCursor);
    frameLayout->addWidget(lblXY);

    lblKey = MakeLabel("lblKey", tr("Key"), this);
    txtKey = new QLineEdit(this);
    txtKey->setObjectName("txtKey");
    SecretKeyField::Guard(txtKey);
    // The label's mnemonic moves focus to the key field.
    lblKey->setBuddy(txtKey);

    // The helper also sets statusPanel, which ShowStatus writes to.
    stbStatus = MakeDialogStatusBar(this, statusPanel);

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(GroupBox1);
    leftColumn->addWidget(GroupBox2, 1);
    auto* generatorButtons = new QHBoxLayout;
    generatorButtons->addWidget(btnStart);
    generatorButtons->addWidget(btnStop);
    leftColumn->addLayout(generatorButtons);

    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(gbxCursor, 1);
    auto* closeButtons = new QHBoxLayout;
    closeButtons->addStretch(1);
    closeButtons->addWidget(bitOk);
    closeButtons->addWidget(bitCancel);
    rightColumn->addLayout(closeButtons);

    auto* columns = new QHBoxLayout;
    columns->addLayout(leftColumn);
    columns->addLayout(rightColumn, 1);

    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(lblKey);
    keyRow->addWidget(txtKey, 1);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(8, 8, 8, 0);
    content->addLayout(columns, 1);
    content->addLayout(keyRow);

    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    dialogLayout->addLayout(content, 1);
    dialogLayout->addWidget(stbStatus);

    setTabOrder(txtNrChar, lbxNames);
    setTabOrder(lbxNames, btnStart);
    setTabOrder(btnStart, btnStop);
    setTabOrder(btnStop, txtKey);
    setTabOrder(txtKey, bitOk);
    setTabOrder(bitOk, bitCancel);

    // A fixed dialog of at least the classic 605 x 354 client pixels.
    resize(sizeHint().expandedTo(QSize(605, 354)));
    // Fixing the size stops the window from growing when a long status text wraps onto a second
    // line.
    setFixedSize(size());

    connect(txtNrChar, &QLineEdit::textChanged, this, [this] { txtNrCharChange(); });
    // This also fires for keyboard moves in the list, so any change of set clears a shown key.
    connect(lbxNames, &QListWidget::currentRowChanged, this, [this] { lbxNamesClick(); });
    // A click on the set already chosen drops a shown key as well.
    connect(lbxNames, &QListWidget::itemClicked, this, [this] { lbxNamesClick(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnStop, &QPushButton::clicked, this, [this] { btnStopClick(); });
    connect(bitOk, &QPushButton::clicked, this, [this] { bitOkClick(); });
    connect(bitCancel, &QPushButton::clicked, this, [this] { bitCancelClick(); });
}

std::optional<SecretString> TfrmKeyGen::TakeAcceptedKey()
{
    // Moving out leaves a moved-from value inside acceptedKey_, so reset is needed for a second
    // call to return nothing.
    std::optional<SecretString> key = std::move(acceptedKey_);
    acceptedKey_.reset();
    return key;
}

void TfrmKeyGen::ShowStatus(const QString& text)
{
    statusPanel->setText(text);
}

void TfrmKeyGen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows from the window system skip Activate, so a shown key or a running
    // collection survives them. Only the program's own show resets the dialog.
    if (!event->spontaneous()) Activate();
}

void TfrmKeyGen::hideEvent(QHideEvent* event)
{
    // Only a programmatic hide stops the generator, mirroring showEvent.
    if (!event->spontaneous()) Deactivate();
    QDialog::hideEvent(event);
}

bool TfrmKeyGen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gbxCursor && event->type() == QEvent::MouseMove) {
        const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        gbxCursorMouseMove(position.x(), position.y());
    }
    // The move is never consumed; QDialog still sees the event.
    return QDialog::eventFilter(watched, event);
}

void TfrmKeyGen::Activate()
{
    generator_.Stop();
    acceptedKey_.reset();
    RunGuarded(this, [this] {
        // The blocker keeps the clearing and refilling of the list from running lbxNamesClick for
        // each row.
        const QSignalBlocker quiet(lbxNames);
        lbxNames->clear();
        const KeyGenerator::TextSets sets = generator_.StoredTextSets();
        for (const std::string& name : sets.names) lbxNames->addItem(FieldTextOf(name));
        // When the store fails, a warning is shown and the list keeps what was added before the
        // failure. The rest of Activate still runs.
        lbxNames->setCurrentRow(sets.chosen);
    });

    // Setting the same text emits no textChanged, so the handler is called directly instead.
    // Either way, txtNrCharChange runs once for the default length.
    if (txtNrChar->text() == QString::number(KeyGenerator::DefaultLength))
        txtNrCharChange();
    else
        txtNrChar->setText(QString::number(KeyGenerator::DefaultLength));

    // Start state: frame hidden, choices open, and only Start enabled and default.
    gbxCursor->hide();
    btnStop->setEnabled(false);
    btnStop->setDefault(false);
    btnStart->setEnabled(true);
    btnStart->setDefault(true);
    bitOk->setEnabled(false);
    bitOk->setDefault(false);
    txtNrChar->setEnabled(true);
    lbxNames->setEnabled(true);
    txtNrChar->setFocus();
    ShowStatus(ChooseText);
}

void TfrmKeyGen::Deactivate()
{
    generator_.Stop();
}

void TfrmKeyGen::txtNrCharChange()
{
    txtKey->clear();
    ShowStatus(QString());
    bitOk->setDefault(false);
    btnStart->setDefault(true);

    // ReadLength gives nothing for text it rejects, or else the length to use and whether it
    // differs from what was typed.
    const std::optional<KeyGenerator::LengthEntry> entry = KeyGenerator::ReadLength(txtNrChar->text().toStdString());
    if (!entry) {
        // Activate resets the whole dialog, including setting the field back to the default
        // length, which brings this handler back with usable text.
        Activate();
        return;
    }
    keyLength_ = entry->length;
    if (entry->corrected) {
        // Runs this handler again with the length used.
        txtNrChar->setText(QString::number(entry->length));
        return;
    }
    // Eight bits per character: for example, 20 characters show 160.
    lblBitLength->setText(QString::number(8 * keyLength_));
}

void TfrmKeyGen::lbxNamesClick()
{
    // A shown key no longer matches the changed choice, so it is dropped and Start becomes the
    // default again.
    txtKey->clear();
    ShowStatus(QString());
    bitOk->setDefault(false);
    btnStart->setDefault(true);
}

void TfrmKeyGen::btnStartClick()
{
    bool started = false;
    // A false result from RunGuarded means the warning was already shown. A false started means
    // the chosen set has no characters.
    if (!RunGuarded(this, [&] { started = generator_.Start(lbxNames->currentRow(), keyLength_); })) return;
    if (!started) {
        Prompts().Warning(this, EmptySetMessage);
        ShowStatus(EmptySetStatus);
        return;
    }
    // Collecting state: the frame is shown and the choices and OK are locked. Get Key stays
    // disabled until Move first reports true.
    gbxCursor->show();
    btnStart->setEnabled(false);
    btnStart->setDefault(false);
    txtNrChar->setEnabled(false);
    lbxNames->setEnabled(false);
    bitOk->setEnabled(false);
    bitOk->setDefault(false);
    ShowStatus(MoveText);
    lblXY->setText("0%");
    txtKey->clear();
}

void TfrmKeyGen::gbxCursorMouseMove(int x, int y)
{
    // Moves before Start, or after the key was taken, change nothing.
    if (!generator_.Collecting()) return;
    // Each time Move returns true, Get Key is enabled and made default. The percentage below is
    // refreshed on every counted move.
    if (generator_.Move(x, y)) {
        btnStop->setEnabled(true);
        btnStop->setDefault(true);
        ShowStatus(PoolFullText);
    }
    lblXY->setText(QString::number(generator_.Percentage()) + "%");
}

void TfrmKeyGen::btnStopClick()
{
    ShowStatus(GeneratingText);
    {
        // The busy cursor ends with this block, before the controls are switched back.
        BusyCursor busy;
        try {
            const SecretString key(generator_.GetKey());
            // FieldTextOf turns each byte of the key into one character, without an 8-bit copy of
            // the key.
            txtKey->setText(FieldTextOf(key));
            ShowStatus(GeneratedText);
        } catch (const Viginere_Errors& error) {
            txtKey->clear();
            // The engine's message is 8-bit text and is converted for display like a nickname.
            ShowStatus(FieldTextOf(error.Message()));
        } catch (const Ranrot_Errors& error) {
            txtKey->clear();
            ShowStatus(FieldTextOf(error.Message()));
        } catch (...) {
            txtKey->clear();
            ShowStatus(InternalErrorText);
        }
    }
    // Runs after success and failure alike: the choices are unlocked, the frame is hidden and OK
    // becomes the default.
    ShowKeyReady();
}

void TfrmKeyGen::ShowKeyReady()
{
    txtNrChar->setEnabled(true);
    lbxNames->setEnabled(true);
    btnStart->setEnabled(true);
    btnStart->setDefault(false);
    gbxCursor->hide();
    btnStop->setEnabled(false);
    btnStop->setDefault(false);
    bitOk->setEnabled(true);
    bitOk->setDefault(true);
}

void TfrmKeyGen::bitOkClick()
{
    qsizetype position = 0;
    // The field is read again because the user may have edited the key. Position counts characters
    // from 1, as the field shows them.
    std::optional<SecretString> key = SecretFromField(txtKey->text(), position);
    if (!key) {
        Prompts().Warning(this, KeyCharacterWarning(position));
        return;
    }
    // The key is held until the caller takes it with TakeAcceptedKey; the next Activate drops one
    // that was not taken.
    acceptedKey_ = std::move(key);
    accept();
}

void TfrmKeyGen::bitCancelClick()
{
    // Stops collecting before closing; the hide that follows stops it again in Deactivate.
    generator_.Stop();
    reject();
}
