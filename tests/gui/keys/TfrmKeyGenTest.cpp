/*
 * Tests the key-generator dialog: the bounds on the length field, the set chosen for the key, the
 * growing percentage as mouse moves are collected, and the return of the user's active text set on
 * every exit. SetUp installs an active text set that can be told apart from the default (the
 * default without 'A'), so each test can see whether the dialog's temporary change of the active
 * set was undone. TearDown destroys the dialog before resetting the flags for the next test.
 * MoveMouse sends synthetic moves to the cursor frame at points driven by a counter that is kept
 * between calls.
 */
#include "keys/TfrmKeyGen.h"

#include "charsets/ActiveSetTable.h"
#include "charsets/CharacterSetFamilies.h"
#include "keys/KeyGenerator.h"
#include "settings/TSettingsStore.h"
#include "support/ScriptedPrompts.h"
#include "support/TempSettingsFolder.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace {

class TfrmKeyGenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The six stored sets must exist before the dialog is built, because the opening test
        // expects them in its names list.
        EnsureDefaultSets(store);
        // The user's own text set is in force: the default without the letter A.
        userSet = BuiltInDefault(sfText);
        // Index 65, the byte of 'A'.
        userSet['A'] = false;
        SetActiveFlags(sfText, userSet);
        // Held on the heap so TearDown controls when it is destroyed relative to the flag reset.
        dialog = std::make_unique<TfrmKeyGen>(store);
        dialog->show();
    }
    void TearDown() override
    {
        // The dialog goes first; only then are the process-wide flags reset to the default.
        dialog.reset();
        SetActiveFlags(sfText, BuiltInDefault(sfText));
    }

    template <class T>
    T* Find(const char* name) const
    {
        T* widget = dialog->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Status() const { return Find<QLabel>("stbStatusPanel")->text(); }
    QLineEdit* Length() const { return Find<QLineEdit>("txtNrChar"); }
    QString BitLength() const { return Find<QLabel>("lblBitLength")->text(); }
    QString Percentage() const { return Find<QLabel>("lblXY")->text(); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }

    // The set and length are set before Start, because Start begins collecting with whatever the
    // row and field hold at that moment.
    void StartWith(int setIndex, int length)
    {
        Find<QListWidget>("lbxNames")->setCurrentRow(setIndex);
        Length()->setText(QString::number(length));
        Button("btnStart")->click();
    }
    void MoveMouse(int times)
    {
        QWidget* frame = Find<QGroupBox>("gbxCursor");
        for (int m = 0; m < times; ++m) {
            // Consecutive moves land on different points, e.g. counter 0 gives (0,0), 1 gives
            // (13,7) and 2 gives (26,14). Because 13 and 300 are coprime, the point first repeats
            // after 600 moves.
            const QPointF local((moves * 13) % 300, (moves * 7) % 200);
            ++moves;
            QMouseEvent move(QEvent::MouseMove, local, frame->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(frame, &move);
        }
    }

    TempSettingsFolder settings;
    TSettingsStore store = settings.Store();
    TCharacterSet userSet{};
    std::unique_ptr<TfrmKeyGen> dialog;
    ScriptedPrompts prompts;
    int moves = 0;
};

TEST_F(TfrmKeyGenTest, OpensIdleWithTheStoredTextSets)
{
    QListWidget* names = Find<QListWidget>("lbxNames");
    ASSERT_EQ(names->count(), 6);
    EXPECT_EQ(names->item(0)->text(), "All normal characters (default)");
    EXPECT_EQ(names->item(5)->text(), "Empty");
    EXPECT_EQ(names->currentRow(), 0);
    EXPECT_EQ(Length()->text(), "100");
    EXPECT_EQ(BitLength(), "800");
    EXPECT_EQ(Status(), "Choose length of key and type of characters, then start the generator.");
    EXPECT_TRUE(Button("btnStart")->isEnabled());
    EXPECT_TRUE(Button("btnStart")->isDefault());
    EXPECT_FALSE(Button("btnStop")->isEnabled());
    EXPECT_FALSE(Button("bitOk")->isEnabled());
    EXPECT_FALSE(Find<QGroupBox>("gbxCursor")->isVisible());
}

TEST_F(TfrmKeyGenTest, BoundsTheLengthAndStartsAfreshOnLetters)
{
    struct Case
    {
        const char* typed;
        const char* shown;
        const char* bits;
    };
    const Case cases[] = {
        {"20000", "16383", "131064"}, {"0", "100", "800"}, {"-7", "100", "800"},
        {"3", "3", "24"},             {"abc", "100", "800"}, {"", "100", "800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Setting "42" first ensures each typed value really changes the text, so the field reacts
        // even when the typed value equals the previous result.
        Length()->setText("42");
        Length()->setText(c.typed);
        EXPECT_EQ(Length()->text(), c.shown);
        EXPECT_EQ(BitLength(), c.bits);
    }
}

TEST_F(TfrmKeyGenTest, GeneratesAKeyOfDigitsFromTheMouseMovements)
{
    StartWith(1, 3);  // "Digits"
    EXPECT_TRUE(Find<QGroupBox>("gbxCursor")->isVisible());
    EXPECT_FALSE(Button("btnStart")->isEnabled());
    EXPECT_FALSE(Length()->isEnabled());
    EXPECT_EQ(Percentage(), "0%");
    EXPECT_EQ(Status(),
              "Move the mouse over the frame, at least until reaching '100%', then use 'Get Key' at any time.");
    EXPECT_NE(GetActiveFlags(sfText), userSet) << "the digits are the text set while collecting";

    MoveMouse(2);
    // The percentage is moves over key length, truncated: 2 of 3 gives 66%, 3 gives 100% and 7
    // gives 233%.
    EXPECT_EQ(Percentage(), "66%");
    EXPECT_FALSE(Button("btnStop")->isEnabled());
    MoveMouse(1);
    EXPECT_EQ(Percentage(), "100%");
    EXPECT_TRUE(Button("btnStop")->isEnabled());
    EXPECT_TRUE(Button("btnStop")->isDefault());
    EXPECT_EQ(Status(), "You may now click at the 'Get Key' button at any time (or hit Enter), but the more "
                        "movements, the better.");
    MoveMouse(4);
    EXPECT_EQ(Percentage(), "233%");

    Button("btnStop")->click();
    const QString key = Find<QLineEdit>("txtKey")->text();
    ASSERT_EQ(key.size(), 3);
    for (QChar c : key) EXPECT_TRUE(c.isDigit()) << int(c.unicode());
    EXPECT_EQ(Status(), "Key generated from your mouse movements and the internal clock time.");
    EXPECT_EQ(GetActiveFlags(sfText), userSet);
    EXPECT_TRUE(Button("bitOk")->isEnabled());
    EXPECT_TRUE(Button("bitOk")->isDefault());
    EXPECT_TRUE(Button("btnStart")->isEnabled());
    EXPECT_FALSE(Button("btnStop")->isEnabled());
    EXPECT_FALSE(Find<QGroupBox>("gbxCursor")->isVisible());

    Button("bitOk")->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The key is handed over once; a second call returns nullopt.
    EXPECT_EQ(dialog->TakeAcceptedKey(), key.toStdString());
    EXPECT_EQ(dialog->TakeAcceptedKey(), std::nullopt) << "handed over once";
    EXPECT_EQ(store.ReadString(TSettingsStore::Keys, "TempKey", "<none>"), "<none>") << "the key never goes to the store";
}

TEST_F(TfrmKeyGenTest, ClickingTheChosenSetAgainDropsTheShownKey)
{
    StartWith(1, 5);
    MoveMouse(5);
    Button("btnStop")->click();
    ASSERT_EQ(Find<QLineEdit>("txtKey")->text().size(), 5);

    QListWidget* names = Find<QListWidget>("lbxNames");
    // A real click is used because setCurrentRow on the row that is already current changes
    // nothing.
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(1)).center());
    EXPECT_EQ(names->currentRow(), 1);
    EXPECT_TRUE(Find<QLineEdit>("txtKey")->text().isEmpty());
    EXPECT_TRUE(Status().isEmpty());
    EXPECT_TRUE(Button("btnStart")->isDefault());
    EXPECT_FALSE(Button("bitOk")->isDefault());
}

