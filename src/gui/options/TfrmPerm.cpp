/*
 * Builds and runs the Permutations dialog, where texts and files each get a degree-of-randomness
 * field with up and down arrows and a choice of static or dynamic. AddFamilyGroup builds one
 * family's controls and returns the edit and both radio buttons, which the constructor keeps and
 * wires to handlers. Every edit change goes through PercentageChange, which caches the shown value
 * in textPercentage_ or filePercentage_ and refreshes the status. The arrows and the Up and Down
 * keys go through StepPercentage, which reads that cache and writes the field. Showing the dialog
 * loads the four stored values, and Save writes them back, closing only if the store raised no
 * error.
 */
#include "options/TfrmPerm.h"

#include "options/DialogParts.h"
#include "options/LeadingInteger.h"
#include "options/OptionTexts.h"
#include "settings/SettingsLayout.h"
#include "settings/TSettingsStore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

namespace Layout = SettingsLayout;

// The range the percentage fields accept.
constexpr int kLowestPercentage = 0;
// PercentageChange resets a typed value above this to "0", while StepPercentage's clamp stops the
// arrows at it.
constexpr int kHighestPercentage = 100;

// The controls of one family that the dialog keeps after building it: the percentage field and its
// two sort buttons, static first.
struct FamilyControls
{
    QLineEdit* edit;
    QRadioButton* staticButton;
    QRadioButton* dynamicButton;
};

// Up and down arrows beside an edit, the way an up-down control sits next to its
// buddy; the container carries the up-down's name, the arrows "up" and "down".
QWidget* MakeUpDown(const QString& name, QWidget* parent, int height)
{
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    // Zero margins and spacing stack the two half-height arrows to about the edit's height; for a
    // height of 25, each arrow is 25 by 12, 24 in all.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    struct Arrow
    {
        Qt::ArrowType type;
        const char* name;
        QString spoken;  // what a screen reader calls the arrow, which shows no caption
    };
    for (const Arrow& arrow : {Arrow{Qt::UpArrow, "up", TfrmPerm::tr("Increase")},
                              Arrow{Qt::DownArrow, "down", TfrmPerm::tr("Decrease")}}) {
        auto* button = new QToolButton(box);
        button->setObjectName(QString::fromLatin1(arrow.name));
        button->setAccessibleName(arrow.spoken);
        button->setArrowType(arrow.type);
        // Auto-repeat makes a held arrow keep emitting clicked, so holding it steps the value
        // repeatedly; having no focus keeps the caret in the edit while the arrows are used.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(height, height / 2);
        layout->addWidget(button);
    }
    return box;
}

// One family's group: the percentage edit with its arrows, the default, the sort.
FamilyControls AddFamilyGroup(QHBoxLayout* into, QWidget* owner, const QString& family,
                              const QString& groupName, const QString& labelName,
                              const QString& defaultLabelName, const QString& percentLabelName,
                              const QString& defaultValueName, int defaultPercentage,
                              const QString& staticCaption, const QString& dynamicCaption)
{
    auto* group = new QGroupBox(family, owner);
    group->setObjectName(groupName);
    auto* grid = new QGridLayout(group);

    auto* label = new QLabel(TfrmPerm::tr("Degree of randomness"), group);
    label->setObjectName(labelName);
    auto* edit = new QLineEdit(QStringLiteral("0"), group);
    // The edit and its arrows are named "txt" and "udw" plus the same family caption, and the
    // constructor relies on this pairing to find each edit's arrows; since the caption is
    // translated, both names change together in any language.
    edit->setObjectName(QStringLiteral("txt") + family);
    // Wide enough for five digits in the edit's font plus 12 pixels for frame and margins.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    label->setBuddy(edit);
    auto* upDown = MakeUpDown(QStringLiteral("udw") + family, group, edit->sizeHint().height());
    auto* percent = new QLabel(QStringLiteral("%"), group);
    percent->setObjectName(percentLabelName);

    auto* defaultLabel = new QLabel(TfrmPerm::tr("Default:"), group);
    defaultLabel->setObjectName(defaultLabelName);
    auto* defaultValue = new QLabel(QString::number(defaultPercentage), group);
    defaultValue->setObjectName(defaultValueName);

    auto* sort = new QGroupBox(TfrmPerm::tr("Sort of permutations"), group);
    sort->setObjectName(QStringLiteral("grx") + family + QStringLiteral("Perm"));
    auto* sortLayout = new QVBoxLayout(sort);
    // Both radio buttons have the parent sort, so Qt's auto-exclusivity keeps exactly one of them
    // checked per family without a button group.
    auto* staticButton = new QRadioButton(staticCaption, sort);
    staticButton->setObjectName(QStringLiteral("rbt") + family + QStringLiteral("1"));
    auto* dynamicButton = new QRadioButton(dynamicCaption, sort);
    dynamicButton->setObjectName(QStringLiteral("rbt") + family + QStringLiteral("2"));
    sortLayout->addWidget(staticButton);
    sortLayout->addWidget(dynamicButton);

    auto* editRow = new QHBoxLayout;
    editRow->setSpacing(2);
    editRow->addWidget(edit);
    editRow->addWidget(upDown);
    editRow->addWidget(percent);
    editRow->addStretch();
    grid->addWidget(label, 0, 0);
    grid->addLayout(editRow, 0, 1);
    grid->addWidget(defaultLabel, 1, 0);
    grid->addWidget(defaultValue, 1, 1);
    // Row 0 holds the label and the edit row, row 1 the default, and row 2 the sort group spanning
    // both columns.
    grid->addWidget(sort, 2, 0, 1, 2);
    into->addWidget(group);
    return {edit, staticButton, dynamicButton};
}

} // namespace

