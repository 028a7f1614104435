// Ending the program while a batch runs: Quit asks first and, on Yes, lists
// what became of every file before the end; SIGTERM, SIGHUP and SIGINT end it
// as Quit does, the listing going to standard error.
#include "DuringRun.h"
#include "MainWindowFilesFixture.h"

#include "main/QuitSignals.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <functional>

namespace {

// Each file of a batch is kBlocks blocks of kBlock bytes, 16 x 32768 = 524288 bytes, so block 16
// is the first of the second file and 16 + 8 = 24 lies halfway through it.
constexpr int kBlock = 32768;
constexpr int kBlocks = 16;  // of each file of the batch
// In the middle of the batch's second file.
constexpr int kMiddleOfSecond = kBlocks + kBlocks / 2;

// One way of quitting: what names it in failure messages, and quit performs it on the window under
// test.
struct QuitMeans
{
    const char* what;
    std::function<void()> quit;
};

} // namespace

class MainWindowQuit : public MainWindowFiles
{
protected:
    // Writes three new files, q0.bin to q2.bin, each with its own sample contents. Index i of
    // paths and originals refers to the same file. Clearing first lets each loop pass start from a
    // fresh batch.
    void WriteBatch()
    {
        paths.clear();
        originals.clear();
        for (int i = 0; i < 3; ++i) {
            paths << FilePath(QString("q%1.bin").arg(i));
            originals << Sample(i, kBlocks * kBlock);
            Write(paths.back(), originals.back());
        }
    }

    // The listing of a batch stopped in its second file, at the program's end.
    QString StoppedInTheSecondFile() const
    {
        // The expected listing: q0 was finished before the stop, while q1, where the run stopped,
        // and q2 are named as left alone, in batch order.
        return "The encryption was cancelled. Encrypted (locked) 1 of 3 files. Left as they were by the cancel: 2.\n\n"
               "Left as they were by the cancel:\n" + paths[1] + "\n" + paths[2] + "\n\n"
               "Encrypted (locked):\n" + paths[0];
    }

    // The first file is changed but keeps its size, the other two are byte for byte as written,
    // and the folder holds no file besides the three.
    void ExpectStoppedInTheSecondFile()
    {
        EXPECT_NE(Contents(paths[0]), originals[0]);
        EXPECT_EQ(Contents(paths[0]).size(), originals[0].size());
        EXPECT_EQ(Contents(paths[1]), originals[1]);
        EXPECT_EQ(Contents(paths[2]), originals[2]);
        EXPECT_EQ(FolderFiles(), (QStringList{"q0.bin", "q1.bin", "q2.bin"}));
    }

    QStringList paths;
    QList<QByteArray> originals;

    // Every way the user quits.
    const QuitMeans means[4] = {
        {"the menu", [this] { Item("mnuMainFileQuit")->trigger(); }},
        {"the Exit button", [this] { QTest::mouseClick(Button("btnExit"), Qt::LeftButton); }},
        {"the close box", [this] { Main().close(); }},
        {"Ctrl+Q", [this] { QTest::keyClick(&Main(), Qt::Key_Q, Qt::ControlModifier); }},
    };
};

TEST_F(MainWindowQuit, QuitDuringABatchAsksAndOnNoTheBatchGoesOn)
{
    // One Start serves all four passes, since answering No leaves the window open.
    Start();
    for (const QuitMeans& m : means) {
        WriteBatch();
        Browse("btnOrigBrowse", paths);
        prompts.shown.clear();
        // The one question is answered No.
        prompts.questionAnswers = {false};
        bool stillShown = false;
        // At block 24 the callback tries to quit. It notes whether the window is still visible
        // right after that call returns.
        DuringRun quit(Main(), kMiddleOfSecond, [&] {
            m.quit();
            stillShown = Main().isVisible();
        });
        // The batch runs within the click, so by the time the click returns, the callback has
        // either fired or will not fire.
        QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
        ASSERT_TRUE(quit.Fired()) << m.what;
        EXPECT_EQ(prompts.Texts("question"), QStringList{"Stop the run and quit?"}) << m.what;
        EXPECT_TRUE(stillShown) << m.what;
        EXPECT_EQ(prompts.quitCount, 0) << m.what;
        EXPECT_EQ(Status(), "The files are encrypted (locked).") << m.what;
        // All three files differ from their originals, because after No the run went on to the
        // end.
        for (int i = 0; i < 3; ++i) EXPECT_NE(Contents(paths[i]), originals[i]) << m.what << " " << i;
    }
}

