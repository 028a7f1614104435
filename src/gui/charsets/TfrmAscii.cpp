/*
 * Dialog for viewing and editing the byte sets of the text and file families that the settings
 * store keeps. The family radio buttons fill lbxNames_ with that family's set names, and its
 * current row chooses the set whose membership FillLists splits into a not-encrypted list and an
 * encrypted list. The arrow buttons move marked rows between the lists, Update stores the
 * encrypted list as the shown set, Select records the shown set as the family's choice and closes,
 * and New and Delete add and remove sets. Row 0 (or no row) shows the built-in default, which,
 * like a set that failed to load, refuses every edit. BusyState hides the lists and disables
 * commands while rows are rebuilt.
 */
#include "charsets/TfrmAscii.h"

#include "charsets/ActiveSetTable.h"
#include "charsets/ByteDescriptions.h"
#include "charsets/CharacterSetFamilies.h"
#include "charsets/Windows1252.h"
#include "options/DialogParts.h"
#include "settings/TSettingsStore.h"
#include "main/UserPrompts.h"
#include "translation/TranslatableText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>

namespace {

// Caption of both group boxes while a BusyState is alive; the real titles come back when it ends.
constexpr TranslatableText kLoadingData = {"TfrmAscii", QT_TRANSLATE_NOOP("TfrmAscii", "Loading data...")};
// Shown by RefusedForShownSet when row 0 or no row is current and the user clicks a list or
// presses Update.
constexpr TranslatableText kDefaultSetWarning = {"TfrmAscii", QT_TRANSLATE_NOOP("TfrmAscii", "The default set cannot be changed! Please read the 'Very Important Information' below.")};
// Status whenever ShowMarkedSet shows a set at row 1 or later.
constexpr TranslatableText kNonDefaultSetShown = {"TfrmAscii", QT_TRANSLATE_NOOP("TfrmAscii", "Warning: This is a non default set! Please read the information above.")};
constexpr TranslatableText kTextSetsShown = {"TfrmAscii", QT_TRANSLATE_NOOP("TfrmAscii", "Now you see the sets available for text en/de-cryption.")};
constexpr TranslatableText kFileSetsShown = {"TfrmAscii", QT_TRANSLATE_NOOP("TfrmAscii", "Now you see the sets available for file en/de-cryption.")};
// What a screen reader calls the list of the family's sets, which has no caption.
constexpr TranslatableText kSetNamesName = {"TfrmAscii", QT_TRANSLATE_NOOP("TfrmAscii", "Character sets")};
// Status after a click in the not-encrypted list, naming the arrow that moves its marked rows
// across.
constexpr TranslatableText kUseRightArrow = {"TfrmAscii", QT_TRANSLATE_NOOP("TfrmAscii", "Use the right arrow above, to move marked bytes to the other set.")};
constexpr TranslatableText kUseLeftArrow = {"TfrmAscii", QT_TRANSLATE_NOOP("TfrmAscii", "Use the left arrow above, to move marked bytes to the other set.")};
// Status after any move, even one where every marked byte was refused.
constexpr TranslatableText kBytesMoved = {"TfrmAscii", QT_TRANSLATE_NOOP("TfrmAscii", "Marked bytes moved. You may now mark and move more bytes or save it using 'Update Character Set'")};
constexpr TranslatableText kSetStored = {"TfrmAscii", QT_TRANSLATE_NOOP("TfrmAscii", "This set is now stored for later use.")};
constexpr TranslatableText kNonDefaultSetChosen = {"TfrmAscii", QT_TRANSLATE_NOOP("TfrmAscii", "Warning! A non-default character set has been chosen. Please read the Very Important Information below.")};
constexpr TranslatableText kNoNewSet = {"TfrmAscii", QT_TRANSLATE_NOOP("TfrmAscii", "No new set was chosen!")};

// Shown for each white-space byte a move into a text set skips; the byte stays in the
// not-encrypted list.
QString CannotEncryptForText(int byte)
{
    return QCoreApplication::translate("TfrmAscii",
                                       "Sorry, but for text, the byte with ascii value %1 cannot be encrypted!\n"
                                       "To be able to encrypt this byte, please save the data in a file and encrypt "
                                       "this file instead.\n"
                                       "Please see the documentation for more information.")
        .arg(byte);
}

// Shown for each reserved byte a move out of a text set skips; the byte stays in the encrypted
// list.
QString MustEncryptForText(int byte)
{
    return QCoreApplication::translate("TfrmAscii",
                                       "Sorry, but for text, the byte with ascii value %1 have to be encrypted!\n"
                                       "To be able to not encrypt this byte, please save the data in a file and "
                                       "encrypt this file instead.\n"
                                       "Please see the documentation for more information.")
        .arg(byte);
}

QString SetCreated(const QString& name)
{
    return QCoreApplication::translate(
               "TfrmAscii",
               "A new set named: '%1' was created from the default set. This may now be modified as you please.")
        .arg(name);
}

QString SetDeleted(const QString& name)
{
    return QCoreApplication::translate("TfrmAscii", "The set: '%1' was deleted!").arg(name);
}

// offending is the character that Windows1252FromUtf8 reported as having no byte in the 8-bit
// table.
QString NameNotStorable(const QString& offending)
{
    return QCoreApplication::translate("TfrmAscii",
                                       "The name cannot be stored: the character '%1' has no byte in the program's "
                                       "character table.")
        .arg(offending);
}

constexpr TranslatableText kInformation = {
    "TfrmAscii", QT_TRANSLATE_NOOP("TfrmAscii",
        "All data, whether as texts or as files, is built up by bytes (ascii 0 to 255). The program encrypts and decrypts the type of bytes you choose,\n"
        "and leave the rest as they are. You specify a set of bytes for encryption, and every byte in the data that belongs to this set is encrypted to\n"
        "a random byte in the same set. There are some sets supplied with the program, with the first one default. You may add, modify and remove\n"
        "these sets as you want, except for the default one. To decrypt data, you MUST use exactly the same set as when encrypting it;\n"
        "otherwise, the result will not be right. Therefore, if you not use the default set for encryption, make perfectly sure that the same set\n"
        "is used for decryption, especially when sendning the encrypted data to someone else.\n"
        "\n"
        "For texts: copying encrypted texts into some mail programs or word processors, such as Outlook or Word, for example, might alter\n"
        "the text without prior notice to the user, especially when the set of encrypted characters includes some special bytes.\n"
        "Most of these are removed in the default set for text, but depending of choice of medium for the transferring of the encrypted data,\n"
        "other bytes might have to be removed. If you want to copy and send an encrypted text by e-mail to someone else, please test the whole\n"
        "procedure on yourself first. Note that when selecting and copying encrypted text, it's important to choose all encrypted text\n"
        "and nothing else, otherwise the decryption will fail.\n"
        "\n"
        "For files: there is no need to exclude any bytes for the sake of encryption. However, by encrypting only digits, for exemple, in a data file,\n"
        "you may create an encrypted data file that is perfectly readable, but where all numerical data, but nothing else, is changed to other\n"
        "numerical data. Note that this doesn't normally work for documents, because such files have lot of hidden bytes for the layout that also will\n"
        "be encrypted.\n"
        "\n"
        "Finally, encrypting files instead of texts may both be more powerful and less risky for the sake of decryption, but for transferring short\n"
        "encrypted messages, copying encrypted text into, for example, an e-mail, may be very fast and simple, only the rules above are followed.\n"
        "No files have to be attached to the e-mails, which may feel good for those who are afraid of viruses in attached files.")};

// White space travels through a prepared text as reserved bytes, so a text set
// may hold none of the white-space bytes and must hold every reserved byte.
constexpr std::array<int, 4> kWhiteSpaceBytes = {32, 13, 10, 9};
// MoveMarkedRows checks these two tables only when the text family is shown; file sets may hold
// any byte.
constexpr std::array<int, 4> kReservedBytes = {222, 165, 254, 208};

bool Contains(const std::array<int, 4>& bytes, int byte)
{
    return std::find(bytes.begin(), bytes.end(), byte) != bytes.end();
}

// Texts of the program (8-bit) shown in the window.
QString ToDisplay(const std::string& text)
{
    // Set names are stored as 8-bit text, while fromStdString reads UTF-8. Converting first keeps
    // bytes above 127 from being misread.
    return QString::fromStdString(Windows1252ToUtf8(text));
}

// Column 1: the value with leading blanks, so that text order is numeric order.
QString AsciiColumn(int byte)
{
    const QString digits = QString::number(byte);
    // 5 becomes four blanks then 5, 42 becomes two blanks then 42, and 200 stays 200. A blank
    // sorts before any digit, so comparing the texts orders 5 before 42 before 200.
    return (byte < 10 ? QStringLiteral("    ") : byte < 100 ? QStringLiteral("  ") : QString()) + digits;
}

// Column 2: the byte itself as a one-character text, through the program's
// 8-bit table. Control characters have no glyph (they would show as boxes, and
// a line feed as an elided second line), so their cell stays blank; the
// description names them.
QString ByteColumn(int byte)
{
    // The byte's code point in the 8-bit table, made into a single QChar.
    const QChar character(static_cast<char16_t>(Windows1252ToUnicode(static_cast<unsigned char>(byte))));
    // Byte 10, for example, maps to a Cc code point, which Qt classes as Other_Control, so its
    // cell is empty.
    return character.category() == QChar::Other_Control ? QString() : QString(character);
}

int ByteOfRow(const QTreeWidgetItem* row)
{
    // MakeRow stores no item data, so the byte is parsed back from the padded text: the first
    // seven characters, trimmed, so two blanks then 42 gives 42.
    return row->text(0).left(7).trimmed().toInt();
}

QTreeWidgetItem* MakeRow(int byte, bool inSelected)
{
    // The three columns are the padded value, the glyph and the translated description.
    auto* row = new QTreeWidgetItem(QStringList{AsciiColumn(byte), ByteColumn(byte),
                                                ByteDescription(static_cast<unsigned char>(byte))});
    // Only rows of the encrypted list centre their glyph, to match that list's centred header. A
    // moved row therefore has to be rebuilt for its new list.
    if (inSelected) row->setTextAlignment(1, Qt::AlignCenter);
    return row;
}

// Keeps the list sorted by column 1.
void InsertSorted(QTreeWidget* list, QTreeWidgetItem* row)
{
    // Precondition: the list is already sorted.
    const int byte = ByteOfRow(row);
    int position = list->topLevelItemCount();
    while (position > 0 && ByteOfRow(list->topLevelItem(position - 1)) > byte) --position;
    list->insertTopLevelItem(position, row);
}

QTreeWidget* MakeByteList(const QString& name, bool centreByteColumn, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(3);
    list->setHeaderLabels({TfrmAscii::tr("Ascii"), TfrmAscii::tr("Byte"), TfrmAscii::tr("Description")});
    if (centreByteColumn) list->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    // Shift and Ctrl clicks can mark many rows for one move.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is always present, so its width, which the constructor adds to the fixed list width,
    // never appears later and squeezes the columns.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The sections keep the widths SizeColumns gives them, instead of the last one stretching to
    // fill the view.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    // Marks stay visible when the list loses the focus.
    QPalette palette = list->palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list->setPalette(palette);
    // Hidden while busy without the dialog changing its size.
    QSizePolicy policy = list->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    list->setSizePolicy(policy);
    return list;
}

// Columns 1 and 2 as wide as their headers, column 3 as wide as the widest
// description, so both lists line up and never scroll sideways.
void SizeColumns(QTreeWidget* list)
{
    QHeaderView* header = list->header();
    const QFontMetrics metrics(list->font());
    int widestDescription = 0;
    // Measures the translated descriptions in the list's own font, so the column fits the language
    // in use at construction.
    for (int byte = 0; byte < 256; ++byte)
        widestDescription = std::max(
            widestDescription,
            metrics.horizontalAdvance(ByteDescription(static_cast<unsigned char>(byte))));
    // At least as wide as the header, and as wide as the widest padded value plus 12 pixels of
    // margin.
    const int ascii = std::max(header->sectionSizeHint(0), metrics.horizontalAdvance(QStringLiteral("    255")) + 12);
    header->resizeSection(0, ascii);
    header->resizeSection(1, header->sectionSizeHint(1));
    // 16 pixels of margin beyond the widest description.
    header->resizeSection(2, widestDescription + 16);
}

QPushButton* MakeButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // With auto-default off, a focused button does not take over Enter. Enter goes only to
    // btnSave_, which the constructor makes the default.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Lists hidden, captions "Loading data...", commands disabled while the lists
// are filled or rows move; left again on every way out.
class TfrmAscii::BusyState
{
public:
    // Keeps the current titles so that the destructor puts back whatever they were, not a fixed
    // caption.
    explicit BusyState(TfrmAscii& form)
        : form_(form), deselectCaption_(form.fraDeselect_->title()), selectCaption_(form.fraSelect_->title())
    {
        form_.fraDeselect_->setTitle(kLoadingData);
        form_.fraSelect_->setTitle(kLoadingData);
        // repaint draws the new caption at once, because the filling that follows runs before
        // control returns to the event loop. It is skipped while the dialog is not yet shown.
        if (form_.isVisible()) {
            form_.fraDeselect_->repaint();
            form_.fraSelect_->repaint();
        }
        // All seven commands are off, so nothing can start a second rebuild while rows are being
        // made.
        for (QPushButton* button : {form_.btnUpdate_, form_.btnSave_, form_.btnCancel_, form_.btnSelect_,
                                    form_.btnDeselect_, form_.btnNew_, form_.btnDelete_})
            button->setEnabled(false);
        form_.lvwDeselected_->hide();
        form_.lvwSelected_->hide();
    }
    // Save, Cancel, New and Delete come back enabled, while Update and the arrows stay off. A
    // caller that needs a different state must set it after the BusyState ends, as MoveMarkedRows
    // and ShowMarkedSet do.
    ~BusyState()
    {
        form_.fraDeselect_->setTitle(deselectCaption_);
        form_.fraSelect_->setTitle(selectCaption_);
        form_.lvwDeselected_->show();
        form_.lvwSelected_->show();
        for (QPushButton* button : {form_.btnSave_, form_.btnCancel_, form_.btnNew_, form_.btnDelete_})
            button->setEnabled(true);
        for (QPushButton* button : {form_.btnUpdate_, form_.btnSelect_, form_.btnDeselect_})
            button->setEnabled(false);
    }
    // A copy would restore the captions and buttons twice.
    BusyState(const BusyState&) = delete;
    BusyState& operator=(const BusyState&) = delete;

private:
    TfrmAscii& form_;
    QString deselectCaption_;
    QString selectCaption_;
};

// Not-encrypted list on the left, family, arrows, set names and commands in the middle, encrypted
// list on the right, with the information text and status bar below.
TfrmAscii::TfrmAscii(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAscii"));
    setWindowTitle(tr("Character Sets"));

    fraDeselect_ = new QGroupBox(tr("Set of NOT Encrypted Characters (bytes)"), this);
    fraDeselect_->setObjectName(QStringLiteral("fraDeselect"));
    lvwDeselected_ = MakeByteList(QStringLiteral("lvwDeselected"), false, fraDeselect_);
    // The group title doubles as the list's accessible name, since the list has no label of its
    // own.
    lvwDeselected_->setAccessibleName(fraDeselect_->title());
    (new QVBoxLayout(fraDeselect_))->addWidget(lvwDeselected_);

    // The middle column: family, arrows, the family's sets and the commands.
    auto* middle = new QVBoxLayout;
    rbnText_ = new QRadioButton(tr("&Text"), this);
    rbnText_->setObjectName(QStringLiteral("rbnText"));
    // Checked before the toggled handlers are connected, so construction runs no FamilyClick;
    // FormActivate reads this state at the first show.
    rbnText_->setChecked(true);
    rbnFile_ = new QRadioButton(tr("&File"), this);
    rbnFile_->setObjectName(QStringLiteral("rbnFile"));
    auto* familyRow = new QHBoxLayout;
    familyRow->addStretch();
    familyRow->addWidget(rbnText_);
    familyRow->addWidget(rbnFile_);
    familyRow->addStretch();
    middle->addLayout(familyRow);

    btnSelect_ = MakeButton(QStringLiteral("->"), QStringLiteral("btnSelect"), this);
    btnDeselect_ = MakeButton(QStringLiteral("<-"), QStringLiteral("btnDeselect"), this);
    middle->addWidget(btnSelect_);
    middle->addWidget(btnDeselect_);

    lbxNames_ = new QListWidget(this);
    lbxNames_->setObjectName(QStringLiteral("lbxNames"));
    lbxNames_->setSelectionMode(QAbstractItemView::SingleSelection);
    lbxNames_->setAccessibleName(kSetNamesName);
    // Stretch factor 1 gives the names list all spare height in the middle column.
    middle->addWidget(lbxNames_, 1);

    btnNew_ = MakeButton(tr("&New"), QStringLiteral("btnNew"), this);
    btnDelete_ = MakeButton(tr("&Delete"), QStringLiteral("btnDelete"), this);
    auto* setRow = new QHBoxLayout;
    setRow->addWidget(btnNew_);
    setRow->addWidget(btnDelete_);
    middle->addLayout(setRow);
    btnUpdate_ = MakeButton(tr("&Update Character Set"), QStringLiteral("btnUpdate"), this);
    middle->addWidget(btnUpdate_);
    btnSave_ = MakeButton(tr("&Select"), QStringLiteral("btnSave"), this);
    btnSave_->setDefault(true);
    btnCancel_ = MakeButton(tr("&Cancel"), QStringLiteral("btnCancel"), this);
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(btnSave_);
    closeRow->addWidget(btnCancel_);
    middle->addLayout(closeRow);

    fraSelect_ = new QGroupBox(tr("Set of ENCRYPTED Characters (bytes)"), this);
    fraSelect_->setObjectName(QStringLiteral("fraSelect"));
    lvwSelected_ = MakeByteList(QStringLiteral("lvwSelected"), true, fraSelect_);
    lvwSelected_->setAccessibleName(fraSelect_->title());
    (new QVBoxLayout(fraSelect_))->addWidget(lvwSelected_);

    for (QTreeWidget* list : {lvwDeselected_, lvwSelected_}) {
        SizeColumns(list);
        const int columns = list->header()->length();
        // Fixed width is the three column widths plus the scroll bar plus both frame sides, and
        // the fixed height is 360. With no horizontal bar, the lists never scroll sideways.
        list->setFixedSize(columns + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth(), 360);
        // Mouse releases on the viewport reach eventFilter, which turns a left release into
        // ListClick for that list.
        list->viewport()->installEventFilter(this);
        // Rows marked with the keyboard count as a click, without the warning
        // a mouse click on the default set brings.
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this, list] {
            // The focus and visibility tests keep clearing and refilling from counting as a click,
            // because FillLists runs while the lists are hidden. The fixed and damaged tests drop
            // keyboard marks without the warnings a mouse click brings.
            if (list->hasFocus() && list->isVisible() && !ShownSetIsFixed() && !shownSetDamaged_)
                ListClick(list == lvwSelected_);
        });
    }

    auto* top = new QHBoxLayout;
    top->addWidget(fraDeselect_);
    top->addLayout(middle);
    top->addWidget(fraSelect_);

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(DialogParts::MakeInformationGroup(QStringLiteral("GroupBox1"), kInformation, this));
    stbStatus_ = DialogParts::MakeStatusBar(this, {kBytesMoved, kNonDefaultSetShown, kUseRightArrow});
    main->addWidget(stbStatus_);
    // The dialog takes its layout's size hint and cannot be resized.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order: the two lists, the family, the arrows, the sets, the commands.
    QWidget* tabOrder[] = {lvwDeselected_, lvwSelected_, rbnText_, rbnFile_, btnSelect_, btnDeselect_,
                           lbxNames_, btnNew_, btnDelete_, btnUpdate_, btnSave_, btnCancel_};
    // Chains each widget to the next in the array above.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // On becoming checked, by a click, a key or a screen reader's toggle (which
    // checks the button without a click).
    connect(rbnText_, &QRadioButton::toggled, this, [this](bool checked) { if (checked) FamilyClick(sfText); });
    connect(rbnFile_, &QRadioButton::toggled, this, [this](bool checked) { if (checked) FamilyClick(sfFile); });
    // Each change of the current set refills both lists. LoadNamesList blocks this signal while it
    // rebuilds the names and calls ShowMarkedSet itself, once.
    connect(lbxNames_, &QListWidget::currentRowChanged, this, [this] { ShowMarkedSet(); });
    // A click on the entry already shown drops unsaved moves too.
    connect(lbxNames_, &QListWidget::itemClicked, this, [this] {
        if (btnUpdate_->isEnabled()) ShowMarkedSet();
    });
    connect(btnSelect_, &QPushButton::clicked, this, [this] { MoveMarkedRows(true); });
    connect(btnDeselect_, &QPushButton::clicked, this, [this] { MoveMarkedRows(false); });
    connect(btnUpdate_, &QPushButton::clicked, this, &TfrmAscii::btnUpdateClick);
    connect(btnSave_, &QPushButton::clicked, this, &TfrmAscii::btnSaveClick);
    connect(btnNew_, &QPushButton::clicked, this, &TfrmAscii::btnNewClick);
    connect(btnDelete_, &QPushButton::clicked, this, &TfrmAscii::btnDeleteClick);
    // Cancel only closes. A set that Update already stored stays stored.
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);

    // The arrows stay off until a click marks rows in a list, and Update stays off until a move.
    btnUpdate_->setEnabled(false);
    btnSelect_->setEnabled(false);
    btnDeselect_->setEnabled(false);
}

