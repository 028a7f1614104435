// Cancelling runs from the main window: the Cancel button beside the progress
// bar, Escape, and Quit during a run.
#include "DuringRun.h"
#include "MainWindowFilesFixture.h"

#include <QKeyEvent>

namespace {

// The cancel cases count in blocks of this size, as the Case comment below says of round.
constexpr int kBlock = 32768;
constexpr int kBlocks = 32;   // of a file of kBlocks * kBlock bytes

} // namespace

// Adds the two ways of cancelling besides Quit: a click on btnCancel, and Escape sent to the
// focused widget or to the main window when nothing has the focus.
class MainWindowCancel : public MainWindowFiles
{
protected:
    void ClickCancel() { QTest::mouseClick(Find<QPushButton>("btnCancel"), Qt::LeftButton); }
    void PressEscape()
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &Main(), Qt::Key_Escape);
    }
};

TEST_F(MainWindowCancel, ACancelledFileRunLeavesInputAndOutputAsTheyWereAtEveryLevelAndPoint)
{
    // Input and output differ in contents and in size, so any change a cancelled run made to
    // either would show.
    const QByteArray input = Sample(3, kBlocks * kBlock);
    const QByteArray oldOutput = Sample(4, 5000);
    const QString inputPath = FilePath("big.bin");
    const QString outputPath = FilePath("big.out");
    struct Case
    {
        int level;        // FileShift: None, Some, Full (Full makes two passes)
        int round;        // the block after which the cancel comes
        bool inPlace;     // the output is the input
        bool byEscape;
    };
    // Rounds of 1, kBlocks / 2 and kBlocks cancel at the start, middle and end of one pass; at
    // level 2, kBlocks + 3 (35) and 2 * kBlocks (64) fall in its second pass, as Full makes two.
    const Case cases[] = {
        {0, 1, false, false}, {0, kBlocks / 2, true, true},  {0, kBlocks, false, false},
        {1, 1, true, false},  {1, kBlocks / 2, false, true}, {1, kBlocks, true, false},
        {2, 1, false, true},  {2, kBlocks + 3, true, false}, {2, 2 * kBlocks, false, true},
    };
    Start();
    for (const Case& c : cases) {
        const std::string label = "level " + std::to_string(c.level) + ", block " + std::to_string(c.round);
        // Set in the store before each run, so that each case encrypts at its own FileShift level.
        Store().WriteInteger(TSettingsStore::Shift, "FileShift", c.level);
        Write(inputPath, input);
        Write(outputPath, oldOutput);
        Browse("btnOrigBrowse", {inputPath});
        // In place, the output name stays what Browse put there, the input's own path, as the
        // check of txtCryptFile below expects.
        if (!c.inPlace) Retype(Edit("txtCryptFile"), outputPath);
        ASSERT_TRUE(Button("btnEncrypt")->isEnabled()) << label;
        EXPECT_FALSE(Find<QPushButton>("btnCancel")->isEnabled());

        DuringRun cancel(Main(), c.round, [&] { c.byEscape ? PressEscape() : ClickCancel(); });
        QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
        ASSERT_TRUE(cancel.Fired()) << label;

        EXPECT_EQ(Contents(inputPath), input) << label;
        EXPECT_EQ(Contents(outputPath), oldOutput) << label;
        // No temporary file may be left beside the two.
        EXPECT_EQ(FolderFiles(), (QStringList{"big.bin", "big.out"})) << label;
        EXPECT_EQ(Status(), "The encryption was cancelled. Nothing was written; the files are as they were.") << label;
        EXPECT_TRUE(prompts.Texts("warning").isEmpty()) << label;
        // The choice stays as it was, for another try.
        EXPECT_EQ(Main().ChosenFiles(), QStringList{inputPath});
        EXPECT_EQ(Edit("txtCryptFile")->text(), c.inPlace ? inputPath : outputPath);
        EXPECT_TRUE(Button("btnEncrypt")->isEnabled());
        EXPECT_FALSE(Main().Busy());
        EXPECT_FALSE(Find<QPushButton>("btnCancel")->isEnabled());
        EXPECT_EQ(Find<QProgressBar>("prgBar")->value(), 0);
    }

    // Uncancelled, the same run goes through.
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    EXPECT_EQ(Status(), "The file is encrypted (locked).");
    EXPECT_NE(Contents(outputPath), oldOutput);
}