TEST_F(MainWindowQuit, QuitDuringABatchOnYesLeavesTheCurrentFileAndListsEveryFileBeforeTheEnd)
{
    for (const QuitMeans& m : means) {
        // Removing the stored position makes the check below see only what this pass's Quit wrote.
        Store().DeleteSubkey(TSettingsStore::Position);
        Start();
        WriteBatch();
        Browse("btnOrigBrowse", paths);
        prompts.shown.clear();
        // Reset each pass so that shown holds only this pass's three prompts.
        prompts.quitCount = 0;
        prompts.questionAnswers = {true};
        bool stillShown = false;
        DuringRun quit(Main(), kMiddleOfSecond, [&] {
            m.quit();
            stillShown = Main().isVisible();
        });
        QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
        ASSERT_TRUE(quit.Fired()) << m.what;

        ExpectStoppedInTheSecondFile();
        // The question, then the listing, then the end.
        ASSERT_EQ(prompts.shown.size(), 3u) << m.what;
        EXPECT_EQ(prompts.shown[0].kind, "question");
        EXPECT_EQ(prompts.shown[1].kind, "information");
        EXPECT_EQ(prompts.shown[1].text, StoppedInTheSecondFile()) << m.what;
        EXPECT_EQ(prompts.shown[2].kind, "quit");
        // Although Yes was answered, the window is still up when the quit call returns, and the
        // end comes later.
        EXPECT_TRUE(stillShown) << m.what;
        // As every Quit, it keeps the window's place.
        EXPECT_EQ(Store().ReadInteger(TSettingsStore::Position, "mainLeft", -1), Main().pos().x()) << m.what;
        // Destroys the window so that the next pass starts a new one.
        windows.reset();
    }
}

TEST_F(MainWindowQuit, ASignalDuringABatchStopsItAndWritesTheListingToStandardError)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        Store().DeleteSubkey(TSettingsStore::Position);
        Start();
        // The signal watcher lives for this pass. Its Arrived signal is wired to QuitBySignal of
        // the window just started.
        QuitSignals quitSignals;
        QObject::connect(&quitSignals, &QuitSignals::Arrived, &Main(), &TfrmMain::QuitBySignal);
        WriteBatch();
        Browse("btnOrigBrowse", paths);
        prompts.shown.clear();
        prompts.quitCount = 0;
        // The signal is raised in the middle of the second file. No prompt answers are set, since
        // no question should be asked.
        DuringRun kill(Main(), kMiddleOfSecond, [signal] { std::raise(signal); });
        // Capture starts before the click because the run, the signal and the listing all happen
        // inside it.
        testing::internal::CaptureStderr();
        QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
        const std::string standardError = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(kill.Fired()) << signal;

        EXPECT_EQ(quitSignals.First(), signal);
        // The exit status is 128 plus the signal number, so for SIGTERM, which is 15, it is 143.
        EXPECT_EQ(quitSignals.ExitStatus(), 128 + signal);
        ExpectStoppedInTheSecondFile();
        // The same listing that Quit shows, written to standard error with the prefix and a final
        // newline.
        EXPECT_EQ(standardError, "cindral: " + StoppedInTheSecondFile().toStdString() + "\n") << signal;
        // Nobody is asked; the program ends.
        ASSERT_EQ(prompts.shown.size(), 1u) << signal;
        EXPECT_EQ(prompts.shown[0].kind, "quit");
        // The position was written, as on Quit.
        EXPECT_NE(Store().ReadInteger(TSettingsStore::Position, "mainLeft", -1), -1) << signal;
        windows.reset();
    }
}