void TfrmAscii::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized dialog is
    // restored. Only a show started by the program reloads the names, so returning to the dialog
    // keeps unsaved moves.
    if (!event->spontaneous()) FormActivate();
}

bool TfrmAscii::eventFilter(QObject* watched, QEvent* event)
{
    // A left-button release on either list's viewport counts as a click in that list.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lvwDeselected_->viewport()) ListClick(false);
        else if (watched == lvwSelected_->viewport()) ListClick(true);
    }
    // The event is never swallowed, so the view still handles the click.
    return QDialog::eventFilter(watched, event);
}

void TfrmAscii::FormActivate()
{
    // family_ is taken from the radio buttons again at each show rather than trusted from before.
    family_ = rbnText_->isChecked() ? sfText : sfFile;
    LoadNamesList();
}

void TfrmAscii::FamilyClick(TSetFamily family)
{
    family_ = family;
    LoadNamesList();
    lbxNames_->setFocus();
    // The family message only fills an empty status. When a non-default set is current,
    // ShowMarkedSet has just put up its warning, and that warning stays.
    if (stbStatus_->currentMessage().isEmpty()) ShowStatus(family == sfText ? kTextSetsShown : kFileSetsShown);
}

void TfrmAscii::LoadNamesList()
{
    DialogParts::ReportStoreFailures(this, [this] {
        const TSettingsStore store;
        // Signals are blocked so that clearing and adding rows fire no currentRowChanged; the
        // single ShowMarkedSet call below does the refill.
        const QSignalBlocker blocker(lbxNames_);
        lbxNames_->clear();
        const int count = SetCount(store, family_);
        for (int n = 0; n < count; ++n) lbxNames_->addItem(ToDisplay(SetName(store, family_, n)));
        const int chosen = ChosenIndex(store, family_);
        // A chosen index outside 0..count-1, such as -1 or one past a deleted set, falls back to
        // row 0, the default.
        lbxNames_->setCurrentRow(chosen >= 0 && chosen < count ? chosen : 0);
    });
    ShowMarkedSet();
}

