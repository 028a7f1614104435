// Text commands through the panes and the editing aids of the main window.
#include "MainWindowFixture.h"

#include <QClipboard>

namespace {

// Status text after a successful text encryption. Two tests compare against it once their run has
// ended.
const QString EncryptedStatus =
    "The text is encrypted (locked). You may now select and cut or copy the result and paste it into other applications.";

} // namespace

// Both panes start with a prompt. Entering the plain pane empties only that pane, and the first
// typed character then empties the crypt pane. After that first character, Encrypt is enabled and
// the window stays out of file mode.
TEST_F(MainWindowFixture, FirstEntryIntoAPaneRemovesItsPromptOnly)
{
    Start();
    auto* plain = Pane("memOrig");
    auto* crypt = Pane("memCrypt");
    // The crypt pane's prompt is captured before entering, so the check below proves that entering
    // the plain pane left it as it was.
    const QString cryptPrompt = crypt->toPlainText();
    Enter(plain);
    EXPECT_EQ(plain->toPlainText(), "");
    EXPECT_EQ(crypt->toPlainText(), cryptPrompt);
    EXPECT_EQ(Status(), "Enter text to be encrypted (locked).");
    EXPECT_FALSE(Button("btnEncrypt")->isEnabled());
    EXPECT_FALSE(Button("btnDecrypt")->isEnabled());

    QTest::keyClicks(plain, "x");
    EXPECT_EQ(Status(), "Ready to encrypt (lock) the text (1 character).");
    EXPECT_EQ(crypt->toPlainText(), "");
    EXPECT_TRUE(Button("btnEncrypt")->isEnabled());
    EXPECT_FALSE(Button("btnDecrypt")->isEnabled());
    EXPECT_FALSE(Main().FileMode());

    // A line break counts as CR LF.
    QTest::keyClick(plain, Qt::Key_Return);
    QTest::keyClicks(plain, "y");
    // The count here is 4: "x" (1) plus the line break (2) plus "y" (1).
    EXPECT_EQ(Status(), "Ready to encrypt (lock) the text (4 characters).");

    // Entering the empty other pane disables Encrypt until the plain text changes again.
    Enter(crypt);
    EXPECT_FALSE(Button("btnEncrypt")->isEnabled());
    Enter(plain);
    // Changing the plain text again turns Encrypt back on after the crypt pane disabled it.
    QTest::keyClicks(plain, "z");
    EXPECT_TRUE(Button("btnEncrypt")->isEnabled());

    // Select all, then Delete: once the plain pane is empty, the status returns to the entry
    // prompt and Encrypt is off.
    QTest::keyClick(plain, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(plain, Qt::Key_Delete);
    EXPECT_EQ(Status(), "Enter text to be encrypted (locked).");
    EXPECT_FALSE(Button("btnEncrypt")->isEnabled());
}

// The first entry into either file-name field empties both names. The later entry into the other
// field keeps the typed "/tmp", so the clearing happens only once, while the status names which
// path the focused field asks for.
TEST_F(MainWindowFixture, FirstEntryIntoAFileNameEmptiesBothNames)
{
    Start();
    Enter(Edit("txtCryptFile"));
    EXPECT_EQ(Edit("txtOrigFile")->text(), "");
    EXPECT_EQ(Edit("txtCryptFile")->text(), "");
    EXPECT_EQ(Status(), "Enter path to file to be decrypted (or use Browse...)");
    QTest::keyClicks(Edit("txtCryptFile"), "/tmp");
    Enter(Edit("txtOrigFile"));
    EXPECT_EQ(Edit("txtCryptFile")->text(), "/tmp");
    EXPECT_EQ(Status(), "Enter path to file to be encrypted (or use Browse...)");
}

TEST_F(MainWindowFixture, TextEncryptsIntoWrappedLinesAndDecryptsBackAlsoRewrapped)
{
    Start();
    // A tab, a line break, accented letters, the euro sign, a dash and 100 'w's, all accepted by
    // the run below. The 'w's make the text span several cipher lines.
    const QString plainText = QString("Meet me at the old mill at nine.\tBring the map, not the compass.\n"
                                      "Caf\u00e9 cr\u00e8me \u20ac5 \u2014 ") + QString(100, QChar('w'));
    // Paste is enabled here because the clipboard holds text and a pane has focus.
    QGuiApplication::clipboard()->setText(plainText);
    Enter(Pane("memOrig"));
    ASSERT_TRUE(Button("btnPaste")->isEnabled());
    QTest::mouseClick(Button("btnPaste"), Qt::LeftButton);
    ASSERT_EQ(Pane("memOrig")->toPlainText(), plainText);
    // The menu's shortcut, not the pane's own Ctrl+E.
    QTest::keyClick(Pane("memOrig"), Qt::Key_E, Qt::ControlModifier);

    auto* crypt = Pane("memCrypt");
    // After a successful run the plain pane is emptied, focus moves to the crypt pane, Decrypt is
    // on, Encrypt is off and unchecked, and the progress bar is back at 0.
    const QString cipher = crypt->toPlainText();
    EXPECT_EQ(Status(), EncryptedStatus);
    EXPECT_EQ(Pane("memOrig")->toPlainText(), "");
    EXPECT_TRUE(crypt->hasFocus());
    EXPECT_TRUE(Button("btnDecrypt")->isEnabled());
    EXPECT_FALSE(Button("btnEncrypt")->isEnabled());
    EXPECT_FALSE(Button("btnEncrypt")->isChecked());
    EXPECT_EQ(Find<QProgressBar>("prgBar")->value(), 0);

    // Lines of 72 characters but the last; the cipher keeps the length of the
    // plain text (a line break is two bytes).
    const QStringList lines = cipher.split('\n');
    // The first line has 64 characters plus '\n', and the second has 16 plus 100 'w's, so the size
    // is 181. Counting the one '\n' twice gives 182.
    const qsizetype plainLength = plainText.size() + plainText.count('\n');
    // This is a ceiling division: (182 + 71) / 72 = 3 lines, of 72, 72 and 38 characters.
    ASSERT_EQ(lines.size(), (plainLength + 71) / 72);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 72);
    EXPECT_EQ(lines.join("").size(), plainLength);
    // With no space in the cipher, every space in the rewrapped paste below comes from its
    // indentation.
    EXPECT_FALSE(cipher.contains(' '));

    // Decryption gives back the exact text with '\n' line breaks, empties the crypt pane and moves
    // focus to the plain pane.
    QTest::mouseClick(Button("btnDecrypt"), Qt::LeftButton);
    EXPECT_EQ(Pane("memOrig")->toPlainText(), plainText);
    EXPECT_EQ(Status(), "The text is decrypted (unlocked).");
    EXPECT_EQ(crypt->toPlainText(), "");
    EXPECT_TRUE(Pane("memOrig")->hasFocus());
    EXPECT_TRUE(Button("btnEncrypt")->isEnabled());

    // Pasted back rejoined, rewrapped at another width and indented.
    QString rewrapped;
    const QString joined = lines.join("");
    // The 182 cipher characters become four lines of 50, 50, 50 and 32. Each line gets four
    // leading spaces and a CR LF, and the decryption below still succeeds.
    for (qsizetype i = 0; i < joined.size(); i += 50) rewrapped += "    " + joined.mid(i, 50) + "\r\n";
    QGuiApplication::clipboard()->setText(rewrapped);
    Enter(crypt);
    // Pasting through the menu sets the ready-to-decrypt status.
    Item("mnuEditPaste")->trigger();
    EXPECT_EQ(Status(), "Ready to decrypt (unlock) the encrypted text.");
    QTest::keyClick(crypt, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Pane("memOrig")->toPlainText(), plainText);
    // No prompt of any kind was shown during the whole round trip.
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(MainWindowFixture, FailedTextRunsWarnAndPutTheWindowBack)
{
    struct Case
    {
        QString text;
        QString warningStart;
    };
    // Only the start of each warning is compared, since the text after it may go on.
    const Case cases[] = {
        // No Windows-1252 byte: refused before any run.
        {"snow \u2603 man", "The text contains a character that cannot be encrypted as text: \u2603\n"
                            "Save the text in a file and encrypt the file instead."},
        // A byte the engine reserves for white space.
        {"\u00dethorn", "The text cannot be encrypted because it contains a reserved character: \u00de\n"},
    };
    Start();
    QGuiApplication::clipboard()->setText("on the clipboard");
    for (const Case& c : cases) {
        prompts.shown.clear();
        auto* plain = Pane("memOrig");
        Enter(plain);
        // The text is selected, then a bare Shift key event is sent, after which Cut must be
        // enabled. The checks after the run expect Cut, Copy and Paste enabled again.
        plain->setPlainText(c.text);
        plain->selectAll();
        QTest::keyClick(plain, Qt::Key_Shift);
        ASSERT_TRUE(Button("btnCut")->isEnabled());
        QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);

        // Exactly one warning per case, as the list is cleared at the top of the loop.
        ASSERT_EQ(prompts.Texts("warning").size(), 1);
        EXPECT_TRUE(prompts.Texts("warning")[0].startsWith(c.warningStart)) << prompts.Texts("warning")[0].toStdString();
        EXPECT_EQ(Status(), "The encryption failed!");
        // The window is put back: the plain text is kept, the crypt pane is empty, nothing is
        // busy, and the progress bar is at 0. Encrypt is enabled but unchecked, while the
        // file-encrypt menu item is disabled.
        EXPECT_EQ(plain->toPlainText(), c.text);
        EXPECT_EQ(Pane("memCrypt")->toPlainText(), "");
        EXPECT_FALSE(Main().Busy());
        EXPECT_EQ(Find<QProgressBar>("prgBar")->value(), 0);
        EXPECT_FALSE(Button("btnEncrypt")->isChecked());
        EXPECT_FALSE(Item("mnuMainFileEncrypt")->isEnabled());
        EXPECT_TRUE(Button("btnEncrypt")->isEnabled());
        for (const char* name : {"btnKey", "btnCut", "btnCopy", "btnPaste"})
            EXPECT_TRUE(Button(name)->isEnabled()) << name;
        for (const char* name : {"mnuMainFileKeys", "mnuMainFileReset", "mnuEditCut", "mnuEditPaste"})
            EXPECT_TRUE(Item(name)->isEnabled()) << name;
    }

    // The same refusal when decrypting says so.
    prompts.shown.clear();
    Enter(Pane("memCrypt"));
    // The refused decryption leaves this text in the crypt pane unchanged.
    Pane("memCrypt")->setPlainText("Zq8x \u2603 Kw3v");
    QTest::mouseClick(Button("btnDecrypt"), Qt::LeftButton);
    EXPECT_EQ(prompts.Texts("warning"),
              QStringList{"The text contains a character that cannot be decrypted as text: \u2603\n"
                          "An encrypted text holds no such character; paste it again as you received it."});
    EXPECT_EQ(Status(), "The decryption failed!");
    EXPECT_EQ(Pane("memCrypt")->toPlainText(), "Zq8x \u2603 Kw3v");
}

