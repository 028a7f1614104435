/*
 * Builds and runs the Diffusion dialog, where two groups of three radio buttons choose the
 * diffusion level for texts and for files, with button ids 0 to 2 standing for the levels. Showing
 * the dialog loads both levels from the settings store through CheckLevel. Loading, every newly
 * checked button and Default all end in ShowStatus, which compares the checked ids with the stored
 * defaults. Save writes each checked level and closes only if the store raised no error; Cancel
 * closes without writing.
 */
#include "options/TfrmDepend.h"

#include "options/DialogParts.h"
#include "options/OptionTexts.h"
#include "settings/SettingsLayout.h"
#include "settings/TSettingsStore.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

namespace Layout = SettingsLayout;

// A group of three level buttons with ids 0, 1 and 2.
QButtonGroup* AddLevelGroup(QBoxLayout* into, QWidget* owner, const QString& groupName,
                            const QString& caption, const QString& prefix,
                            const QString (&captions)[3])
{
    auto* box = new QGroupBox(caption, owner);
    box->setObjectName(groupName);
    auto* layout = new QVBoxLayout(box);
    // The button group is owned by the dialog, not the box, and it is what the rest of the code
    // reads levels from through checkedId.
    auto* buttons = new QButtonGroup(owner);
    // Each button's id is its level and its name is the prefix plus that level, for example
    // "rbnText0" to "rbnText2".
    for (int level = 0; level < 3; ++level) {
        auto* radio = new QRadioButton(captions[level], box);
        radio->setObjectName(prefix + QString::number(level));
        layout->addWidget(radio);
        buttons->addButton(radio, level);
    }
    into->addWidget(box);
    return buttons;
}

// Checks the button of a stored level; a level outside 0 to 2 leaves the group unchecked.
void CheckLevel(QButtonGroup* buttons, int level)
{
    if (QAbstractButton* button = buttons->button(level)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
    // are cleared; afterwards checkedId returns -1, for example for a stored level of 5.
    buttons->setExclusive(false);
    for (QAbstractButton* button : buttons->buttons()) button->setChecked(false);
    buttons->setExclusive(true);
}

} // namespace

TfrmDepend::TfrmDepend(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDepend"));
    setWindowTitle(tr("Diffusion"));

    auto* levels = new QHBoxLayout;
    const QString textCaptions[3] = {tr("None (default)"), tr("Some"),
                                     tr("Full")};
    const QString fileCaptions[3] = {tr("None"), tr("Some (default)"),
                                     tr("Full")};
    textLevels_ = AddLevelGroup(levels, this, QStringLiteral("GroupBox1"), tr("Text"),
                                QStringLiteral("rbnText"), textCaptions);
    fileLevels_ = AddLevelGroup(levels, this, QStringLiteral("GroupBox2"), tr("File"),
                                QStringLiteral("rbnFile"), fileCaptions);

    auto* buttons = new QVBoxLayout;
    auto* btnOk = new QPushButton(tr("Save"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    auto* btnDefault = new QPushButton(tr("Default"), this);
    btnDefault->setObjectName(QStringLiteral("btnDefault"));
    auto* btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnDefault);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    levels->addLayout(buttons);

    auto* main = new QVBoxLayout(this);
    main->addLayout(levels);
    main->addWidget(DialogParts::MakeInformationGroup(QStringLiteral("GroupBox3"),
                                                      kDiffusionInformation, this));
    stbStatus_ = DialogParts::MakeStatusBar(
        this, {QString(kDefaultValuesChosen), QString(kDiffusionNotDefault)});
    main->addWidget(stbStatus_);
    // The dialog takes exactly the size its layout asks for and cannot be resized, which is why
    // the status bar has no size grip.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // idToggled fires both for the button turned off and for the one turned on; acting only on the
    // checked one refreshes the status once per change.
    for (QButtonGroup* group : {textLevels_, fileLevels_})
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked) ShowStatus();
        });
    connect(btnOk, &QPushButton::clicked, this, &TfrmDepend::btnOkClick);
    connect(btnDefault, &QPushButton::clicked, this, &TfrmDepend::btnDefaultClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDepend::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for, through show or exec, reloads the stored levels; a
    // spontaneous show from the window system, such as restoring a minimized window, keeps unsaved
    // choices.
    if (!event->spontaneous()) FormActivate();
}

void TfrmDepend::FormActivate()
{
    // A store error leaves the groups as they were and is shown as a warning; the status below is
    // still refreshed.
    DialogParts::ReportStoreFailures(this, [this] {
        const TSettingsStore store;
        CheckLevel(textLevels_, store.ReadInteger(TSettingsStore::Shift, Layout::TextShift, Layout::TextShiftDefault));
        CheckLevel(fileLevels_, store.ReadInteger(TSettingsStore::Shift, Layout::FileShift, Layout::FileShiftDefault));
    });
    ShowStatus();
}

void TfrmDepend::ShowStatus()
{
    // A group left unchecked reads as -1 here.
    const bool defaults = textLevels_->checkedId() == Layout::TextShiftDefault
                          && fileLevels_->checkedId() == Layout::FileShiftDefault;
    stbStatus_->showMessage(QString(defaults ? kDefaultValuesChosen : kDiffusionNotDefault));
}

void TfrmDepend::btnDefaultClick()
{
    // The default levels must be ids 0 to 2, because button() returns null for any other id.
    fileLevels_->button(Layout::FileShiftDefault)->setChecked(true);
    textLevels_->button(Layout::TextShiftDefault)->setChecked(true);
    // Needed because setChecked on a button that is already checked emits no toggle, so the status
    // would otherwise not change.
    ShowStatus();
}

void TfrmDepend::btnOkClick()
{
    bool saved = false;
    DialogParts::ReportStoreFailures(this, [this, &saved] {
        const TSettingsStore store;
        // A group left unchecked by an out-of-range stored level is skipped, so nothing is written
        // for that level.
        if (textLevels_->checkedId() >= 0)
            store.WriteInteger(TSettingsStore::Shift, Layout::TextShift, textLevels_->checkedId());
        if (fileLevels_->checkedId() >= 0)
            store.WriteInteger(TSettingsStore::Shift, Layout::FileShift, fileLevels_->checkedId());
        saved = true;
    });
    // A store error leaves saved false, so the dialog stays open after the warning.
    if (saved) accept();
}
