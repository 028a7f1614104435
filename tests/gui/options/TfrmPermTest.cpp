/*
 * Tests the permutation options dialog by reaching its widgets through their object names, typing,
 * clicking and pressing keys as a user would. After each step they check what the fields, radio
 * buttons and status bar show, and what the settings store holds once OK is clicked. Each test
 * gets a fresh fixture: temporary settings, scripted prompts and a dialog built after both.
 * Showing the dialog again reloads it from the store, which several tests use to check what was
 * saved.
 */
#include "options/TfrmPerm.h"

#include "support/QtPrinters.h"
#include "support/TempSettings.h"
#include "support/ScriptedPrompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The two status-bar messages: all four choices at their defaults, or at least one not.
constexpr const char* kDefaults = "Default values are chosen.";
constexpr const char* kNotDefault = "Warning! At least one non-default value is chosen. See the information above.";

class TfrmPermTest : public ::testing::Test
{
protected:
    // Declared before the dialog, so the settings location is set before the dialog is built;
    // members are built in declaration order.
    TempSettings settings;
    ScriptedPrompts prompts;
    TfrmPerm dialog;

    template <typename T>
    T* Find(const QString& name)
    {
        // Fails the test, naming the widget, when no child has that name, and still returns the
        // null pointer.
        T* widget = dialog.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(QString::fromLatin1(name)); }
    QRadioButton* Radio(const char* name) { return Find<QRadioButton>(QString::fromLatin1(name)); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(QString::fromLatin1(name)); }
    QToolButton* Arrow(const char* upDown, const char* which)
    {
        // The up-down control is found by name first, then its "up" or "down" tool button inside
        // it.
        return Find<QWidget>(QString::fromLatin1(upDown))->findChild<QToolButton*>(QString::fromLatin1(which));
    }
    QString Status() { return Find<QStatusBar>("stbStatus")->currentMessage(); }
    int StoredInteger(const char* name)
    {
        // -99 comes back only when the key was never written, which Stored relies on.
        return settings.Store().ReadInteger(TSettingsStore::Permutation, name, -99);
    }
    bool Stored(const char* name) { return StoredInteger(name) != -99; }
};

TEST_F(TfrmPermTest, FreshStoreShowsTheDefaults)
{
    dialog.show();
    EXPECT_EQ(Edit("txtText")->text(), "25");
    EXPECT_EQ(Edit("txtFile")->text(), "10");
    EXPECT_TRUE(Radio("rbtText2")->isChecked());
    EXPECT_TRUE(Radio("rbtFile1")->isChecked());
    EXPECT_EQ(Find<QLabel>("lblTextDef")->text(), "25");
    EXPECT_EQ(Find<QLabel>("lblFileDef")->text(), "10");
    EXPECT_EQ(Status(), kDefaults);
}

// Each case is typed text, text the field then shows, and value saved on OK. "12abc" stays as
// typed and saves 12, while "150", "101" and the overflowing "99999999999" are replaced by "0".
TEST_F(TfrmPermTest, PercentageFieldsKeepTheLeadingIntegerWithinOneToHundred)
{
    const struct
    {
        QString typed;
        QString shown;
        int saved;
    } cases[] = {
        {"150", "0", 0}, {"-3", "0", 0},       {"100", "100", 100}, {"12abc", "12abc", 12},
        {"abc", "0", 0}, {"", "0", 0},         {"101", "0", 0},     {" 7", " 7", 7},
        {"1", "1", 1},   {"99999999999", "0", 0},
    };
    // Every case runs on both fields, and the dialog is shown again before each, so it starts from
    // what the previous OK saved.
    for (const char* field : {"txtText", "txtFile"}) {
        for (const auto& c : cases) {
            dialog.show();
            Edit(field)->setText(c.typed);
            EXPECT_EQ(Edit(field)->text(), c.shown) << field << " " << c.typed.toStdString();
            Button("btnOk")->click();
            // Maps the field to its settings key: txtText to TextPercentage, any other to
            // FilePercentage.
            EXPECT_EQ(StoredInteger(field == QLatin1String("txtText") ? "TextPercentage" : "FilePercentage"), c.saved)
                << field << " " << c.typed.toStdString();
        }
    }
}