void TfrmAscii::ShowMarkedSet()
{
    const int marked = MarkedSet();
    // An empty text clears the status bar.
    ShowStatus(marked > 0 ? kNonDefaultSetShown : QString());

    // Starts from the built-in default, which stays shown for row 0, for no row (-1), and when
    // reading the marked set fails.
    TCharacterSet membership = BuiltInDefault(family_);
    shownSetDamaged_ = false;
    damagedSetMessage_.clear();
    // A set that cannot be read is not shown empty. The default's membership is shown instead, and
    // the damaged flag makes clicks and Update refuse with the stored message.
    if (marked > 0) {
        try {
            membership = SetMembership(TSettingsStore(), family_, marked);
        } catch (const MalformedSetError& error) {
            shownSetDamaged_ = true;
            damagedSetMessage_ = ToDisplay(error.Message());
        } catch (const SettingsStoreError& error) {
            shownSetDamaged_ = true;
            damagedSetMessage_ = ToDisplay(error.Message());
        }
    }
    FillLists(membership);
    btnDelete_->setEnabled(marked > 0);
    // Warns after the lists are filled, so the dialog behind the message is already in its final
    // state.
    if (shownSetDamaged_) Prompts().Warning(this, damagedSetMessage_);
}

void TfrmAscii::FillLists(const TCharacterSet& membership)
{
    // The lists stay hidden and commands off until this function returns and busy is destroyed.
    const BusyState busy(*this);
    QList<QTreeWidgetItem*> selected;
    QList<QTreeWidgetItem*> deselected;
    for (int byte = 0; byte < 256; ++byte)
        (membership[byte] ? selected : deselected).append(MakeRow(byte, membership[byte]));
    lvwDeselected_->clear();
    lvwSelected_->clear();
    lvwDeselected_->addTopLevelItems(deselected);
    lvwSelected_->addTopLevelItems(selected);
}

