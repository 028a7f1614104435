// Single files, the checks of their names, and batches in the main window.
#include "DuringRun.h"
#include "MainWindowFilesFixture.h"

#include "main/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

TEST_F(MainWindowFiles, SingleFileEncryptsToANewNameAndDecryptsBack)
{
    const QString plain = FilePath("letter.doc");
    const QByteArray original = Sample(1);
    Write(plain, original);
    Start();

    // The recorded open prompt shows that Browse went through the file dialog, with this title.
    Browse("btnOrigBrowse", {plain});
    EXPECT_EQ(prompts.Texts("open"), QStringList{"Choose files to be encrypted (locked)"});
    EXPECT_EQ(Edit("txtOrigFile")->text(), plain);
    // For encryption the output name starts as the input's own, which is why the status warns that
    // it will be written over.
    EXPECT_EQ(Edit("txtCryptFile")->text(), plain);
    EXPECT_EQ(Status(), "Ready to encrypt (lock) the file. NB! The output file already exist and will be written over, "
                        "if not changed first.");
    EXPECT_TRUE(Button("btnEncrypt")->isEnabled());
    EXPECT_FALSE(Button("btnDecrypt")->isEnabled());
    EXPECT_EQ(Find<QGroupBox>("grbOrigFile")->title(), "Input File (plain)");
    EXPECT_EQ(Find<QGroupBox>("grbCryptFile")->title(), "Output File (encrypted)");
    // Browsing also keeps the chosen file's folder under Path in the store's Position section.
    EXPECT_EQ(QString::fromStdString(Store().ReadString(TSettingsStore::Position, "Path", "")),
              QDir(folder.path()).absolutePath());

    const QString encrypted = FilePath("letter.doc.enc");
    // A new output name drops the warning from the status.
    Retype(Edit("txtCryptFile"), encrypted);
    EXPECT_EQ(Status(), "Ready to encrypt (lock) the file.");
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    EXPECT_EQ(Status(), "The file is encrypted (locked).");
    EXPECT_EQ(Contents(plain), original);
    const QByteArray cipher = Contents(encrypted);
    // The cipher is as long as the plain file: the encryption adds no bytes.
    EXPECT_EQ(cipher.size(), original.size());
    EXPECT_NE(cipher, original);
    // After a single-file run both buttons stay off until a new choice is made.
    EXPECT_FALSE(Button("btnEncrypt")->isEnabled());
    EXPECT_FALSE(Button("btnDecrypt")->isEnabled());
    // The group titles lose their direction once the run is over.
    EXPECT_EQ(Find<QGroupBox>("grbOrigFile")->title(), "Plain File");

    Browse("btnEncryptBrowse", {encrypted});
    EXPECT_TRUE(Button("btnDecrypt")->isEnabled());
    EXPECT_EQ(Find<QGroupBox>("grbCryptFile")->title(), "Input File (encrypted)");
    const QString decrypted = FilePath("letter.copy.doc");
    Retype(Edit("txtOrigFile"), decrypted);
    EXPECT_EQ(Status(), "Ready to decrypt (unlock) the file.");
    // The menu item runs the same decryption as the button.
    Item("mnuMainFileDecrypt")->trigger();
    EXPECT_EQ(Status(), "The file is decrypted (unlocked).");
    EXPECT_EQ(Contents(decrypted), original);
    // The decryption leaves its encrypted input as it was.
    EXPECT_EQ(Contents(encrypted), cipher);
    EXPECT_TRUE(prompts.Texts("warning").isEmpty());
    // Nothing is left behind beside the files.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).filter(".tmp").size(), 0);
}

