// A decrypted text leaves the plain-text pane for the clipboard marked as a
// secret, so that clipboard managers keep it out of their histories, and the
// program takes it off the clipboard when it quits if it is still there. A
// ciphertext is copied as it is and stays.
#include "MainWindowFixture.h"

#include "main/DecryptedTextMimeData.h"
#include "main/PlainTextPane.h"

#include <QMimeData>

#include <functional>

namespace {

const char* const kHint = DecryptedTextMimeData::HintFormat;

const QMimeData* OnClipboard() { return QGuiApplication::clipboard()->mimeData(); }

// What ends the program: its event loop returns.
void RunUntilQuit()
{
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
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
        QGuiApplication::clipboard()->clear();
        Enter(plain);
        plain->setPlainText(plainText);
        Item("mnuEditSelectAll")->trigger();
        c.take();
        ASSERT_NE(OnClipboard(), nullptr) << c.what;
        EXPECT_EQ(OnClipboard()->text(), plainText) << c.what;
        EXPECT_EQ(OnClipboard()->data(kHint), "secret") << c.what;
    }
    EXPECT_EQ(plain->toPlainText(), "") << "the last one was a cut";
}

TEST(DecryptedClipboard, QuittingTakesOnlyTheProgramsDecryptedTextOffTheClipboard)
{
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
        RunUntilQuit();
        EXPECT_EQ(clipboard->text(), c.leftAtQuit) << c.what;
    }
    clipboard->clear();
}
