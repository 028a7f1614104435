/*
 * Drives the character-set dialog through synthetic mouse clicks, scripted prompts and a temporary
 * settings store, then checks its byte lists, buttons, status line and what it writes to the
 * store. The fixture saves the process-wide active text and file flags, sets both to the built-in
 * defaults for each test and restores the saved flags afterwards, so a test that changes the
 * active sets cannot affect the next one. Helpers find widgets by object name and find byte rows
 * by the trimmed number in their first column. ScriptedPrompts supplies the answers to input boxes
 * and records every prompt, and tests read those prompts back by kind: "warning", "input" or
 * "information".
 */
#include "charsets/TfrmAscii.h"

#include "charsets/ActiveSetTable.h"
#include "charsets/CharacterSetFamilies.h"
#include "support/QtPrinters.h"
#include "support/TempSettings.h"
#include "support/ScriptedPrompts.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <set>

namespace {

// A left click as the window system delivers it: press and release at a point.
void Click(QWidget* target, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    // Both events are sent so that widgets acting on press and widgets acting on release each see
    // a complete click; the press reports the left button as held, and the release reports no
    // buttons held.
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, modifiers);
        QApplication::sendEvent(target, &event);
    }
}

// The exact warning text raised on each attempt to edit the default set; tests compare whole
// prompt lists against it, so every repeat must match word for word.
const QString kDefaultSetWarning =
    "The default set cannot be changed! Please read the 'Very Important Information' below.";
const QString kNonDefaultShown = "Warning: This is a non default set! Please read the information above.";

// Builds the full refusal text for one byte; for example, CannotEncrypt(32) puts "32" into the
// first sentence and keeps the rest unchanged.
QString CannotEncrypt(int byte)
{
    return "Sorry, but for text, the byte with ascii value " + QString::number(byte)
           + " cannot be encrypted!\nTo be able to encrypt this byte, please save the data in a file and "
             "encrypt this file instead.\nPlease see the documentation for more information.";
}

class TfrmAsciiTest : public ::testing::Test
{
protected:
    // Members are constructed before this body runs, so the dialog already exists here. The saved
    // flags are read before the reset, because the reset overwrites the values the destructor must
    // put back.
    TfrmAsciiTest()
    {
        EnsureDefaultSets(settings.Store());
        savedText_ = GetActiveFlags(sfText);
        savedFile_ = GetActiveFlags(sfFile);
        SetActiveFlags(sfText, BuiltInDefault(sfText));
        SetActiveFlags(sfFile, BuiltInDefault(sfFile));
    }
    // Runs before the members are destroyed, so the saved flags are written back while the dialog
    // still exists.
    ~TfrmAsciiTest() override
    {
        SetActiveFlags(sfText, savedText_);
        SetActiveFlags(sfFile, savedFile_);
    }

    // Declaration order matters: settings and prompts are constructed before dialog and destroyed
    // after it.
    TempSettings settings;
    ScriptedPrompts prompts;
    TfrmAscii dialog;