TEST_F(MainWindowQuit, ASignalWhileATextRunsOrNothingRunsEndsTheProgramAsQuitDoes)
{
    Start();
    // One watcher serves both halves of the test, so First() at the end reports the first signal
    // it received.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::Arrived, &Main(), &TfrmMain::QuitBySignal);

    // During a text run: the run stops and the pane keeps its text.
    const QString plainText = QString("a line of plain text to encrypt\n").repeated(6000);
    // Entering the plain pane makes Encrypt work on its text. 6000 copies of the line make the run
    // long enough to reach step 2.
    Enter(Pane("memOrig"));
    Pane("memOrig")->setPlainText(plainText);
    DuringRun kill(Main(), 2, [] { std::raise(SIGTERM); });
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    ASSERT_TRUE(kill.Fired());
    // The end is requested once and no question is asked.
    EXPECT_EQ(prompts.quitCount, 1);
    EXPECT_EQ(Pane("memOrig")->toPlainText(), plainText);
    // The output pane stays empty, since the stopped run writes nothing into it.
    EXPECT_EQ(Pane("memCrypt")->toPlainText(), "");
    EXPECT_TRUE(prompts.Texts("question").isEmpty());

    // With nothing running: the position is kept, the program told to end.
    windows.reset();
    // A new window with no stored position, so the checks below see the one written on this
    // signal.
    Store().DeleteSubkey(TSettingsStore::Position);
    prompts.quitCount = 0;
    Start();
    // The new window must be wired again, because the old connection went away with the destroyed
    // window.
    QObject::connect(&quitSignals, &QuitSignals::Arrived, &Main(), &TfrmMain::QuitBySignal);
    std::raise(SIGHUP);
    // The signal reaches the window through the event loop, so the test waits for the end request
    // instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([this] { return prompts.quitCount == 1; }));
    EXPECT_EQ(Store().ReadInteger(TSettingsStore::Position, "mainLeft", -1), Main().pos().x());
    EXPECT_EQ(Store().ReadInteger(TSettingsStore::Position, "mainTop", -1), Main().pos().y());
    // A second signal changes nothing more.
    std::raise(SIGINT);
    // Lets a queued delivery of SIGINT run before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.quitCount, 1);
    // SIGTERM, raised in the first half, is still reported as the first signal.
    EXPECT_EQ(quitSignals.First(), SIGTERM);
}

// The program itself, on the offscreen platform: each signal ends it with the
// status that names the signal, and it keeps its place as Quit does.
TEST(WindowProgramSignals, EachSignalEndsTheProgramAsQuitDoesWithTheSignalsStatus)
{
    // The window program is looked for in the same build folder as the command-line tool.
    const QString program = QFileInfo(CINDRAL_CLI_PATH).dir().filePath("cindral");
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // A new temporary folder for each signal keeps each run's settings apart, so the last
        // check sees only what that run left.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString settings = folder.filePath("settings.db");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("CINDRAL_SETTINGS", settings);
        // With this set, the loop below can wait for the start marker on standard error.
        environment.insert("CINDRAL_STARTUP_REPORT", "1");
        QProcess window;
        window.setProcessEnvironment(environment);
        window.setReadChannel(QProcess::StandardError);
        window.start(program, {});
        ASSERT_TRUE(window.waitForStarted()) << program.toStdString();
        // Up once it has painted its window.
        QByteArray standardError;
        // Reads standard error until the marker appears. The loop also stops when no output
        // arrives within 20 s or the process ends.
        while (!standardError.contains("first painted window") && window.waitForReadyRead(20000))
            standardError += window.readAllStandardError();
        ASSERT_TRUE(standardError.contains("first painted window")) << standardError.toStdString();

        ::kill(static_cast<pid_t>(window.processId()), signal);
        ASSERT_TRUE(window.waitForFinished(20000)) << signal;
        // NormalExit means the process exited by itself after the signal, rather than being killed
        // by it.
        EXPECT_EQ(window.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(window.exitCode(), 128 + signal);
        const TSettingsStore store(settings.toStdString());
        // 100, 50 is the default place of a first start, and it is written back when the signal
        // ends the program.
        EXPECT_EQ(store.ReadInteger(TSettingsStore::Position, "mainLeft", -1), 100) << signal;
        EXPECT_EQ(store.ReadInteger(TSettingsStore::Position, "mainTop", -1), 50) << signal;
        // Nothing but the settings is left behind.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.db"}) << signal;
    }
}
