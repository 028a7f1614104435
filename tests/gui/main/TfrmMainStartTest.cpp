// Start-up, the notice of non-default options, the password prompt, Quit,
// Reset All, the key choice and Help Topics of the main window.
#include "MainWindowFixture.h"

#include "main/BatchReport.h"
#include "main/MainTexts.h"
#include "main/ProgramIcons.h"
#include "main/StatusLine.h"

#include <QDesktopServices>
#include <QScreen>
#include <QFile>
#include <QFrame>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace {

// The status text of a start with default options.
const QString Welcome =
    "Welcome to Cindral, v1.4 --- which handles encryption of both text messages and arbitrary files with ease.";

} // namespace

TEST_F(MainWindowFixture, FirstStartShowsWelcomeDefaultsAndDisabledCommands)
{
    Start();
    EXPECT_EQ(Main().windowTitle(), "Cindral");
    EXPECT_EQ(Status(), Welcome);
    // The welcome text is longer than the fixed window is wide: it is shown whole
    // in the status line's two lines.
    EXPECT_EQ(Find<StatusLine>("stbStatusPanel")->DisplayedLines().join(""), Welcome);
    // The default place when no position is stored.
    EXPECT_EQ(Main().pos(), QPoint(100, 50));
    EXPECT_EQ(Find<QGroupBox>("grbOrigFile")->title(), "Plain Files");
    EXPECT_EQ(Find<QGroupBox>("grbCryptFile")->title(), "Encrypted Files");
    EXPECT_EQ(Find<QPushButton>("btnOrigBrowse")->text(), "Browse for Input Files...");
    EXPECT_EQ(Find<QPushButton>("btnEncryptBrowse")->text(), "Browse for Input Files...");
    // With no input yet, the run and clipboard commands start disabled.
    for (const char* name : {"btnEncrypt", "btnDecrypt", "btnCut", "btnCopy", "btnPaste"})
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    for (const char* name : {"mnuMainFileEncrypt", "mnuMainFileDecrypt", "mnuEditCut", "mnuEditCopy"})
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
    EXPECT_TRUE(Button("btnKey")->isEnabled());

    // There are three default pairs and the second is chosen: KeyIndex 1 is stored and that pair's
    // key is the current one.
    auto* keys = Find<QComboBox>("cbxKey");
    ASSERT_EQ(keys->count(), 3);
    EXPECT_EQ(keys->currentText(), "Good Example");
    EXPECT_EQ(Main().CurrentKey(), windows->Keys().RealKeyList()[1]);
    EXPECT_EQ(Store().ReadInteger(TSettingsStore::Keys, "KeyIndex", -1), 1);
    // A first start shows no message box.
    EXPECT_TRUE(prompts.shown.empty());

    // The window's icons and its glyphs ship with the program.
    EXPECT_FALSE(Main().windowIcon().isNull());
    for (const char* name : {"btnKey", "btnEncrypt", "btnDecrypt", "btnCut", "btnCopy", "btnPaste", "btnExit"}) {
        // Each glyph renders at 16 x 16, and each button shows its icon alone.
        EXPECT_FALSE(Button(name)->icon().pixmap(16, 16).isNull()) << name;
        EXPECT_EQ(Button(name)->toolButtonStyle(), Qt::ToolButtonIconOnly) << name;
    }
}