    // Uses EXPECT_NE and not ASSERT_NE, because gtest's ASSERT macros can only be used in
    // functions that return void. A missing widget is reported with its name, and nullptr comes
    // back to the caller.
    template <typename T>
    T* Find(const char* name)
    {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QTreeWidget* Left() { return Find<QTreeWidget>("lvwDeselected"); }
    QTreeWidget* Right() { return Find<QTreeWidget>("lvwSelected"); }
    QListWidget* Names() { return Find<QListWidget>("lbxNames"); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
    // Returns an empty string while no message is shown, and the opening test relies on that.
    QString Status() { return Find<QStatusBar>("stbStatus")->currentMessage(); }

    // The first column is padded with leading spaces (for example "    9"), so it is trimmed
    // before toInt. Collecting into a set ignores row order.
    static std::set<int> Bytes(QTreeWidget* list)
    {
        std::set<int> bytes;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            bytes.insert(list->topLevelItem(row)->text(0).trimmed().toInt());
        return bytes;
    }
    // Does a linear scan and returns nullptr when the byte is not in this list, which lets callers
    // ask which of the two lists holds a byte.
    static QTreeWidgetItem* Row(QTreeWidget* list, int byte)
    {
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            if (list->topLevelItem(row)->text(0).trimmed().toInt() == byte) return list->topLevelItem(row);
        return nullptr;
    }
    // A user's click on a set name.
    void ClickName(int index)
    {
        QListWidgetItem* item = Names()->item(index);
        // A fatal assertion in a helper only returns from the helper, so the test goes on and
        // reports its later failures as well.
        ASSERT_NE(item, nullptr);
        Click(Names()->viewport(), Names()->visualItemRect(item).center());
    }
    // A user's Ctrl+click on a byte row, which marks it and counts as a click in the list.
    void CtrlClickByte(QTreeWidget* list, int byte)
    {
        QTreeWidgetItem* item = Row(list, byte);
        ASSERT_NE(item, nullptr) << byte;
        // Without scrolling, a row below the visible area would give a visualItemRect outside the
        // viewport, and the click would land on nothing.
        list->scrollToItem(item);
        Click(list->viewport(), list->visualItemRect(item).center(), Qt::ControlModifier);
    }
    // Reads set n straight from the temporary store and bypasses the dialog, so tests can tell
    // what was stored apart from what is only shown.
    TCharacterSet Stored(TSetFamily family, int n) { return SetMembership(settings.Store(), family, n); }

private:
    TCharacterSet savedText_{};
    TCharacterSet savedFile_{};
};

TEST_F(TfrmAsciiTest, OpensOnTheChosenTextSetWithEveryByteDescribed)
{
    dialog.show();
    ASSERT_EQ(Names()->count(), 6);
    EXPECT_EQ(Names()->item(0)->text(), "All normal characters (default)");
    EXPECT_EQ(Names()->currentRow(), 0);
    // 180 bytes in this list and 76 in the other add up to 256, so every byte value is listed
    // once.
    EXPECT_EQ(Right()->topLevelItemCount(), 180);
    EXPECT_EQ(Left()->topLevelItemCount(), 76);
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(Button("btnDelete")->isEnabled());
    EXPECT_FALSE(Button("btnUpdate")->isEnabled());

    // The expected columns are compared verbatim, including the leading spaces of the ascii column
    // and the empty character and description cells of some bytes.
    const struct
    {
        int byte;
        QString ascii;
        QString character;
        QString description;
    } rows[] = {
        {9, "    9", "", "HT / ^I"},
        {28, "  28", "", "FS / ^\\"},
        {32, "  32", QString(QChar(0x20)), "SP / Space"},
        {65, "  65", "A", "Capital letter"},
        {128, "128", QString(QChar(0x20AC)), "Euro (similar)"},
        {129, "129", "", ""},
        {165, "165", QString(QChar(0xA5)), "(used insted of CR)"},
        {208, "208", QString(QChar(0xD0)), "(used instead of HT)"},
        {222, "222", QString(QChar(0xDE)), "(used instead of SP)"},
        {254, "254", QString(QChar(0xFE)), "(used insted of LF)"},
        {255, "255", QString(QChar(0xFF)), "y umlaut"},
    };
    for (const auto& r : rows) {
        // Which list holds a byte depends on the default set, so the row is looked up in the right
        // list first and then in the left one.
        QTreeWidgetItem* row = Row(Right(), r.byte) ? Row(Right(), r.byte) : Row(Left(), r.byte);
        ASSERT_NE(row, nullptr) << r.byte;
        EXPECT_EQ(row->text(0), r.ascii) << r.byte;
        EXPECT_EQ(row->text(1), r.character) << r.byte;
        EXPECT_EQ(row->text(2), r.description) << r.byte;
    }
    // Both lists run in numeric order.
    for (QTreeWidget* list : {Left(), Right()})
        for (int row = 1; row < list->topLevelItemCount(); ++row)
            EXPECT_LT(list->topLevelItem(row - 1)->text(0).trimmed().toInt(),
                      list->topLevelItem(row)->text(0).trimmed().toInt());

    Find<QRadioButton>("rbnFile")->click();
    EXPECT_EQ(Status(), "Now you see the sets available for file en/de-cryption.");
    EXPECT_EQ(Names()->item(0)->text(), "Every single byte (default)");
    // The file family's default keeps all 256 bytes in the right-hand list.
    EXPECT_EQ(Right()->topLevelItemCount(), 256);

    // A screen reader's toggle, which checks the button without a click, does what a click does.
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(Find<QRadioButton>("rbnText"));
    ASSERT_TRUE(text->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The toggle checks the radio button without a mouse click; the status and names that follow
    // show the dialog reacting to the check itself.
    text->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Status(), "Now you see the sets available for text en/de-cryption.");
    EXPECT_NE(Names()->item(0)->text(), "Every single byte (default)");
}

TEST_F(TfrmAsciiTest, DefaultSetCanBeShownButNotChanged)
{
    dialog.show();
    CtrlClickByte(Left(), 64);
    CtrlClickByte(Right(), 66);
    // Each Ctrl+click raises its own warning, one for a byte in each list.
    EXPECT_EQ(prompts.Texts("warning"), (QStringList{kDefaultSetWarning, kDefaultSetWarning}));
    EXPECT_FALSE(Button("btnSelect")->isEnabled());
    EXPECT_FALSE(Button("btnDeselect")->isEnabled());
    EXPECT_FALSE(Button("btnUpdate")->isEnabled());
    // QAbstractButton::click does nothing on a disabled button, so these two clicks must leave the
    // set at 180 bytes.
    Button("btnSelect")->click();
    Button("btnUpdate")->click();
    EXPECT_EQ(Right()->topLevelItemCount(), 180);
}

TEST_F(TfrmAsciiTest, TextSetRefusesWhiteSpaceOneWarningPerByteAndUpdateStoresTheRest)
{
    dialog.show();
    ClickName(1);  // "Digits"
    EXPECT_EQ(Status(), kNonDefaultShown);
    for (int byte : {9, 32, 65}) CtrlClickByte(Left(), byte);
    EXPECT_EQ(Status(), "Use the right arrow above, to move marked bytes to the other set.");
    ASSERT_TRUE(Button("btnSelect")->isEnabled());

    Button("btnSelect")->click();
    // Only 65 passes; the whitespace bytes raise one warning each, in this order: 32 before 9.
    EXPECT_EQ(prompts.Texts("warning"), (QStringList{CannotEncrypt(32), CannotEncrypt(9)}));
    EXPECT_TRUE(Bytes(Right()).count(65));
    EXPECT_TRUE(Bytes(Left()).count(9) && Bytes(Left()).count(32));
    EXPECT_EQ(Status(), "Marked bytes moved. You may now mark and move more bytes or save it using 'Update Character Set'");
    EXPECT_TRUE(Button("btnUpdate")->isEnabled());
    EXPECT_FALSE(Button("btnSave")->isEnabled());
    EXPECT_FALSE(Button("btnNew")->isEnabled());
    EXPECT_FALSE(Button("btnDelete")->isEnabled());
    EXPECT_FALSE(Button("btnSelect")->isEnabled());
    EXPECT_EQ(Find<QGroupBox>("fraSelect")->title(), "Set of ENCRYPTED Characters (bytes)");
    // The moves so far exist only in the dialog; stored set 1 still lacks 65.
    EXPECT_EQ(Stored(sfText, 1)[65], false);  // nothing stored before Update

    // A reserved byte must stay encrypted in a text set.
    CtrlClickByte(Right(), 222);
    // Moving 222 out of the set is refused, so it stays in the right-hand list and the last
    // warning names it.
    Button("btnDeselect")->click();
    EXPECT_TRUE(Bytes(Right()).count(222));
    EXPECT_TRUE(prompts.Texts("warning").last().startsWith(
        "Sorry, but for text, the byte with ascii value 222 have to be encrypted!\n"));

    const TCharacterSet activeBefore = GetActiveFlags(sfText);
    Button("btnUpdate")->click();
    EXPECT_EQ(Status(), "This set is now stored for later use.");
    EXPECT_TRUE(Button("btnSave")->isEnabled());
    const TCharacterSet stored = Stored(sfText, 1);
    EXPECT_TRUE(stored[65] && stored[48] && stored[222]);
    EXPECT_FALSE(stored[9] || stored[32]);
    // The Digits set lists 14 bytes (see the later test), and adding 65 gives 15.
    EXPECT_EQ(MemberCount(stored), 15u);

    Button("btnCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Cancel keeps the stored update but changes neither the active flags nor the chosen index.
    EXPECT_EQ(GetActiveFlags(sfText), activeBefore);
    EXPECT_EQ(ChosenIndex(settings.Store(), sfText), 0);
}

TEST_F(TfrmAsciiTest, PickingAnEntryAgainDropsUnsavedMoves)
{
    dialog.show();
    ClickName(2);
    CtrlClickByte(Left(), 97);
    Button("btnSelect")->click();
    ASSERT_TRUE(Bytes(Right()).count(97));
    // Clicking the current entry again reloads it from the store, so the unstored move of 97 is
    // dropped and Update is turned off.
    ClickName(2);
    EXPECT_FALSE(Bytes(Right()).count(97));
    EXPECT_FALSE(Button("btnUpdate")->isEnabled());
    EXPECT_TRUE(Button("btnSave")->isEnabled());
}

TEST_F(TfrmAsciiTest, NewFileSetCopiesTheDefaultAndMayLoseReservedBytes)
{
    dialog.show();
    Find<QRadioButton>("rbnFile")->click();
    // The answer the scripted input box returns for the new set's name.
    prompts.inputAnswers = {"Binary"};
    Button("btnNew")->click();
    EXPECT_EQ(prompts.Texts("input"), QStringList{"New Set|Enter name of a new set"});
    ASSERT_EQ(Names()->count(), 7);
    EXPECT_EQ(Names()->item(6)->text(), "Binary");
    EXPECT_EQ(Names()->currentRow(), 6);
    EXPECT_EQ(Right()->topLevelItemCount(), 256);
    EXPECT_TRUE(Button("btnDelete")->isEnabled());
    EXPECT_EQ(Status(), "A new set named: 'Binary' was created from the default set. This may now be modified as you please.");
    EXPECT_EQ(SetCount(settings.Store(), sfFile), 7);
    EXPECT_EQ(SetName(settings.Store(), sfFile, 6), "Binary");

    for (int byte : {222, 32}) CtrlClickByte(Right(), byte);
    Button("btnDeselect")->click();
    // File sets accept losing 222 and 32 without a warning, unlike text sets; 256 − 2 leaves 254
    // stored.
    EXPECT_TRUE(prompts.Texts("warning").isEmpty());
    Button("btnUpdate")->click();
    const TCharacterSet stored = Stored(sfFile, 6);
    EXPECT_EQ(MemberCount(stored), 254u);
    EXPECT_FALSE(stored[222] || stored[32]);
}

TEST_F(TfrmAsciiTest, NewWithoutANameCreatesNothing)
{
    dialog.show();
    // The empty string and the null QString (Cancel) are both treated as no name at all.
    prompts.inputAnswers = {"", QString()};  // an empty name, then Cancel
    Button("btnNew")->click();
    Button("btnNew")->click();
    EXPECT_EQ(prompts.Texts("information"), (QStringList{"No new set was chosen!", "No new set was chosen!"}));
    EXPECT_EQ(Status(), "No new set was chosen!");
    EXPECT_EQ(SetCount(settings.Store(), sfText), 6);
    EXPECT_EQ(Names()->count(), 6);
}

TEST_F(TfrmAsciiTest, DeletingSetThreeOfSixMovesTheLaterSetsDown)
{
    // The later sets are read before the deletion so they can be compared by content after they
    // move down one index.
    const TCharacterSet formerFour = Stored(sfText, 4);
    const TCharacterSet formerFive = Stored(sfText, 5);
    dialog.show();
    ClickName(3);
    Button("btnDelete")->click();
    EXPECT_EQ(Status(), "The set: 'Digits & Letters' was deleted!");
    QStringList names;
    for (int i = 0; i < Names()->count(); ++i) names << Names()->item(i)->text();
    EXPECT_EQ(names, (QStringList{"All normal characters (default)", "Digits", "Capital Letters",
                                  "Standard English Text", "Empty"}));
    EXPECT_EQ(Names()->currentRow(), 0);  // the chosen set, shown again
    EXPECT_EQ(Stored(sfText, 3), formerFour);
    EXPECT_EQ(Stored(sfText, 4), formerFive);
    EXPECT_EQ(SetCount(settings.Store(), sfText), 5);
    // No prompt of any kind is raised: deletion needs no confirmation.
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(TfrmAsciiTest, SelectChoosesTheShownSetAndWarnsOnlyForANonDefaultOne)
{
    // Written before show, so the dialog opens on set 2.
    settings.Store().WriteInteger(TSettingsStore::Ascii, "TextIndex", 2);
    dialog.show();
    EXPECT_EQ(Names()->currentRow(), 2);
    ClickName(0);
    Button("btnSave")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(ChosenIndex(settings.Store(), sfText), 0);

    // The same dialog object is shown a second time.
    dialog.show();
    ClickName(1);
    Button("btnSave")->click();
    EXPECT_EQ(prompts.Texts("warning"), QStringList{"Warning! A non-default character set has been chosen. "
                                                    "Please read the Very Important Information below."});
    EXPECT_EQ(ChosenIndex(settings.Store(), sfText), 1);
    // Saving a non-default text set makes it the active set and leaves the file family untouched.
    EXPECT_EQ(GetActiveFlags(sfText), Stored(sfText, 1));
    EXPECT_EQ(GetActiveFlags(sfFile), BuiltInDefault(sfFile));
}

TEST_F(TfrmAsciiTest, MalformedStoredSetIsReportedAndTheDialogStaysUsable)
{
    // Stores a value for set 2 that cannot be read as a set.
    settings.Store().WriteString(TSettingsStore::Ascii, "Text_2", "...");
    dialog.show();
    ClickName(2);
    ASSERT_EQ(prompts.Texts("warning").size(), 1);
    const QString error = prompts.Texts("warning").first();
    EXPECT_TRUE(error.contains("Capital Letters")) << error.toStdString();
    // The unreadable set is shown as the family's built-in default of 180 bytes.
    EXPECT_EQ(Right()->topLevelItemCount(), 180);  // the family's built-in default
    EXPECT_TRUE(Right()->isVisible());
    EXPECT_EQ(Find<QGroupBox>("fraDeselect")->title(), "Set of NOT Encrypted Characters (bytes)");
    EXPECT_TRUE(Button("btnSave")->isEnabled());
    EXPECT_TRUE(Button("btnDelete")->isEnabled());

    // The damaged set cannot be edited or updated.
    CtrlClickByte(Left(), 64);
    // Each edit attempt repeats the same error text, and the stored value is left unchanged.
    EXPECT_EQ(prompts.Texts("warning"), (QStringList{error, error}));
    EXPECT_FALSE(Button("btnSelect")->isEnabled());
    EXPECT_FALSE(Button("btnUpdate")->isEnabled());
    EXPECT_EQ(settings.Store().ReadString(TSettingsStore::Ascii, "Text_2", ""), "...");

    // Another set shows normally, and the damaged one can be deleted.
    ClickName(1);
    // Digits shows 14 bytes.
    EXPECT_EQ(Right()->topLevelItemCount(), 14);
    ClickName(2);
    Button("btnDelete")->click();
    EXPECT_EQ(Status(), "The set: 'Capital Letters' was deleted!");
    // After the deletion, index 2 holds the name that was at index 3.
    EXPECT_EQ(SetName(settings.Store(), sfText, 2), "Digits & Letters");
}

} // namespace