TEST_F(TfrmKeyGenTest, PutsTheTextSetBackOnEveryWayOut)
{
    // Cancel while collecting.
    StartWith(3, 50);
    MoveMouse(10);
    EXPECT_NE(GetActiveFlags(sfText), userSet);
    Button("bitCancel")->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(GetActiveFlags(sfText), userSet);
    EXPECT_FALSE(dialog->Generator().Collecting());

    // Closing the window (Escape, the title bar) while collecting.
    dialog->show();
    StartWith(2, 50);
    // No moves are made here, so closing is checked before anything has been collected.
    EXPECT_NE(GetActiveFlags(sfText), userSet);
    dialog->close();
    EXPECT_EQ(GetActiveFlags(sfText), userSet);
    EXPECT_EQ(dialog->TakeAcceptedKey(), std::nullopt);
}

TEST_F(TfrmKeyGenTest, RefusesASetWithoutUsableCharacters)
{
    // Picks row 5, "Empty", with a length of 10.
    StartWith(5, 10);  // "Empty": only the reserved bytes
    EXPECT_EQ(prompts.Texts("warning"), QStringList{"The chosen set has no characters, so this set cannot be used!"});
    EXPECT_EQ(Status(), "An empty set was chosen!");
    // The refused set never replaces the active one, and Start stays available.
    EXPECT_EQ(GetActiveFlags(sfText), userSet);
    EXPECT_FALSE(Find<QGroupBox>("gbxCursor")->isVisible());
    EXPECT_TRUE(Button("btnStart")->isEnabled());
}

} // namespace