TEST_F(MainWindowFiles, EditedFileNamesAreCheckedOnEveryChange)
{
    const QString input = FilePath("input.txt");
    Write(input, "some data");
    const QString existing = FilePath("existing.txt");
    Write(existing, "old");
    const QString readOnly = FilePath("readonly.txt");
    Write(readOnly, "kept");
    // Owner read only: the file exists but cannot be written over.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    const QString starred = FilePath("odd*name.txt");
    Write(starred, "x");
    QDir(folder.path()).mkdir("sub");
    const QString subfolder = FilePath("sub");
    QDir(folder.path()).mkdir("locked");
    const QString locked = FilePath("locked");
    Write(locked + "/kept.txt", "old");
    // Read and search but no write for the owner: files in it can be opened, but none created,
    // replaced or removed.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Writable again at the end, so that the temporary folder can go.
    const std::unique_ptr<const QString, void (*)(const QString*)> unlock(&locked, [](const QString* path) {
        QFile::setPermissions(*path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    const QString linked = FilePath("linked.txt");
    Write(linked, "old");
    // A hard link gives the file a second name, which the last case expects the status to count.
    ASSERT_EQ(::link(linked.toLocal8Bit().constData(), FilePath("other name.txt").toLocal8Bit().constData()), 0);

    Start();
    // Without a chosen file the names change nothing.
    Retype(Edit("txtOrigFile"), input);
    EXPECT_FALSE(Button("btnEncrypt")->isEnabled());
    // Typing a name puts the window in file mode, yet Encrypt stays off with nothing chosen.
    EXPECT_TRUE(Main().FileMode());

    Browse("btnOrigBrowse", {input});
    struct Case
    {
        const char* edit;
        QString text;
        QString status;
        bool enabled;
    };
    const QString ready = "Ready to encrypt (lock) the file.";
    // The cases run in order on one window, each changing one edit and leaving the other as
    // earlier cases set it; the input is back on a usable file before the output cases start. A
    // name with a star is refused as input with the same text as a folder, and a name inside a
    // plain file is reported as a folder that does not exist.
    const Case cases[] = {
        {"txtOrigFile", subfolder, "You have not read permission to the input file (it may be a directory)!", false},
        {"txtOrigFile", FilePath("missing.txt"), "The input file does not exist!", false},
        {"txtOrigFile", starred, "You have not read permission to the input file (it may be a directory)!", false},
        {"txtOrigFile", input, ready + " NB! The output file already exist and will be written over, if not changed first.", true},
        {"txtCryptFile", "", "The output is not a file!", false},
        {"txtCryptFile", subfolder, "The output is not a file!", false},
        {"txtCryptFile", readOnly, "You have not write permission to the output file!", false},
        {"txtCryptFile", FilePath("new.txt"), ready, true},
        {"txtCryptFile", existing, ready + " NB! The output file already exist and will be written over, if not changed first.", true},
        // The output's folder must exist and take new files before any run.
        {"txtCryptFile", FilePath("no-such-folder/0.txt"), "The output folder " + FilePath("no-such-folder") + " does not exist!", false},
        {"txtCryptFile", input + "/0.txt", "The output folder " + input + " does not exist!", false},
        {"txtCryptFile", locked + "/new.txt", "You have not write permission to the output folder " + locked + "!", false},
        {"txtCryptFile", locked + "/kept.txt", "You have not write permission to the output folder " + locked + "!", false},
        {"txtCryptFile", subfolder + "/new.txt", ready, true},
        {"txtCryptFile", linked, ready + " NB! The output file already exist and will be written over, if not changed first."
                                         " NB! It has 1 other name (hard link), which will still show the old contents.", true},
    };
    for (const Case& c : cases) {
        // Retype replaces the whole text, and the checks run on that change alone, with no button
        // pressed.
        Retype(Edit(c.edit), c.text);
        EXPECT_EQ(Status(), c.status) << c.edit << " " << c.text.toStdString();
        EXPECT_EQ(Button("btnEncrypt")->isEnabled(), c.enabled) << c.text.toStdString();
        EXPECT_FALSE(Button("btnDecrypt")->isEnabled());
    }
}

TEST_F(MainWindowFiles, BatchEncryptsInPlaceLeavingReadOnlyFilesOut)
{
    QStringList paths;
    QList<QByteArray> originals;
    for (int i = 0; i < 4; ++i) {
        paths << FilePath(QString("part%1.bin").arg(i));
        originals << Sample(i);
        Write(paths.back(), originals.back());
    }
    // Read only for owner and group, so this file is expected to be left out of the batch.
    QFile::setPermissions(paths[2], QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    Start();
    // An earlier single choice for decryption leaves no Decrypt behind for the batch.
    Browse("btnEncryptBrowse", {paths[0]});
    ASSERT_TRUE(Button("btnDecrypt")->isEnabled());

    Browse("btnOrigBrowse", paths);
    // The read-only file is dropped from the choice without a warning, as the empty warning list
    // at the end confirms.
    EXPECT_EQ(Main().ChosenFiles(), (QStringList{paths[0], paths[1], paths[3]}));
    const QString names = "\"part0.bin\" \"part1.bin\" \"part3.bin\" ";
    EXPECT_EQ(Edit("txtOrigFile")->text(), names);
    EXPECT_EQ(Edit("txtCryptFile")->text(), names);
    // Both edits show the batch as quoted names, each followed by a blank, and are disabled.
    EXPECT_FALSE(Edit("txtOrigFile")->isEnabled());
    EXPECT_FALSE(Edit("txtCryptFile")->isEnabled());
    EXPECT_EQ(Status(), "Ready to encrypt (lock) the files. NB! The input files will be written over by the the output files!");
    EXPECT_TRUE(Button("btnEncrypt")->isEnabled());
    EXPECT_FALSE(Button("btnDecrypt")->isEnabled());
    EXPECT_EQ(Find<QGroupBox>("grbOrigFile")->title(), "Input Files (plain)");
    EXPECT_EQ(Find<QGroupBox>("grbCryptFile")->title(), "Output Files (encrypted)");

    // In place: each file is written over by a cipher of the same size.
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    EXPECT_EQ(Status(), "The files are encrypted (locked).");
    for (int i : {0, 1, 3}) {
        EXPECT_EQ(Contents(paths[i]).size(), originals[i].size());
        EXPECT_NE(Contents(paths[i]), originals[i]) << i;
    }
    EXPECT_EQ(Contents(paths[2]), originals[2]);
    // After the batch the input edit shows the last file's path.
    EXPECT_EQ(Edit("txtOrigFile")->text(), paths[3]);
    EXPECT_FALSE(Button("btnEncrypt")->isEnabled());

    // The read-only file is left out of this choice, so all four end as their originals.
    Browse("btnEncryptBrowse", {paths[0], paths[1], paths[3]});
    EXPECT_TRUE(Button("btnDecrypt")->isEnabled());
    QTest::mouseClick(Button("btnDecrypt"), Qt::LeftButton);
    EXPECT_EQ(Status(), "The files are decrypted (unlocked).");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Contents(paths[i]), originals[i]) << i;
    EXPECT_TRUE(prompts.Texts("warning").isEmpty());
}

TEST_F(MainWindowFiles, ABatchWithFailedFilesSaysWhyAndKeepsOnlyThoseChosen)
{
    QStringList paths;
    QList<QByteArray> originals;
    for (int i = 0; i < 4; ++i) {
        paths << FilePath(QString("f%1.dat").arg(i));
        originals << Sample(i + 5);
        Write(paths.back(), originals.back());
    }
    Start();
    Browse("btnOrigBrowse", paths);
    ASSERT_EQ(Main().ChosenFiles().size(), 4);
    // Made read-only and removed after they were chosen.
    QFile::setPermissions(paths[1], QFileDevice::ReadOwner);
    QFile::remove(paths[2]);

    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    // The batch went on past the failures, and says what became of every file.
    EXPECT_EQ(Status(), "Encrypted (locked) 2 of 4 files. Failed: 2. These stay chosen.");
    ASSERT_EQ(prompts.Texts("warning").size(), 1);
    // One warning lists the failed files with their reasons first, then the done ones, each group
    // in the order of the choice.
    EXPECT_EQ(prompts.Texts("warning")[0],
              "Failed, and still chosen:\n" + paths[1] + ": You have not permission to write over the output file "
                  + paths[1] + "!\n" + paths[2] + ": The input file " + paths[2] + " doesn't exist!\n\nEncrypted (locked):\n"
                  + paths[0] + "\n" + paths[3]);
    for (int i : {0, 3}) EXPECT_NE(Contents(paths[i]), originals[i]) << i;
    EXPECT_EQ(Contents(paths[1]), originals[1]);
    EXPECT_FALSE(Main().Busy());
    // The key button is back on once the batch ends.
    EXPECT_TRUE(Button("btnKey")->isEnabled());

    // Only the failed files stay chosen, ready for another try.
    EXPECT_EQ(Main().ChosenFiles(), (QStringList{paths[1], paths[2]}));
    EXPECT_EQ(Edit("txtOrigFile")->text(), "\"f1.dat\" \"f2.dat\" ");
    EXPECT_TRUE(Button("btnEncrypt")->isEnabled());
    EXPECT_FALSE(Button("btnDecrypt")->isEnabled());

    // Mended, and encrypted by a second Encrypt; the finished files are not
    // encrypted twice, so the whole batch decrypts back.
    QFile::setPermissions(paths[1], QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Write(paths[2], originals[2]);
    prompts.shown.clear();
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    EXPECT_EQ(Status(), "The files are encrypted (locked).");
    // With no failure left, nothing stays chosen and Encrypt turns off.
    EXPECT_TRUE(Main().ChosenFiles().isEmpty());
    EXPECT_FALSE(Button("btnEncrypt")->isEnabled());
    Browse("btnEncryptBrowse", paths);
    QTest::mouseClick(Button("btnDecrypt"), Qt::LeftButton);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Contents(paths[i]), originals[i]) << i;
    EXPECT_TRUE(prompts.Texts("warning").isEmpty());
}

TEST_F(MainWindowFiles, ABatchLeftWithOneFailedFileOffersItAsASingleFile)
{
    QStringList paths;
    for (int i = 0; i < 2; ++i) {
        paths << FilePath(QString("h%1.dat").arg(i));
        Write(paths.back(), Sample(i));
    }
    Start();
    Browse("btnOrigBrowse", paths);
    QFile::remove(paths[1]);
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    EXPECT_EQ(Status(), "Encrypted (locked) 1 of 2 files. Failed: 1. These stay chosen.");
    EXPECT_EQ(Main().ChosenFiles(), QStringList{paths[1]});
    // With one file left the choice becomes a single file: the edit shows its full path instead of
    // a quoted name, and is enabled again.
    EXPECT_EQ(Edit("txtOrigFile")->text(), paths[1]);
    EXPECT_TRUE(Edit("txtOrigFile")->isEnabled());
    // The single-file checks ran on it.
    EXPECT_FALSE(Button("btnEncrypt")->isEnabled());

    // A single file whose run fails keeps its choice as it is.
    Write(paths[1], Sample(1));
    Retype(Edit("txtOrigFile"), paths[1]);
    // A separate output name, so that this run is not in place.
    Retype(Edit("txtCryptFile"), FilePath("h1.out"));
    ASSERT_TRUE(Button("btnEncrypt")->isEnabled());
    // Removed after the checks passed, so the failure comes from the run itself.
    QFile::remove(paths[1]);
    prompts.shown.clear();
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    // A single file's failure is one warning holding just the reason, not the batch's list.
    EXPECT_EQ(prompts.Texts("warning"), QStringList{"The input file " + paths[1] + " doesn't exist!"});
    EXPECT_EQ(Status(), "The encryption failed!");
    EXPECT_EQ(Main().ChosenFiles(), QStringList{paths[1]});
    // The typed output name stays after the failure too.
    EXPECT_EQ(Edit("txtCryptFile")->text(), FilePath("h1.out"));
}

TEST_F(MainWindowFiles, ABatchFileWithOtherNamesIsEncryptedAndTheBatchEndsWithAWarningThatTheyKeepTheOldContents)
{
    const QStringList paths = {FilePath("a.bin"), FilePath("b.bin")};
    for (const QString& path : paths) Write(path, Sample(3));
    const QString otherName = FilePath("b copy.bin");
    // b.bin gets a second name; the name encrypted in place gets the cipher while the other name
    // is expected to keep the old bytes.
    ASSERT_EQ(::link(paths[1].toLocal8Bit().constData(), otherName.toLocal8Bit().constData()), 0);
    Start();
    Browse("btnOrigBrowse", paths);
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    EXPECT_EQ(Status(), "The files are encrypted (locked).");
    // One box at the end, not one per file.
    EXPECT_EQ(prompts.Texts("warning"),
              QStringList{"Done, with these warnings:\n" + paths[1] +
                          " has 1 other name (hard link), which still shows the old contents."});
    EXPECT_NE(Contents(paths[1]), Sample(3));
    EXPECT_EQ(Contents(otherName), Sample(3));
}

TEST_F(MainWindowFiles, ABatchKeepsToItsFilesWhenAPaneIsTypedIntoMeanwhile)
{
    QStringList paths;
    QList<QByteArray> originals;
    for (int i = 0; i < 3; ++i) {
        paths << FilePath(QString("g%1.dat").arg(i));
        originals << Sample(i + 2);
        Write(paths.back(), originals.back());
    }
    Start();
    Browse("btnOrigBrowse", paths);

    // Typed while the first file runs: the window turns to text mode, the batch
    // goes on with its files.
    bool typed = false;
    // The timer fires from the event loop while the click's run is going, so the pane is typed
    // into while the batch is busy.
    QTimer::singleShot(0, [&] {
        typed = true;
        Pane("memOrig")->setPlainText("typed meanwhile");
    });
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    ASSERT_TRUE(typed);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Contents(paths[i]).size(), originals[i].size());
        EXPECT_NE(Contents(paths[i]), originals[i]) << i;
    }
    EXPECT_EQ(Status(), "The files are encrypted (locked).");
    // The typed text is kept and no cipher of it appears: the run encrypted only the files.
    EXPECT_EQ(Pane("memOrig")->toPlainText(), "typed meanwhile");
    EXPECT_EQ(Pane("memCrypt")->toPlainText(), "");
    EXPECT_TRUE(prompts.Texts("warning").isEmpty());
}

TEST_F(MainWindowFiles, CancelledOrEmptyChoicesSayWhy)
{
    const QString single = FilePath("one.txt");
    Write(single, "text");
    const QString readOnly = FilePath("locked.txt");
    Write(readOnly, "text");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    Start();

    // Choosing a file to decrypt fills both names with it.
    Browse("btnEncryptBrowse", {single});
    EXPECT_TRUE(Button("btnDecrypt")->isEnabled());
    // In decryption the input edit holds the decryption's output, so entering it asks for the
    // output name.
    Enter(Edit("txtOrigFile"));
    EXPECT_EQ(Status(), "Enter output file from the decryption (or use Browse...)");
    EXPECT_EQ(Edit("txtOrigFile")->text(), single);
    // An empty answer from the dialog clears both names and turns Decrypt off, yet ChosenFiles
    // still holds the earlier file.
    Browse("btnEncryptBrowse", {});
    EXPECT_EQ(Status(), "No files chosen!");
    EXPECT_FALSE(Button("btnDecrypt")->isEnabled());
    EXPECT_EQ(Edit("txtOrigFile")->text(), "");
    EXPECT_EQ(Edit("txtCryptFile")->text(), "");
    EXPECT_EQ(Main().ChosenFiles(), QStringList{single});

    // None of the three names leads to a usable file: read-only, never written, removed; the
    // window leaves file mode.
    Browse("btnOrigBrowse", {readOnly, FilePath(".hidden"), FilePath("gone.txt")});
    EXPECT_EQ(Status(), "No files found!");
    EXPECT_FALSE(Main().FileMode());
    EXPECT_FALSE(Button("btnEncrypt")->isEnabled());
}

TEST_F(MainWindowFiles, WhileARunIsBusyNoOtherFilesAreChosenAndAfterABatchNoClickRunsItsFilesAgain)
{
    // Four blocks of 32768 bytes a file: the batch spans 12 blocks, so block 6 falls in its second
    // file, and block 2 lies within the single file later.
    constexpr int kFileSize = 4 * 32768;
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        paths << FilePath(QString("busy%1.bin").arg(i));
        Write(paths.back(), Sample(i, kFileSize));
    }
    const QString other = FilePath("other.bin");
    Write(other, Sample(9, kFileSize));
    Start();
    Browse("btnOrigBrowse", paths);
    const QString refused = "No other files can be chosen while a run is in progress; wait for its end, or cancel it.";

    // Browse, a file given from outside: refused while the batch runs, with
    // the reason; the file dialog never opens.
    prompts.openAnswers.push_back({other});
    QStringList statuses;
    DuringRun tries(Main(), 6, [&] {
        QTest::mouseClick(Find<QPushButton>("btnEncryptBrowse"), Qt::LeftButton);
        statuses << Status();
        Main().OpenFiles({other});
        statuses << Status();
    });
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    ASSERT_TRUE(tries.Fired());
    EXPECT_EQ(statuses, QStringList({refused, refused}));
    EXPECT_EQ(prompts.Texts("open").size(), 1);
    EXPECT_EQ(Status(), "The files are encrypted (locked).");
    EXPECT_TRUE(Main().ChosenFiles().isEmpty());
    prompts.openAnswers.clear();

    // Every command after the batch finds nothing to run: no file is
    // transformed a second time, the last one included.
    QList<QByteArray> afterBatch;
    for (const QString& path : paths) afterBatch << Contents(path);
    for (int i = 0; i < 3; ++i) EXPECT_NE(afterBatch[i], Sample(i, kFileSize)) << i;
    EXPECT_FALSE(Button("btnEncrypt")->isEnabled());
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    Item("mnuMainFileEncrypt")->trigger();
    // The button, both menu items and Ctrl+E are all tried; with nothing chosen none of them may
    // change a byte of any file.
    QTest::keyClick(&Main(), Qt::Key_E, Qt::ControlModifier);
    Item("mnuMainFileDecrypt")->trigger();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Contents(paths[i]), afterBatch[i]) << i;
    EXPECT_EQ(Contents(other), Sample(9, kFileSize));

    // A single file's names stay as they are while it runs.
    Browse("btnOrigBrowse", {other});
    const QString output = FilePath("other.enc");
    Retype(Edit("txtCryptFile"), output);
    QString typedStatus;
    // At block 2 the output edit is focused and typed into; the typing is refused with a status
    // and the name stays as set.
    DuringRun typing(Main(), 2, [&] {
        Enter(Edit("txtCryptFile"));
        QTest::keyClicks(Edit("txtCryptFile"), "x");
        typedStatus = Status();
    });
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    ASSERT_TRUE(typing.Fired());
    EXPECT_EQ(typedStatus,
              "The file names cannot be changed while a run is in progress; wait for its end, or cancel it.");
    EXPECT_EQ(Edit("txtCryptFile")->text(), output);
    EXPECT_EQ(Status(), "The file is encrypted (locked).");
    // The run finished under the name set before it and wrote the whole file.
    EXPECT_EQ(Contents(output).size(), kFileSize);
    // After the run the names take typing again.
    Retype(Edit("txtCryptFile"), FilePath("again.enc"));
    EXPECT_EQ(Edit("txtCryptFile")->text(), FilePath("again.enc"));
}