// Arrows step from the field's leading integer and stop at 0 and 100. For example "7xyz" steps up
// to "8", and "100" stays "100".
TEST_F(TfrmPermTest, ArrowsStepByOneWithoutLeavingZeroToHundred)
{
    dialog.show();
    Arrow("udwText", "up")->click();
    EXPECT_EQ(Edit("txtText")->text(), "26");
    EXPECT_EQ(Status(), kNotDefault);
    Arrow("udwText", "down")->click();
    EXPECT_EQ(Edit("txtText")->text(), "25");
    EXPECT_EQ(Status(), kDefaults);

    Edit("txtFile")->setText("100");
    Arrow("udwFile", "up")->click();
    EXPECT_EQ(Edit("txtFile")->text(), "100");
    Edit("txtFile")->setText("0");
    Arrow("udwFile", "down")->click();
    EXPECT_EQ(Edit("txtFile")->text(), "0");
    Arrow("udwFile", "up")->click();
    EXPECT_EQ(Edit("txtFile")->text(), "1");
    Edit("txtFile")->setText("7xyz");
    Arrow("udwFile", "up")->click();
    EXPECT_EQ(Edit("txtFile")->text(), "8");

    // The up and down keys in a field step it the same way.
    QTest::keyClick(Edit("txtFile"), Qt::Key_Up);
    EXPECT_EQ(Edit("txtFile")->text(), "9");
    Edit("txtText")->setText("100");
    QTest::keyClick(Edit("txtText"), Qt::Key_Up);
    EXPECT_EQ(Edit("txtText")->text(), "100");
    QTest::keyClick(Edit("txtText"), Qt::Key_Down);
    EXPECT_EQ(Edit("txtText")->text(), "99");
}

// Each choice that differs from its default brings the warning on its own; the text radio is
// restored before the file percentage becomes 11.
TEST_F(TfrmPermTest, StatusWarnsForEachNonDefaultChoice)
{
    dialog.show();
    Radio("rbtFile2")->click();
    EXPECT_EQ(Status(), kNotDefault);
    Radio("rbtFile1")->click();
    EXPECT_EQ(Status(), kDefaults);
    Radio("rbtText1")->click();
    EXPECT_EQ(Status(), kNotDefault);
    Radio("rbtText2")->click();
    Edit("txtFile")->setText("11");
    EXPECT_EQ(Status(), kNotDefault);
}

// Reset changes only the widgets; Cancel then rejects, and none of the four keys is written.
TEST_F(TfrmPermTest, ResetThenCancelLeavesTheStoreUntouched)
{
    dialog.show();
    Edit("txtText")->setText("60");
    Radio("rbtFile2")->click();
    Button("btnReset")->click();
    EXPECT_EQ(Edit("txtText")->text(), "25");
    EXPECT_EQ(Edit("txtFile")->text(), "10");
    EXPECT_TRUE(Radio("rbtText2")->isChecked());
    EXPECT_TRUE(Radio("rbtFile1")->isChecked());
    EXPECT_EQ(Status(), kDefaults);

    Edit("txtText")->setText("60");
    Button("btnCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    for (const char* name : {"TextPercentage", "FilePercentage", "TextDynamic", "FileDynamic"})
        EXPECT_FALSE(Stored(name)) << name;
}

TEST_F(TfrmPermTest, SaveStoresAllFourValuesAndTheNextShowingReloadsThem)
{
    dialog.show();
    Edit("txtText")->setText("40");
    Edit("txtFile")->setText("5");
    Radio("rbtText1")->click();
    Radio("rbtFile2")->click();
    Button("btnOk")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const TSettingsStore store = settings.Store();
    EXPECT_EQ(store.ReadInteger(TSettingsStore::Permutation, "TextPercentage", -1), 40);
    EXPECT_EQ(store.ReadInteger(TSettingsStore::Permutation, "FilePercentage", -1), 5);
    EXPECT_FALSE(store.ReadBool(TSettingsStore::Permutation, "TextDynamic", true));
    EXPECT_TRUE(store.ReadBool(TSettingsStore::Permutation, "FileDynamic", false));

    // 250 is outside the range, so the next showing puts "0" in the field.
    store.WriteInteger(TSettingsStore::Permutation, "TextPercentage", 250);  // written by other means
    dialog.show();
    EXPECT_EQ(Edit("txtText")->text(), "0");
    EXPECT_EQ(Edit("txtFile")->text(), "5");
    EXPECT_TRUE(Radio("rbtText1")->isChecked());
    EXPECT_TRUE(Radio("rbtFile2")->isChecked());
    // No prompt was shown while saving or reloading.
    EXPECT_TRUE(prompts.shown.empty());
}

} // namespace