TEST_F(MainWindowFixture, ButtonsSayInWordsWhatTheyDoWhenTheirGlyphsCannotBeDrawn)
{
    // As on a system without Qt's SVG plugins: no folder to load plugins from.
    // Qt keeps a plugin it has loaded, so this holds only in a process that has
    // drawn no glyph yet (CTest runs every test in a process of its own).
    const QStringList pluginFolders = QCoreApplication::libraryPaths();
    // Empty library paths keep Qt from finding its image plugins. The Lock glyph is drawn as a
    // probe.
    QCoreApplication::setLibraryPaths({});
    // If a glyph still draws, a plugin was loaded before the paths were emptied. The fallback then
    // cannot be shown, so the paths are restored and the test is skipped.
    if (!ProgramIcons::Lock().pixmap(16, 16).isNull()) {
        QCoreApplication::setLibraryPaths(pluginFolders);
        GTEST_SKIP() << "this process has loaded the SVG plugins already; run the test on its own";
    }
    // The window is built while the plugins cannot be reached. The paths are restored right after,
    // so later drawing is unaffected.
    Start();
    QCoreApplication::setLibraryPaths(pluginFolders);

    // The text each button shows in place of its glyph.
    const std::pair<const char*, QString> hints[] = {
        {"btnKey", "Modify your keys"}, {"btnEncrypt", "Encrypt (lock) data"},
        {"btnDecrypt", "Decrypt (unlock) data"}, {"btnCut", "Cut"}, {"btnCopy", "Copy"},
        {"btnPaste", "Paste"}, {"btnExit", "Exit"},
    };
    // The inner rectangle of the tool bar frame bounds the buttons.
    const QRect bar = Find<QFrame>("Panel1")->contentsRect();
    for (const auto& [name, hint] : hints) {
        QToolButton* button = Button(name);
        EXPECT_EQ(button->text(), hint) << name;
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextOnly) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        // The whole text fits the button, and the button the tool bar.
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(hint)) << name;
        EXPECT_LE(button->geometry().right(), bar.right()) << name;
    }
}

TEST_F(MainWindowFixture, TheProgramsOwnStatusTextsAreShownWholeAndLongerOnesCutVisibly)
{
    // A report of three files, one for each result, then cancelled. Its summary is one of the
    // texts to show.
    BatchReport cancelled(true);
    cancelled.Add("/a", BatchReport::Result::Done);
    cancelled.Add("/b", BatchReport::Result::Failed, "reason");
    cancelled.Add("/c", BatchReport::Result::NotDone);
    cancelled.SetCancelled();
    // Texts the program puts in the status line, including its longest combinations.
    const QString texts[] = {
        Welcome,
        MainTexts::TextEncrypted,
        QString(MainTexts::ReadyToEncryptFile) + MainTexts::OutputExists,
        QString(MainTexts::ReadyToDecryptFiles) + MainTexts::InputsOverwritten,
        QString(MainTexts::NonDefaultOptions)
            .arg(QString(MainTexts::DiffusionName) + MainTexts::PermutationsName + MainTexts::CharacterSetsName),
        cancelled.Summary(),
    };
    Start();
    auto* line = Find<StatusLine>("stbStatusPanel");
    // True when every displayed line, without its edge spaces, fits the line's inner width and
    // there are at most kLines lines. Spaces at a break stay in the lines, which is why joining
    // the lines must give back the text.
    const auto fitsTheLine = [line](const QStringList& lines) {
        for (const QString& shown : lines)
            if (line->fontMetrics().horizontalAdvance(shown.trimmed()) > line->contentsRect().width()) return false;
        return lines.size() <= StatusLine::kLines;
    };
    for (const QString& text : texts) {
        Main().ShowStatus(text);
        const QStringList lines = line->DisplayedLines();
        // Splitting the text into lines neither loses nor adds any character.
        EXPECT_EQ(lines.join(""), text);
        EXPECT_TRUE(fitsTheLine(lines)) << text.toStdString();
    }
    // Lines are taller than the text they hold, and the status bar has room for both.
    EXPECT_GE(line->contentsRect().height(), StatusLine::kLines * line->fontMetrics().height());

    // A text longer than two lines is cut with an ellipsis and whole in the tooltip.
    const QString tooLong = QString(MainTexts::TextEncrypted).repeated(3);
    // Three copies of the text are more than two lines can hold.
    Main().ShowStatus(tooLong);
    const QStringList lines = line->DisplayedLines();
    ASSERT_EQ(lines.size(), StatusLine::kLines);
    // The last line ends with the horizontal ellipsis, U+2026.
    EXPECT_TRUE(lines.back().endsWith(QChar(0x2026)));
    EXPECT_TRUE(fitsTheLine(lines));
    // The tooltip carries the whole text.
    EXPECT_EQ(line->toolTip(), tooLong);
}