// The default set is never changed, and a damaged one cannot be; says so.
bool TfrmAscii::RefusedForShownSet()
{
    if (ShownSetIsFixed()) {
        Prompts().Warning(this, kDefaultSetWarning);
        return true;
    }
    if (shownSetDamaged_) {
        Prompts().Warning(this, damagedSetMessage_);
        return true;
    }
    return false;
}

void TfrmAscii::ListClick(bool inSelected)
{
    // Both refusals show a warning and leave the arrows as they were.
    if (RefusedForShownSet()) return;
    ShowStatus(inSelected ? kUseLeftArrow : kUseRightArrow);
    (inSelected ? btnDeselect_ : btnSelect_)->setEnabled(true);
}

void TfrmAscii::MoveMarkedRows(bool toSelected)
{
    QTreeWidget* source = toSelected ? lvwDeselected_ : lvwSelected_;
    QTreeWidget* target = toSelected ? lvwSelected_ : lvwDeselected_;
    {
        const BusyState busy(*this);
        // Walks from the bottom up, so taking out row n does not shift the rows above it that are
        // still to be visited.
        for (int row = source->topLevelItemCount() - 1; row >= 0; --row) {
            if (!source->topLevelItem(row)->isSelected()) continue;
            const int byte = ByteOfRow(source->topLevelItem(row));
            // A refused byte stays marked in the source list, and each refused byte brings its own
            // warning.
            if (family_ == sfText && toSelected && Contains(kWhiteSpaceBytes, byte)) {
                Prompts().Warning(this, CannotEncryptForText(byte));
                continue;
            }
            if (family_ == sfText && !toSelected && Contains(kReservedBytes, byte)) {
                Prompts().Warning(this, MustEncryptForText(byte));
                continue;
            }
            // The old row is deleted and a fresh one is made, so the glyph alignment matches the
            // target list.
            delete source->takeTopLevelItem(row);
            InsertSorted(target, MakeRow(byte, toSelected));
        }
    }
    ShowStatus(kBytesMoved);
    // BusyState's destructor has just enabled these commands. They stay off until Update stores
    // the move, or until a click on the shown entry drops it.
    btnNew_->setEnabled(false);
    btnDelete_->setEnabled(false);
    btnSave_->setEnabled(false);
    btnUpdate_->setEnabled(true);
    btnUpdate_->setFocus();
}

