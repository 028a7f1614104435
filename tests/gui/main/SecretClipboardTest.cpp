// A decrypted text leaves the plain-text pane for the clipboard marked as a
// secret, so that clipboard managers keep it out of their histories, and the
// program takes it off the clipboard when it quits if it is still there,
// unless it was cut (the clipboard then holds the only copy). A key leaves its
// field the same way. A ciphertext is copied as it is and stays.
#include "MainWindowFixture.h"

#include "main/SecretTextMimeData.h"
#include "main/PlainTextPane.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

#include <functional>

namespace {

// The MIME format that marks clipboard data as a secret; every test here expects its data to be
// "secret".
const char* const kHint = SecretTextMimeData::HintFormat;

// The tests check this is not null before reading from it.
const QMimeData* OnClipboard() { return QGuiApplication::clipboard()->mimeData(); }

// What ends the program: its event loop returns (the windows stay open for
// the test's next step).
void RunUntilQuit()
{
    // The exit is queued before exec starts, so the loop ends on its first pass and exec returns
    // with the program's quitting done, the clipboard clean-up included.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Opens a field's context menu as a right click does and chooses its entry,
// found by its text (a line's menu names no entries).
void ChooseFromContextMenu(QWidget* field, const QString& entry)
{
    QWidget* target = field;
    // A plain-text pane takes mouse events on its viewport, so the menu request goes there; a line
    // edit takes it on itself.
    if (auto* pane = qobject_cast<QPlainTextEdit*>(field)) target = pane->viewport();
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(4, 4), target->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(target, &request);
    // The field's menu is expected to be up as the active popup once the request has been handled.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* action = nullptr;
    for (QAction* candidate : menu->actions())
        if (candidate->text().section('\t', 0, 0).remove('&') == entry) action = candidate;
    ASSERT_NE(action, nullptr) << entry.toStdString();
    action->trigger();
    menu->close();
    // The menu took the activation; the field's window gets it back.
    QWidget* window = field->window();
    // A window that is not shown cannot be activated, so the wait is only for a visible one.
    if (window->isVisible()) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
}

} // namespace

TEST_F(MainWindowFixture, DecryptedTextGoesToTheClipboardMarkedAsASecretAndCiphertextAsItIs)
{
    Start();
    auto* plain = Pane("memOrig");
    auto* crypt = Pane("memCrypt");
    const QString plainText = "Meet me at the old mill at nine. Bring the map.";
    Type(plain, plainText);
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    // Kept to compare with what a copy of the encrypted pane puts on the clipboard.
    const QString cipher = crypt->toPlainText();
    ASSERT_FALSE(cipher.isEmpty());

    // A single click selects the whole encrypted pane.
    QTest::mouseClick(crypt->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(Button("btnCopy"), Qt::LeftButton);
    EXPECT_EQ(OnClipboard()->text(), cipher);
    EXPECT_FALSE(OnClipboard()->hasFormat(kHint)) << "a ciphertext is no secret";

    QTest::mouseClick(Button("btnDecrypt"), Qt::LeftButton);
    ASSERT_EQ(plain->toPlainText(), plainText);

    // Every way the decrypted text leaves its pane for the clipboard.
    struct Case
    {
        const char* what;
        std::function<void()> take;
    };
    const Case cases[] = {
        {"the Copy button", [&] { QTest::mouseClick(Button("btnCopy"), Qt::LeftButton); }},
        {"the Copy menu item", [&] { Item("mnuEditCopy")->trigger(); }},
        {"Ctrl+C in the pane", [&] { QTest::keyClick(plain, Qt::Key_C, Qt::ControlModifier); }},
        {"the Cut button", [&] { QTest::mouseClick(Button("btnCut"), Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty clipboard and a pane refilled and selected again, since
        // an earlier case may have cut its text.
        QGuiApplication::clipboard()->clear();
        Enter(plain);
        plain->setPlainText(plainText);
        Item("mnuEditSelectAll")->trigger();
        c.take();
        ASSERT_NE(OnClipboard(), nullptr) << c.what;
        EXPECT_EQ(OnClipboard()->text(), plainText) << c.what;
        EXPECT_EQ(OnClipboard()->data(kHint), "secret") << c.what;
    }
    // Cut is the last case, so the pane ends empty.
    EXPECT_EQ(plain->toPlainText(), "") << "the last one was a cut";
}

TEST(DecryptedClipboard, QuittingTakesOnlyTheProgramsDecryptedTextOffTheClipboard)
{
    // No main window is built here; the pane and the application's quit alone are expected to take
    // the copy off.
    PlainTextPane plain;
    plain.setPlainText("the decrypted text");
    QPlainTextEdit crypt;
    crypt.setPlainText("Zq8xKw3vPl0mNb7c");
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto copyDecrypted = [&] {
        plain.selectAll();
        plain.copy();
        ASSERT_EQ(clipboard->text(), "the decrypted text");
    };

    struct Case
    {
        const char* what;
        std::function<void()> fillClipboard;
        QString leftAtQuit;
    };
    // Only in the first case is the pane's copy still on top at quit; in the other two something
    // newer has replaced it, and the quit must leave that alone, a ciphertext included.
    const Case cases[] = {
        {"the decrypted text", copyDecrypted, ""},
        {"a ciphertext copied after it",
         [&] {
             copyDecrypted();
             crypt.selectAll();
             crypt.copy();
         },
         "Zq8xKw3vPl0mNb7c"},
        {"another program's text after it",
         [&] {
             copyDecrypted();
             clipboard->setText("from another program");
         },
         "from another program"},
    };
    for (const Case& c : cases) {
        clipboard->clear();
        c.fillClipboard();
        // Each case ends with its own run of the event loop, which the same application starts
        // again for the next case.
        RunUntilQuit();
        EXPECT_EQ(clipboard->text(), c.leftAtQuit) << c.what;
    }
    // Cleared so that nothing of this test is left on the clipboard the later tests share.
    clipboard->clear();
}

TEST_F(MainWindowFixture, ADecryptedTextCutFromThePaneStaysOnTheClipboardAtQuitACopiedOneDoesNot)
{
    Start();
    auto* plain = Pane("memOrig");
    const QString plainText = "The key is under the third stone.";
    struct Case
    {
        const char* what;
        std::function<void()> take;
        // Whether the way removes the text from the pane; a cut text is expected to stay on the
        // clipboard at quit and a copied one to go.
        bool cut;
    };
    const Case cases[] = {
        {"the Copy button", [&] { QTest::mouseClick(Button("btnCopy"), Qt::LeftButton); }, false},
        {"Ctrl+C", [&] { QTest::keyClick(plain, Qt::Key_C, Qt::ControlModifier); }, false},
        {"the context menu's Copy", [&] { ChooseFromContextMenu(plain, "Copy"); }, false},
        {"the Cut button", [&] { QTest::mouseClick(Button("btnCut"), Qt::LeftButton); }, true},
        {"the Cut menu item", [&] { Item("mnuEditCut")->trigger(); }, true},
        {"Ctrl+X", [&] { QTest::keyClick(plain, Qt::Key_X, Qt::ControlModifier); }, true},
        {"Shift+Delete", [&] { QTest::keyClick(plain, Qt::Key_Delete, Qt::ShiftModifier); }, true},
        {"the context menu's Cut", [&] { ChooseFromContextMenu(plain, "Cut"); }, true},
    };
    for (const Case& c : cases) {
        QGuiApplication::clipboard()->clear();
        Enter(plain);
        plain->setPlainText(plainText);
        Item("mnuEditSelectAll")->trigger();
        c.take();
        ASSERT_NE(OnClipboard(), nullptr) << c.what;
        EXPECT_EQ(OnClipboard()->text(), plainText) << c.what;
        EXPECT_EQ(OnClipboard()->data(kHint), "secret") << c.what;
        EXPECT_EQ(plain->toPlainText(), c.cut ? "" : plainText) << c.what;
        // The quit comes right after the take, so the clipboard checked after it is the one this
        // case made.
        RunUntilQuit();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.cut ? plainText : "") << c.what;
    }
    // A copy after a cut is a copy: taken off.
    plain->setPlainText(plainText);
    Enter(plain);
    Item("mnuEditSelectAll")->trigger();
    Item("mnuEditCut")->trigger();
    // Refilled because the cut left the pane empty; the copy then replaces the cut text on the
    // clipboard, and the quit takes it off, so the latest take decides.
    plain->setPlainText(plainText);
    Item("mnuEditSelectAll")->trigger();
    Item("mnuEditCopy")->trigger();
    RunUntilQuit();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

TEST_F(MainWindowFixture, AKeyLeavesTheKeyFieldsForTheClipboardAsASecretThatQuitTakesOff)
{
    Start();
    const QString key = "k3y-of-the-old-mill-2024";
    struct Way
    {
        const char* what;
        std::function<void(QLineEdit*)> take;
        // Whether the way empties the field; unlike a pane's cut, a key is expected off the
        // clipboard at quit either way.
        bool cut;
    };
    // Each way works on the field passed in, so one list serves both key fields.
    const Way ways[] = {
        {"Ctrl+C", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier); }, false},
        {"Ctrl+Insert", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Insert, Qt::ControlModifier); }, false},
        {"the context menu's Copy", [](QLineEdit* f) { ChooseFromContextMenu(f, "Copy"); }, false},
        {"Ctrl+X", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier); }, true},
        {"Shift+Delete", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Delete, Qt::ShiftModifier); }, true},
        {"the context menu's Cut", [](QLineEdit* f) { ChooseFromContextMenu(f, "Cut"); }, true},
    };
    // The Keys dialog's key and the key generator's.
    for (const char* name : {"txtRealKey", "txtKey"}) {
        auto* field = Main().findChild<QLineEdit*>(name);
        ASSERT_NE(field, nullptr) << name;
        // Enabled here so that the keys and the context menu act on the field whatever state the
        // window left it in.
        field->setEnabled(true);
        for (const Way& way : ways) {
            const std::string label = std::string(name) + ", " + way.what;
            QGuiApplication::clipboard()->clear();
            field->setText(key);
            field->selectAll();
            way.take(field);
            ASSERT_NE(OnClipboard(), nullptr) << label;
            EXPECT_EQ(OnClipboard()->text(), key) << label;
            EXPECT_EQ(OnClipboard()->data(kHint), "secret") << label;
            EXPECT_EQ(field->text(), way.cut ? "" : key) << label;
            RunUntilQuit();
            // Every way, the cuts included, leaves an empty clipboard after the quit.
            EXPECT_EQ(QGuiApplication::clipboard()->text(), "") << label;
        }
    }
}