TEST_F(MainWindowCancel, ACancelledBatchKeepsTheDoneFilesDoneAndTheRestChosen)
{
    QStringList paths;
    QList<QByteArray> originals;
    for (int i = 0; i < 3; ++i) {
        paths << FilePath(QString("b%1.bin").arg(i));
        originals << Sample(i, kBlocks * kBlock);
        Write(paths.back(), originals.back());
    }
    Start();
    Browse("btnOrigBrowse", paths);

    // Cancelled in the middle of the second file.
    DuringRun cancel(Main(), kBlocks + kBlocks / 2, [this] { ClickCancel(); });
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    ASSERT_TRUE(cancel.Fired());
    // The first file was finished before the cancel and stays encrypted; the second and third are
    // unchanged.
    EXPECT_NE(Contents(paths[0]), originals[0]);
    EXPECT_EQ(Contents(paths[1]), originals[1]);
    EXPECT_EQ(Contents(paths[2]), originals[2]);
    EXPECT_EQ(FolderFiles(), (QStringList{"b0.bin", "b1.bin", "b2.bin"}));
    EXPECT_EQ(Status(), "The encryption was cancelled. Encrypted (locked) 1 of 3 files. Left as they were by the "
                        "cancel: 2. These stay chosen.");
    EXPECT_EQ(prompts.Texts("information"),
              QStringList{"Left as they were by the cancel, and still chosen:\n" + paths[1] + "\n" + paths[2]
                          + "\n\nEncrypted (locked):\n" + paths[0]});
    EXPECT_TRUE(prompts.Texts("warning").isEmpty());
    EXPECT_EQ(Main().ChosenFiles(), (QStringList{paths[1], paths[2]}));
    EXPECT_TRUE(Button("btnEncrypt")->isEnabled());

    // The second Encrypt does the rest only; the whole batch then decrypts back.
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    EXPECT_EQ(Status(), "The files are encrypted (locked).");
    Browse("btnEncryptBrowse", paths);
    QTest::mouseClick(Button("btnDecrypt"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Contents(paths[i]), originals[i]) << i;
}

TEST_F(MainWindowCancel, ACancelledTextRunLeavesThePanesAndQuitStopsARun)
{
    Start();
    // 32 characters a line times 6000 lines is 192,000 characters, several times kBlock, so the
    // run is still going when the cancel after block 2 comes.
    const QString plainText = QString("a line of plain text to encrypt\n").repeated(6000);
    Enter(Pane("memOrig"));
    Pane("memOrig")->setPlainText(plainText);
    DuringRun byEscape(Main(), 2, [this] { PressEscape(); });
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    ASSERT_TRUE(byEscape.Fired());
    EXPECT_EQ(Status(), "The encryption was cancelled.");
    EXPECT_EQ(Pane("memOrig")->toPlainText(), plainText);
    // A cancelled text run puts nothing in the cipher pane.
    EXPECT_EQ(Pane("memCrypt")->toPlainText(), "");
    EXPECT_TRUE(prompts.shown.empty());

    // Quitting while a file runs stops the run; the program then ends.
    const QString path = FilePath("q.bin");
    const QByteArray data = Sample(7, kBlocks * kBlock);
    Write(path, data);
    Browse("btnOrigBrowse", {path});
    DuringRun byQuit(Main(), 3, [this] { Item("mnuMainFileQuit")->trigger(); });
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    ASSERT_TRUE(byQuit.Fired());
    // One quit is recorded, and the file is left whole with no temporary beside it.
    EXPECT_EQ(prompts.quitCount, 1);
    EXPECT_EQ(Contents(path), data);
    EXPECT_EQ(FolderFiles(), QStringList{"q.bin"});
}