void TfrmAscii::btnUpdateClick()
{
    // Checked again because Update is also reached by its shortcut key.
    if (RefusedForShownSet()) return;
    bool stored = false;
    DialogParts::ReportStoreFailures(this, [this, &stored] {
        // The rows of the encrypted list become the membership stored at the current set's index.
        StoreSet(TSettingsStore(), family_, MarkedSet(), ShownMembership());
        stored = true;
    });
    // When storing fails, the screen is left unchanged, so Update stays on for another try.
    if (!stored) return;
    ShowStatus(kSetStored);
    btnSave_->setEnabled(true);
    btnNew_->setEnabled(true);
    btnDelete_->setEnabled(true);
    btnSelect_->setEnabled(false);
    btnDeselect_->setEnabled(false);
    // Nothing is left to store; an enabled Update also marks unsaved moves
    // that a click on the shown entry drops.
    btnUpdate_->setEnabled(false);
    btnSave_->setFocus();
}

void TfrmAscii::btnSaveClick()
{
    // A current row of -1 (nothing marked) is chosen as index 0, the default.
    const int marked = std::max(MarkedSet(), 0);
    bool chosen = false;
    DialogParts::ReportStoreFailures(this, [this, marked, &chosen] {
        // The choice carries the membership read from the lists along with the index.
        ChooseSet(TSettingsStore(), family_, marked, ShownMembership());
        chosen = true;
    });
    if (!chosen) return;
    // Only a non-default choice brings this extra warning before the dialog closes.
    if (marked != 0) Prompts().CaptionedWarning(this, tr("Character Sets"), kNonDefaultSetChosen);
    accept();
}