TEST_F(MainWindowFixture, ARunRefusesASecondRunAndDisablesKeysResetAndEditing)
{
    Start();
    // Large enough for several blocks, so events are processed during the run.
    const QString plainText = QString("a line of plain text to encrypt\n").repeated(3000);
    Enter(Pane("memOrig"));
    Pane("memOrig")->setPlainText(plainText);

    bool checked = false;
    // The zero-delay timer fires only when events are processed, which happens inside the click's
    // run. The flag records that the in-run checks ran.
    QTimer::singleShot(0, [&] {
        checked = true;
        EXPECT_TRUE(Main().Busy());
        EXPECT_FALSE(Button("btnKey")->isEnabled());
        EXPECT_FALSE(Item("mnuMainFileReset")->isEnabled());
        EXPECT_FALSE(Item("mnuMainFileEncrypt")->isEnabled());
        EXPECT_FALSE(Button("btnPaste")->isEnabled());
        // Both speed buttons and the other command are refused while it runs.
        QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
        QTest::mouseClick(Button("btnDecrypt"), Qt::LeftButton);
        Item("mnuMainFileDecrypt")->trigger();
        EXPECT_TRUE(Main().Busy());
    });
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    // Without this, a run that never processed events would skip every check inside the lambda,
    // and the test would still pass.
    ASSERT_TRUE(checked);
    EXPECT_EQ(Status(), EncryptedStatus);
    EXPECT_TRUE(prompts.shown.empty());
    // The key button is enabled again once the run is over.
    EXPECT_TRUE(Button("btnKey")->isEnabled());

    QTest::mouseClick(Button("btnDecrypt"), Qt::LeftButton);
    EXPECT_EQ(Pane("memOrig")->toPlainText(), plainText);
}