TfrmPerm::TfrmPerm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPerm"));
    setWindowTitle(tr("Permutations"));

    auto* families = new QHBoxLayout;
    const FamilyControls text = AddFamilyGroup(
        families, this, tr("Text"), QStringLiteral("grbText"), QStringLiteral("Label1"),
        QStringLiteral("Label3"), QStringLiteral("lblTextOercentage"), QStringLiteral("lblTextDef"),
        Layout::TextPercentageDefault, tr("Static"), tr("Dynamic (default)"));
    const FamilyControls file = AddFamilyGroup(
        families, this, tr("File"), QStringLiteral("grbFile"), QStringLiteral("Label2"),
        QStringLiteral("Label4"), QStringLiteral("lblFileOercentage"), QStringLiteral("lblFileDef"),
        Layout::FilePercentageDefault, tr("Static (default)"), tr("Dynamic"));
    // These members point to widgets the dialog owns through their parents, so they stay valid as
    // long as the dialog.
    txtText_ = text.edit;
    rbtText1_ = text.staticButton;
    rbtText2_ = text.dynamicButton;
    txtFile_ = file.edit;
    rbtFile1_ = file.staticButton;
    rbtFile2_ = file.dynamicButton;

    auto* buttons = new QHBoxLayout;
    auto* btnOk = new QPushButton(tr("Save"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    auto* btnReset = new QPushButton(tr("Reset to default values"), this);
    btnReset->setObjectName(QStringLiteral("btnReset"));
    auto* btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnReset);
    buttons->addWidget(btnCancel);
    buttons->addStretch();

    auto* main = new QVBoxLayout(this);
    main->addLayout(families);
    main->addLayout(buttons);
    main->addWidget(DialogParts::MakeInformationGroup(QStringLiteral("GroupBox1"),
                                                      kPermutationInformation, this));
    stbStatus_ = DialogParts::MakeStatusBar(
        this, {QString(kDefaultValuesChosen), QString(kPermutationNotDefault)});
    main->addWidget(stbStatus_);
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Each lambda passes the member that caches its own field's value by reference, so
    // PercentageChange updates the right one.
    connect(txtText_, &QLineEdit::textChanged, this, [this] { PercentageChange(txtText_, textPercentage_); });
    connect(txtFile_, &QLineEdit::textChanged, this, [this] { PercentageChange(txtFile_, filePercentage_); });
    for (QLineEdit* edit : {txtText_, txtFile_}) {
        // mid(3) drops the "txt" prefix, so "txtText" finds "udwText", the arrows MakeUpDown made
        // for that edit; searching inside that container then tells the two "up" buttons apart.
        QWidget* upDown = findChild<QWidget*>(QStringLiteral("udw") + edit->objectName().mid(3));
        connect(upDown->findChild<QToolButton*>(QStringLiteral("up")), &QToolButton::clicked, this,
                [this, edit] { StepPercentage(edit, 1); });
        connect(upDown->findChild<QToolButton*>(QStringLiteral("down")), &QToolButton::clicked, this,
                [this, edit] { StepPercentage(edit, -1); });
        // The up and down keys in the field step it like the arrows beside it.
        edit->installEventFilter(this);
    }
    // Every switch toggles two buttons, one off and one on; acting only on the checked one
    // refreshes the status once per change.
    for (QRadioButton* radio : {rbtText1_, rbtText2_, rbtFile1_, rbtFile2_})
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) ShowStatus();
        });
    connect(btnOk, &QPushButton::clicked, this, &TfrmPerm::btnOkClick);
    connect(btnReset, &QPushButton::clicked, this, &TfrmPerm::btnResetClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPerm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for reloads the stored values; a spontaneous show from the
    // window system keeps unsaved edits.
    if (!event->spontaneous()) FormActivate();
}