TEST_F(MainWindowFixture, NoticeNamesEachNonDefaultGroup)
{
    // One non-default setting: where it is stored, its value, and the group name that the notice
    // must list.
    struct Case
    {
        const char* subkey;
        const char* name;
        int value;
        const char* listed;
    };
    const Case cases[] = {
        {TSettingsStore::Shift, "TextShift", 1, "'Diffusion' "},
        {TSettingsStore::Shift, "FileShift", 2, "'Diffusion' "},
        {TSettingsStore::Permutation, "FileDynamic", 1, "'Permutations' "},
        {TSettingsStore::Permutation, "TextPercentage", 30, "'Permutations' "},
        {TSettingsStore::Ascii, "FileIndex", 2, "'Character Sets' "},
    };
    for (const Case& c : cases) {
        // Each case starts from defaults, so the notice names only that case's group.
        Store().ResetAll();
        Store().WriteInteger(c.subkey, c.name, c.value);
        Start();
        EXPECT_EQ(Status(), QString("Warning! Non-default option(s) in use for: ") + c.listed + "!") << c.name;
        // Closing the window lets the next case start with its new settings.
        windows.reset();
    }

    Store().ResetAll();
    // Three groups at once are listed in the order Diffusion, Permutations, Character Sets. Each
    // name is followed by a space, hence the space before the '!'.
    Store().WriteInteger(TSettingsStore::Shift, "TextShift", 2);
    Store().WriteBool(TSettingsStore::Permutation, "TextDynamic", false);
    Store().WriteInteger(TSettingsStore::Ascii, "TextIndex", 1);
    Start();
    EXPECT_EQ(Status(), "Warning! Non-default option(s) in use for: 'Diffusion' 'Permutations' 'Character Sets' !");
}

TEST_F(MainWindowFixture, ClosingAnOptionsDialogRebuildsTheNotice)
{
    Store().WriteInteger(TSettingsStore::Shift, "TextShift", 1);
    Start();
    // The options were put back behind the window's back, as the dialog's Save does.
    Store().WriteInteger(TSettingsStore::Shift, "TextShift", 0);
    // Even a rejected dialog rebuilds the notice.
    WhenDialogShows([](QDialog* dialog) { dialog->reject(); });
    Item("mnuOptDepend")->trigger();
    EXPECT_EQ(Status(), "(All options are reset to their default values)");

    // A non-default file permutation value makes the notice list Permutations alone.
    Store().WriteInteger(TSettingsStore::Permutation, "FilePercentage", 50);
    WhenDialogShows([](QDialog* dialog) { dialog->reject(); });
    Item("mnuOptPerm")->trigger();
    EXPECT_EQ(Status(), "Warning! Non-default option(s) in use for: 'Permutations' !");
}