void TfrmAscii::btnNewClick()
{
    QString name;
    // Cancelling the prompt and entering an empty name both count as no new set.
    if (!Prompts().InputText(this, tr("New Set"), tr("Enter name of a new set"), name)
        || name.isEmpty()) {
        Prompts().Information(this, kNoNewSet);
        ShowStatus(kNoNewSet);
        return;
    }
    std::string offending;
    // Names are stored in the 8-bit table. A character with no byte there makes the conversion
    // fail and is named in offending.
    const auto storedName = Windows1252FromUtf8(name.toStdString(), &offending);
    if (!storedName) {
        Prompts().Warning(this, NameNotStorable(QString::fromStdString(offending)));
        return;
    }
    bool added = false;
    DialogParts::ReportStoreFailures(this, [this, &storedName, &added] {
        AddSet(TSettingsStore(), family_, *storedName);
        added = true;
    });
    if (!added) return;
    {
        // Row 0 is made current with signals blocked, so the ShowMarkedSet below fills the lists
        // with the default's membership exactly once.
        const QSignalBlocker blocker(lbxNames_);
        lbxNames_->setCurrentRow(0);
    }
    ShowMarkedSet();  // the default set's membership, which the new set copies
    {
        // The new name is added to the names list rather than reloading every name from the store.
        // It is made current without another ShowMarkedSet, so the lists keep the default's
        // membership under the new name.
        const QSignalBlocker blocker(lbxNames_);
        lbxNames_->addItem(name);
        lbxNames_->setCurrentRow(lbxNames_->count() - 1);
    }
    // ShowMarkedSet saw row 0 and turned Delete off, but the new set can be deleted.
    btnDelete_->setEnabled(true);
    ShowStatus(SetCreated(name));
}