TEST_F(MainWindowFixture, EditCommandsFollowSelectionAndClipboard)
{
    Start();
    auto* plain = Pane("memOrig");
    Type(plain, "some words");
    // With an empty clipboard Paste stays off; Copy turns it on.
    EXPECT_FALSE(Button("btnPaste")->isEnabled());
    // Select all through the menu enables Copy.
    Item("mnuEditSelectAll")->trigger();
    EXPECT_TRUE(Button("btnCopy")->isEnabled());
    QTest::mouseClick(Button("btnCopy"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "some words");
    EXPECT_TRUE(Button("btnPaste")->isEnabled());

    // Cut empties the pane and turns Cut off, as nothing is selected anymore; Paste then restores
    // the text from the clipboard.
    QTest::mouseClick(Button("btnCut"), Qt::LeftButton);
    EXPECT_EQ(plain->toPlainText(), "");
    EXPECT_FALSE(Button("btnCut")->isEnabled());
    QTest::mouseClick(Button("btnPaste"), Qt::LeftButton);
    EXPECT_EQ(plain->toPlainText(), "some words");

    // Leaving the fields turns Paste off.
    Enter(Find<QComboBox>("cbxKey"));
    EXPECT_FALSE(Button("btnPaste")->isEnabled());

    // Encrypted, then a single click selects the whole encrypted pane.
    Enter(plain);
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    auto* crypt = Pane("memCrypt");
    // Focus leaves the panes first. A single click at (5, 5) in the crypt pane's viewport must
    // then select the whole cipher, not just place a caret.
    Enter(Find<QComboBox>("cbxKey"));
    QTest::mouseClick(crypt->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(crypt->textCursor().selectedText(), crypt->toPlainText());
    EXPECT_TRUE(Button("btnCut")->isEnabled());

    // Delete empties the whole pane and disables both commands.
    Item("mnuEditDelete")->trigger();
    EXPECT_EQ(crypt->toPlainText(), "");
    EXPECT_EQ(plain->toPlainText(), "");
    EXPECT_FALSE(Button("btnEncrypt")->isEnabled());
    EXPECT_FALSE(Button("btnDecrypt")->isEnabled());
    EXPECT_EQ(Status(), "Paste in encrypted text to be decrypted (unlocked).");
}

TEST_F(MainWindowFixture, DecryptingOnlyBlanksAndLineBreaksWarnsThatNothingCameBack)
{
    Start();
    Enter(Pane("memCrypt"));
    // The crypt pane holds only spaces, a tab and line breaks. This gives the too-large warning,
    // its first line as the status, an empty plain pane, and both commands off.
    Pane("memCrypt")->setPlainText("   \n\t \n");
    QTest::mouseClick(Button("btnDecrypt"), Qt::LeftButton);
    EXPECT_EQ(prompts.Texts("warning"),
              QStringList{"The crypted text is too large to decrypt!\nYou have to get the message encrypted as a file instead."});
    EXPECT_EQ(Status(), "The crypted text is too large to decrypt!");
    EXPECT_EQ(Pane("memOrig")->toPlainText(), "");
    EXPECT_FALSE(Button("btnEncrypt")->isEnabled());
    EXPECT_FALSE(Button("btnDecrypt")->isEnabled());
}