TEST_F(MainWindowFixture, ProtectedPairsAskForThePasswordOnceBeforeTheKeyList)
{
    {
        // Sets up password-protected pairs in the same settings file before the window starts.
        KeyStore store{TSettingsStore(settingsPath)};
        // A view whose callbacks do nothing, so the key list can be loaded without a window.
        struct NoView : KeyListView
        {
            void ClearKeyBox() override {}
            void AppendKeyItem(const std::string&) override {}
            void SelectKeyItem(int) override {}
            void KeyBoxSelectionChanged() override {}
            void SetKeyIndex(int) override {}
            void SetCurrentKey(const SecretString&) override {}
            void SetStatusText(const std::string&) override {}
            void SetProgressPosition(int) override {}
        } view;
        store.LoadKeyList(view);
        store.ActivatePassword("Tops3cret", 1);
        // The view is detached before both it and the store go out of scope at the end of the
        // block.
        store.SetView(nullptr);
    }

    // Tries the right password and a wrong one, each pass with a new window.
    for (const QString& typed : {QString("Tops3cret"), QString("wrong")}) {
        int shownCount = 0;
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        int itemsWhenAsked = -1;
        int longest = 0;
        // Runs when the password dialog shows. It records how often the dialog came, how many keys
        // the combo box held then, and the field's echo mode and length limit. It then types the
        // password and presses the button.
        auto answer = [&](QDialog* dialog) {
            ++shownCount;
            itemsWhenAsked = Main().findChild<QComboBox*>("cbxKey")->count();
            auto* edit = dialog->findChild<QLineEdit*>("edtPassword");
            ASSERT_NE(edit, nullptr);
            echo = edit->echoMode();
            longest = edit->maxLength();
            QTest::keyClicks(edit, typed);
            QTest::mouseClick(dialog->findChild<QPushButton*>("btnPassword"), Qt::LeftButton);
        };
        WhenDialogShows(answer);
        Start();
        EXPECT_EQ(shownCount, 1);
        // Zero items: the password is asked for before the key list is filled.
        EXPECT_EQ(itemsWhenAsked, 0);
        EXPECT_EQ(echo, QLineEdit::Password);
        // A password longer than the longest key could not be used.
        EXPECT_EQ(longest, 16383);
        auto* keys = Find<QComboBox>("cbxKey");
        // Three pairs either way, so a wrong password still yields a list.
        ASSERT_EQ(keys->count(), 3);
        if (typed == "Tops3cret") {
            EXPECT_EQ(keys->itemText(0), "Bad Example");
            EXPECT_EQ(keys->itemText(1), "Good Example");
        } else {
            // A wrong password is not detected: other nicknames of the same lengths.
            EXPECT_NE(keys->itemText(0), "Bad Example");
            EXPECT_EQ(keys->itemText(0).size(), QString("Bad Example").size());
        }
        // The password dialog is not one of the recorded prompts, so no prompt was recorded.
        EXPECT_TRUE(prompts.shown.empty());
        windows.reset();
    }
}

TEST_F(MainWindowFixture, WithoutPasswordNoPromptIsShown)
{
    bool asked = false;
    // A timer polls every 5 ms, rejects any modal dialog and notes that one appeared, so a stray
    // prompt cannot block the test.
    auto* watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->reject();
        }
    });
    watch->start(5);
    Start();
    // Leaves time for about ten polls, in case a prompt appears.
    QTest::qWait(50);
    // Deleted before the flag goes out of scope, so its handler cannot run afterwards.
    delete watch;
    EXPECT_FALSE(asked);
    EXPECT_EQ(Status(), Welcome);
}

TEST_F(MainWindowFixture, QuitByMenuButtonOrCloseBoxSavesThePosition)
{
    // Three ways to quit, each tried on a window of its own.
    const std::function<void(TfrmMain&)> quits[] = {
        [this](TfrmMain&) { Item("mnuMainFileQuit")->trigger(); },
        [this](TfrmMain&) { QTest::mouseClick(Button("btnExit"), Qt::LeftButton); },
        [](TfrmMain& window) { window.close(); },
    };
    // Each way moves the window to a different place, 20, 50, then 80 across. Each check therefore
    // sees what that Quit wrote, not what the previous one left.
    int left = 20;
    for (const auto& quit : quits) {
        Start();
        Main().move(left, 37);
        const int quitsBefore = prompts.quitCount;
        quit(Main());
        // Each Quit requests the end exactly once.
        EXPECT_EQ(prompts.quitCount, quitsBefore + 1);
        EXPECT_EQ(Store().ReadInteger(TSettingsStore::Position, "mainLeft", -1), left);
        EXPECT_EQ(Store().ReadInteger(TSettingsStore::Position, "mainTop", -1), 37);
        windows.reset();
        // A new start comes back at the saved place.
        Start();
        EXPECT_EQ(Main().pos(), QPoint(left, 37));
        windows.reset();
        left += 30;
    }
}