// Up and Down in either percentage field step it and are consumed by returning true, so the line
// edit never receives them; every other event passes on to the base class.
bool TfrmPerm::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == txtText_ || watched == txtFile_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepPercentage(static_cast<QLineEdit*>(watched), key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmPerm::FormActivate()
{
    // Each setText fires textChanged, so PercentageChange updates the cached percentages and
    // resets any stored value outside 1 to 100 to "0"; if the store throws, the fields keep their
    // previous contents.
    DialogParts::ReportStoreFailures(this, [this] {
        const TSettingsStore store;
        const int textPercentage =
            store.ReadInteger(TSettingsStore::Permutation, Layout::TextPercentage, Layout::TextPercentageDefault);
        const int filePercentage =
            store.ReadInteger(TSettingsStore::Permutation, Layout::FilePercentage, Layout::FilePercentageDefault);
        const bool textDynamic = store.ReadBool(TSettingsStore::Permutation, Layout::TextDynamic, Layout::TextDynamicDefault);
        const bool fileDynamic = store.ReadBool(TSettingsStore::Permutation, Layout::FileDynamic, Layout::FileDynamicDefault);

        txtText_->setText(QString::number(textPercentage));
        (textDynamic ? rbtText2_ : rbtText1_)->setChecked(true);
        txtFile_->setText(QString::number(filePercentage));
        (fileDynamic ? rbtFile2_ : rbtFile1_)->setChecked(true);
    });
    // Runs outside the guard so the status is set even when loading failed.
    ShowStatus();
}

// The value is the integer the text starts with; anything outside 1 to 100 turns
// the field into "0" (which runs this handler again with 0).
void TfrmPerm::PercentageChange(QLineEdit* edit, int& shown)
{
    // For example, "150" gives 150, above the highest, so the field becomes "0" and this runs
    // again; that second run finds the text already "0" and leaves it alone, which ends the
    // recursion.
    shown = LeadingInteger(edit->text().toStdString());
    if ((shown <= 0 || shown > kHighestPercentage) && edit->text() != QLatin1String("0"))
        edit->setText(QStringLiteral("0"));
    ShowStatus();
}

// The arrows step the shown value by one within 0 to 100, without wrapping.
void TfrmPerm::StepPercentage(QLineEdit* edit, int step)
{
    // Reads the cached value instead of parsing the text, since PercentageChange keeps it in step
    // with the field. At 100, +1 clamps back to 100 and at 0, -1 clamps back to 0, so nothing is
    // written.
    const int current = edit == txtText_ ? textPercentage_ : filePercentage_;
    const int next = std::clamp(current + step, kLowestPercentage, kHighestPercentage);
    // Setting the text fires textChanged, so PercentageChange updates the cache and the status.
    if (next != current) edit->setText(QString::number(next));
}

void TfrmPerm::ShowStatus()
{
    // The dynamic buttons' states are compared with the boolean defaults; a field reset to "0" has
    // a cached value of 0, which matches only a default of 0.
    const bool defaults = textPercentage_ == Layout::TextPercentageDefault && filePercentage_ == Layout::FilePercentageDefault
                          && rbtText2_->isChecked() == Layout::TextDynamicDefault
                          && rbtFile2_->isChecked() == Layout::FileDynamicDefault;
    stbStatus_->showMessage(QString(defaults ? kDefaultValuesChosen : kPermutationNotDefault));
}

void TfrmPerm::btnResetClick()
{
    // Each setText runs PercentageChange to update the caches; the buttons checked below are the
    // ones whose captions say "(default)".
    txtText_->setText(QString::number(Layout::TextPercentageDefault));
    txtFile_->setText(QString::number(Layout::FilePercentageDefault));
    rbtText2_->setChecked(true);
    rbtFile1_->setChecked(true);
    // Needed because setChecked on a button that is already checked emits no toggle.
    ShowStatus();
}

void TfrmPerm::btnOkClick()
{
    bool saved = false;
    DialogParts::ReportStoreFailures(this, [this, &saved] {
        const TSettingsStore store;
        // Writes the integer the field's text starts with, the same parse PercentageChange uses;
        // the two booleans record whether each dynamic button is checked.
        store.WriteInteger(TSettingsStore::Permutation, Layout::TextPercentage,
                           LeadingInteger(txtText_->text().toStdString()));
        store.WriteInteger(TSettingsStore::Permutation, Layout::FilePercentage,
                           LeadingInteger(txtFile_->text().toStdString()));
        store.WriteBool(TSettingsStore::Permutation, Layout::TextDynamic, rbtText2_->isChecked());
        store.WriteBool(TSettingsStore::Permutation, Layout::FileDynamic, rbtFile2_->isChecked());
        saved = true;
    });
    // A store error leaves saved false, so the dialog stays open after the warning.
    if (saved) accept();
}