TEST_F(MainWindowFiles, ANameWithoutAFolderLiesInTheFolderOfTheChosenFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("letters"));
    const QString letters = FilePath("letters");
    // The working folder must differ from the file's folder, or a name taken against it would pass
    // the checks too.
    ASSERT_NE(QDir::currentPath(), letters);
    const QString plain = letters + "/letter.txt";
    Write(plain, Sample(5));
    Start();

    Browse("btnOrigBrowse", {plain});
    // A bare name is taken as lying in letters, the chosen file's folder, not in the working
    // folder.
    Retype(Edit("txtCryptFile"), "letter.enc");
    EXPECT_EQ(Status(), "Ready to encrypt (lock) the file.");
    Retype(Edit("txtCryptFile"), "drafts/letter.enc");
    // The message names the folder in full, not as typed.
    EXPECT_EQ(Status(), "The output folder " + letters + "/drafts does not exist!");
    Retype(Edit("txtCryptFile"), "letter.enc");
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    EXPECT_EQ(Status(), "The file is encrypted (locked).");
    EXPECT_TRUE(QFileInfo::exists(letters + "/letter.enc"));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("letter.enc")));

    // The same for the decryption's names, input and output.
    Browse("btnEncryptBrowse", {letters + "/letter.enc"});
    // Retyped as a bare name as well, so that the decryption's input is resolved the same way as
    // its output.
    Retype(Edit("txtCryptFile"), "letter.enc");
    Retype(Edit("txtOrigFile"), "letter.back");
    EXPECT_EQ(Status(), "Ready to decrypt (unlock) the file.");
    QTest::mouseClick(Button("btnDecrypt"), Qt::LeftButton);
    EXPECT_EQ(Status(), "The file is decrypted (unlocked).");
    EXPECT_EQ(Contents(letters + "/letter.back"), Sample(5));
    EXPECT_TRUE(prompts.Texts("warning").isEmpty());
}

TEST(FileAccess, PatternsKnowOnlyStarAndQuestionMark)
{
    struct Case
    {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // Brackets are plain characters: "a[1].txt" matches only itself, not "a1.txt"; a question mark
    // stands for exactly one character, so "a?b" needs three and misses "ab", while a star may
    // match none, as "a*b*c" matching "abc" shows.
    const Case cases[] = {
        {"report.txt", "report.txt", true}, {"report.txt", "*.txt", true}, {"report.txt", "r?port.*", true},
        {"report.txt", "*.doc", false},     {"a[1].txt", "a[1].txt", true}, {"a1.txt", "a[1].txt", false},
        {"abc", "a*b*c", true},             {"abc", "*", true},             {"ab", "a?b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}