TEST_F(MainWindowFixture, TheFrameComesBackWhereItWasClosedStartAfterStart)
{
    Start();
    // This platform draws a frame around the client area, as a window manager
    // does: the client area lies inside the frame's position.
    const QPoint inside = Main().geometry().topLeft() - Main().pos();
    // The offset is not zero, so confusing the frame position with the client position would show.
    ASSERT_NE(inside, QPoint(0, 0));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The first start is at 100, 50 from the available area's corner.
    EXPECT_EQ(Main().pos(), screen.topLeft() + QPoint(100, 50));
    // A place where the whole frame is on the screen, not at its edge.
    const QPoint place = screen.topLeft() + QPoint(screen.width() - Main().frameGeometry().width(),
                                                   screen.height() - Main().frameGeometry().height()) / 2;
    // The centered place uses half the leftover space on each axis. For a 1280 x 1024 area at 0, 0
    // and a 400 x 300 frame, it is 440, 362.
    Main().move(place);
    // Ten rounds of quitting and starting. A place that drifted by the frame offset each time
    // would show within them.
    for (int start = 1; start <= 10; ++start) {
        Item("mnuMainFileQuit")->trigger();
        EXPECT_EQ(Store().ReadInteger(TSettingsStore::Position, "mainLeft", -1), place.x());
        EXPECT_EQ(Store().ReadInteger(TSettingsStore::Position, "mainTop", -1), place.y());
        windows.reset();
        Start();
        EXPECT_EQ(Main().pos(), place) << "start " << start;
        // The client area keeps the same offset inside the frame.
        EXPECT_EQ(Main().geometry().topLeft(), place + inside) << "start " << start;
    }
}

TEST_F(MainWindowFixture, AFrameNotWhollyOnTheScreenComesBackMovedTheLeastDistanceOntoIt)
{
    // The frame's size, from a first start.
    Start();
    // The frame size and client offset come from a default start, measured before any stored place
    // is tried.
    const QSize frame = Main().frameGeometry().size();
    const QPoint inside = Main().geometry().topLeft() - Main().pos();
    Item("mnuMainFileQuit")->trigger();
    windows.reset();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The top-left place where the frame is flush with the available area's bottom-right. For a
    // 1280 x 1024 area at 0, 0 and a 400 x 300 frame, it is 880, 724.
    const QPoint farCorner = screen.topLeft() + QPoint(screen.width() - frame.width(), screen.height() - frame.height());
    struct Case
    {
        QPoint stored;
        QPoint shown;
    };
    // Stored places past the bottom-right end at farCorner. One far to the left keeps its y and
    // moves to the left edge, and one above keeps its x and moves to the top. A place already on
    // screen is kept.
    const Case cases[] = {
        {screen.bottomRight() - QPoint(60, 10), farCorner},
        {{5000, 5000}, farCorner},
        {{-3000, screen.top() + 20}, {screen.left(), screen.top() + 20}},
        {{screen.left() + 10, -400}, {screen.left() + 10, screen.top()}},
        {farCorner, farCorner},
    };
    for (const Case& c : cases) {
        Store().WriteInteger(TSettingsStore::Position, "mainLeft", c.stored.x());
        Store().WriteInteger(TSettingsStore::Position, "mainTop", c.stored.y());
        // With the frame's widths stored at the last quit and without them.
        for (const bool widths : {true, false}) {
            // The stored frame offsets are optional: the result must be the same with them and
            // without them.
            if (widths) {
                Store().WriteInteger(TSettingsStore::Position, "frameLeft", inside.x());
                Store().WriteInteger(TSettingsStore::Position, "frameTop", inside.y());
            } else {
                Store().DeleteValue(TSettingsStore::Position, "frameLeft");
                Store().DeleteValue(TSettingsStore::Position, "frameTop");
            }
            Start();
            EXPECT_EQ(Main().pos(), c.shown) << c.stored.x() << "," << c.stored.y() << " widths " << widths;
            // The whole frame lies inside the available area.
            EXPECT_TRUE(screen.contains(Main().frameGeometry())) << c.stored.x() << "," << c.stored.y();
            windows.reset();
        }
    }
}

