/*
 * Checks the dialog that keeps two shift levels, TextShift and FileShift, in the Shift section of
 * the settings store. The fixture gives each test a temporary store, scripted prompts and a fresh
 * dialog. Each showing loads the stored levels into the radio groups rbnText0–2 and rbnFile0–2. OK
 * writes the checked levels, while Default and Cancel leave the store as it was.
 */
#include "options/TfrmDepend.h"

#include "support/QtPrinters.h"
#include "support/TempSettings.h"
#include "support/ScriptedPrompts.h"

#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

// Fallback for reads, so -99 from Stored means the key was never written; it lies outside the
// levels 0 to 2.
constexpr int kAbsent = -99;

class TfrmDependTest : public ::testing::Test
{
protected:
    TempSettings settings;
    ScriptedPrompts prompts;
    TfrmDepend dialog;

    // Finds a child by object name, radio buttons by default. A missing child fails the test with
    // its name.
    template <typename T = QRadioButton>
    T* Find(const char* name)
    {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Status() { return Find<QStatusBar>("stbStatus")->currentMessage(); }
    int Stored(const char* name) { return settings.Store().ReadInteger(TSettingsStore::Shift, name, kAbsent); }
    // Joins the levels 0 to 2 whose button is checked. For example, only rbnFile1 checked gives
    // "1", and none gives "". One string thus shows both which level and how many are checked.
    QString CheckedIn(const char* prefix)
    {
        QString checked;
        for (int level = 0; level < 3; ++level)
            if (Find((QString::fromLatin1(prefix) + QString::number(level)).toLatin1().constData())->isChecked())
                checked += QString::number(level);
        return checked;
    }
};

TEST_F(TfrmDependTest, FreshStoreShowsTheDefaultsAndDefaultRestoresThemWithoutWriting)
{
    dialog.show();
    EXPECT_EQ(CheckedIn("rbnText"), "0");
    EXPECT_EQ(CheckedIn("rbnFile"), "1");
    EXPECT_EQ(Status(), "Default values are chosen.");

    // Any level other than the defaults (text 0, file 1) turns the status into the warning.
    Find("rbnText2")->click();
    EXPECT_EQ(Status(), "Warning! A nondefault value is chosen. See the information above.");
    Find("rbnFile0")->click();

    Find<QPushButton>("btnDefault")->click();
    EXPECT_EQ(CheckedIn("rbnText"), "0");
    EXPECT_EQ(CheckedIn("rbnFile"), "1");
    EXPECT_EQ(Status(), "Default values are chosen.");

    Find("rbnText1")->click();
    // Cancel rejects the dialog and writes neither key, even after Default and a further change.
    Find<QPushButton>("btnCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Stored("TextShift"), kAbsent);
    EXPECT_EQ(Stored("FileShift"), kAbsent);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(TfrmDependTest, SaveWritesTheCheckedLevelsAndTheNextShowingReloadsThem)
{
    dialog.show();
    Find("rbnText1")->click();
    Find("rbnFile0")->click();
    Find<QPushButton>("btnOk")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Stored("TextShift"), 1);
    EXPECT_EQ(Stored("FileShift"), 0);

    // The store is changed directly between showings. The next showing must reload FileShift as 2
    // and warn, as 2 is not the default.
    settings.Store().WriteInteger(TSettingsStore::Shift, "FileShift", 2);
    dialog.show();
    EXPECT_EQ(CheckedIn("rbnText"), "1");
    EXPECT_EQ(CheckedIn("rbnFile"), "2");
    EXPECT_EQ(Status(), "Warning! A nondefault value is chosen. See the information above.");
}

TEST_F(TfrmDependTest, StoredLevelOutsideTheRangeChecksNothingAndSaveKeepsIt)
{
    dialog.show();  // checks the defaults first, so the next showing must clear them
    dialog.hide();
    // Level 5 lies outside 0 to 2, so no text button is checked and the status warns. OK then
    // writes the 5 back unchanged, next to the new file level.
    settings.Store().WriteInteger(TSettingsStore::Shift, "TextShift", 5);
    dialog.show();
    EXPECT_EQ(CheckedIn("rbnText"), "");
    EXPECT_EQ(CheckedIn("rbnFile"), "1");
    EXPECT_EQ(Status(), "Warning! A nondefault value is chosen. See the information above.");

    Find("rbnFile2")->click();
    Find<QPushButton>("btnOk")->click();
    EXPECT_EQ(Stored("TextShift"), 5);
    EXPECT_EQ(Stored("FileShift"), 2);
}

TEST_F(TfrmDependTest, UnreadableStoredLevelIsReportedOnceAndLeavesTheGroupUnchecked)
{
    // A text where the number belongs gives exactly one warning when shown. Its first line ends
    // with the key name, the second says the file is damaged, and the text group stays unchecked.
    settings.Store().WriteString(TSettingsStore::Shift, "TextShift", "not a number");
    dialog.show();
    ASSERT_EQ(prompts.Texts("warning").size(), 1);
    // The failure's first line, then its cause: the value is damage of the file.
    const QStringList lines = prompts.Texts("warning").first().split(QRegularExpression("\r?\n"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("'TextShift'"));
    EXPECT_TRUE(lines[1].contains("is damaged: 'TextShift' holds a text where a number belongs")) << lines[1].toStdString();
    EXPECT_EQ(CheckedIn("rbnText"), "");
}

} // namespace