void TfrmAscii::btnDeleteClick()
{
    const int marked = MarkedSet();
    // The default (row 0) and no row at all are never deleted.
    if (marked <= 0) return;
    std::string name;
    bool deleted = false;
    DialogParts::ReportStoreFailures(this, [this, marked, &name, &deleted] {
        name = DeleteSet(TSettingsStore(), family_, marked);
        deleted = true;
    });
    // The names are reloaded from the store even when deletion failed, so the list shows what the
    // store holds.
    LoadNamesList();
    if (deleted) ShowStatus(SetDeleted(ToDisplay(name)));
}

int TfrmAscii::MarkedSet() const
{
    // -1 when no row is current, for example when the list is empty.
    return lbxNames_->currentRow();
}

bool TfrmAscii::ShownSetIsFixed() const
{
    // True for row 0 and for no row (-1).
    return MarkedSet() <= 0;
}

TCharacterSet TfrmAscii::ShownMembership() const
{
    // Every byte starts false, and only bytes listed as encrypted are set.
    TCharacterSet membership{};
    for (int row = 0; row < lvwSelected_->topLevelItemCount(); ++row)
        membership[ByteOfRow(lvwSelected_->topLevelItem(row))] = true;
    return membership;
}

void TfrmAscii::ShowStatus(const QString& text)
{
    // No timeout is given, so the text stays until the next ShowStatus.
    stbStatus_->showMessage(text);
}