TEST_F(MainWindowFixture, ASettingsFailureIsShownAndTheProgramGoesOn)
{
    Start();
    {
        // Overwriting the settings file with text makes it no longer a database, so the next write
        // fails.
        QFile file(QString::fromStdString(settingsPath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("this is no settings file\n");
    }
    // Quit's write of the window's top fails. The user is warned and the program does not end.
    Item("mnuMainFileQuit")->trigger();
    // The first line, then the file, the cause and what the user can do.
    EXPECT_EQ(prompts.Texts("warning"),
              QStringList{QString::fromStdString(
                  "Failed to set data for 'mainTop'\nThe settings file " + settingsPath +
                  " is damaged: its contents are not a settings database (file is not a database). Restore it from a "
                  "backup, or move it away so that Cindral starts with new settings (the stored keys are then lost).")});
    EXPECT_EQ(prompts.quitCount, 0);

    // Once the store works again, Quit does its job.
    QFile::remove(QString::fromStdString(settingsPath));
    // With the damaged file removed, the position is written and Quit ends the program.
    Item("mnuMainFileQuit")->trigger();
    EXPECT_EQ(prompts.quitCount, 1);
    EXPECT_EQ(Store().ReadInteger(TSettingsStore::Position, "mainTop", -1), Main().pos().y());
}

TEST_F(MainWindowFixture, ResetAllAsksAndOnYesDeletesEverythingAndEnds)
{
    // A non-default option and an unusual place, to see that both survive No and both go on Yes.
    Store().WriteInteger(TSettingsStore::Shift, "FileShift", 2);
    Start();
    Main().move(300, 200);

    // No keeps the options, the keys and the window.
    prompts.questionAnswers = {false};
    Item("mnuMainFileReset")->trigger();
    EXPECT_EQ(Status(), "Nothing changed.");
    EXPECT_EQ(prompts.Texts("question"), QStringList{"Are you sure you want to reset all to its default values?"});
    EXPECT_EQ(Store().ReadInteger(TSettingsStore::Shift, "FileShift", -1), 2);
    EXPECT_EQ(Store().ReadInteger(TSettingsStore::Keys, "nrKeys", -1), 3);
    EXPECT_EQ(prompts.quitCount, 0);

    // Yes deletes every stored value, warns that the program ends, and requests the end once.
    prompts.questionAnswers = {true};
    Item("mnuMainFileReset")->trigger();
    ASSERT_EQ(prompts.Texts("warning").size(), 1);
    EXPECT_TRUE(prompts.Texts("warning")[0].endsWith(
        "\nThe program will now terminate. Please restart the program to go on."));
    EXPECT_EQ(prompts.quitCount, 1);
    for (const auto& [subkey, name] : {std::pair{TSettingsStore::Shift, "FileShift"},
                                       std::pair{TSettingsStore::Keys, "nrKeys"},
                                       std::pair{TSettingsStore::Ascii, "NrTextIndex"}})
        EXPECT_EQ(Store().ReadInteger(subkey, name, -1), -1) << name;

    // Ending after the reset writes no position, also when the window then closes.
    Main().close();
    // No position is written, even though the window closes after the reset.
    EXPECT_EQ(Store().ReadInteger(TSettingsStore::Position, "mainLeft", -1), -1);
    windows.reset();
    // A start after the reset comes up at the default place with the welcome text and no options
    // notice.
    Start();
    EXPECT_EQ(Main().pos(), QPoint(100, 50));
    EXPECT_EQ(Status(), Welcome);
}

TEST_F(MainWindowFixture, ChoosingANicknameSetsTheKeyAndIsRemembered)
{
    Start();
    auto* keys = Find<QComboBox>("cbxKey");
    // The combo box has focus, so Down moves from the second pair to the third.
    keys->setFocus();
    QTest::keyClick(keys, Qt::Key_Down);
    EXPECT_EQ(keys->currentText(), "A Gorgeous One");
    EXPECT_EQ(Status(), "Key chosen by its nickname.");
    EXPECT_EQ(Main().CurrentKey(), windows->Keys().RealKeyList()[2]);
    // Index 2 is stored, and it is chosen again at the next start.
    EXPECT_EQ(Store().ReadInteger(TSettingsStore::Keys, "KeyIndex", -1), 2);
    windows.reset();
    Start();
    EXPECT_EQ(Find<QComboBox>("cbxKey")->currentText(), "A Gorgeous One");
}

TEST_F(MainWindowFixture, TheKeyListIsLoadedAgainAfterTheKeysDialog)
{
    Start();
    // A pair added while the dialog is open, as its Save does.
    WhenDialogShows([this](QDialog* dialog) {
        // Adds a fourth pair as the dialog's Save would, then cancels. The list is reloaded either
        // way.
        windows->Keys().AddPair("Fourth", "a fourth key");
        dialog->reject();
    });
    QTest::mouseClick(Button("btnKey"), Qt::LeftButton);
    auto* keys = Find<QComboBox>("cbxKey");
    ASSERT_EQ(keys->count(), 4);
    EXPECT_EQ(keys->itemText(3), "Fourth");
    // The added pair, last in the list, becomes the chosen key.
    EXPECT_EQ(keys->currentIndex(), 3);
    EXPECT_EQ(Main().CurrentKey(), "a fourth key");
    EXPECT_EQ(Status(), "Key chosen by its nickname.");
}

TEST_F(MainWindowFixture, KeyIndexBeyondTheListChoosesTheFirstPair)
{
    Start();
    windows.reset();
    // An index beyond the three stored pairs.
    Store().WriteInteger(TSettingsStore::Keys, "KeyIndex", 7);
    Start();
    EXPECT_EQ(Find<QComboBox>("cbxKey")->currentIndex(), 0);
    EXPECT_EQ(Main().CurrentKey(), "Ruth");
}

// Records the file URLs Qt would otherwise hand to the desktop. The slot named open receives them
// through setUrlHandler.
class HelpRequests : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST_F(MainWindowFixture, HelpTopicsOpensTheShippedHelpPageOrSaysWhereItIs)
{
    HelpRequests requests;
    // Only file URLs go to the recorder, and only until it is unset below.
    QDesktopServices::setUrlHandler("file", &requests, "open");
    Start();
    Item("mnuHelpHowItWorks")->trigger();
    // Unset before the second trigger, so the platform itself is asked to open the page, and it
    // fails.
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(requests.urls.size(), 1);
    EXPECT_TRUE(requests.urls[0].isLocalFile());
    EXPECT_EQ(QFileInfo(requests.urls[0].toLocalFile()).fileName(), "help.html");
    // The page the URL names exists in the docs folder, which is found relative to the test data
    // folder.
    EXPECT_TRUE(QFileInfo(QString(CINDRAL_TEST_DATA) + "/../../../docs/help.html").isFile());
    EXPECT_TRUE(prompts.shown.empty());

    // Nothing on this platform opens web pages: the user is told, and where the page is.
    Item("mnuHelpHowItWorks")->trigger();
    ASSERT_EQ(prompts.Texts("warning"),
              QStringList{"The help page could not be opened in a web browser.\nThe page is the file:\n"
                          + requests.urls[0].toLocalFile()});
}

TEST_F(MainWindowFixture, AboutBoxShowsNameAndVersion)
{
    Start();
    QStringList texts;
    WhenDialogShows([&](QDialog* dialog) {
        // Collects every label's text, then closes the box.
        for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
        dialog->accept();
    });
    Item("mnuHelpAbout")->trigger();
    EXPECT_TRUE(texts.contains("Cindral"));
    // The version appears somewhere among the labels.
    EXPECT_TRUE(texts.join(' ').contains("1.4"));
}

#include "TfrmMainStartTest.moc"
