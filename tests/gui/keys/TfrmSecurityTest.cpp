/*
 * Tests the nickname-key dialog over a real KeyStore in a temporary store: listing pairs,
 * creating, modifying, saving and deleting them, key statistics and the key length limit, refusal
 * of characters without a Windows-1252 byte, password protection, and taking a key from the key
 * generator. KeyBoxView plays the main window's key box: it remembers the index the store selects
 * and chooses that pair in the store when the selection changes. SetUp builds the key store, the
 * generator and the dialog in that order, each later one given the earlier ones, and TearDown
 * destroys them in reverse.
 */
#include "keys/TfrmSecurity.h"

#include "charsets/ActiveSetTable.h"
#include "charsets/CharacterSetFamilies.h"
#include "keys/KeyStore.h"
#include "keys/TfrmKeyGen.h"
#include "settings/TSettingsStore.h"
#include "support/ScriptedPrompts.h"
#include "support/TempSettings.h"

#include <QCheckBox>
#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A left click at a point of a widget, as the window system delivers it.
void ClickAt(QWidget* widget, QPoint point)
{
    const QPointF local(point);
    const QPointF global = widget->mapToGlobal(local);
    // Same press and release pair as a real left click, with no modifiers held.
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

// The main window as the key store sees it: its key box's selection handler
// chooses the selected pair, as the window's does.
class KeyBoxView : public KeyListView
{
public:
    // Stays null until SetUp sets it; KeyBoxSelectionChanged dereferences it.
    KeyStore* store = nullptr;
    // Stays -1 until the store selects an item.
    int selected = -1;
    void ClearKeyBox() override {}
    void AppendKeyItem(const std::string&) override {}
    void SelectKeyItem(int index) override { selected = index; }
    // Forwarding to ChooseKey makes the store's chosen pair follow the key box selection.
    void KeyBoxSelectionChanged() override { store->ChooseKey(selected); }
    void SetKeyIndex(int) override {}
    void SetCurrentKey(const SecretString&) override {}
    void SetStatusText(const std::string&) override {}
    void SetProgressPosition(int) override {}
};

class TfrmSecurityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureDefaultSets(store);
        SetActiveFlags(sfText, BuiltInDefault(sfText));
        keyStore = std::make_unique<KeyStore>(store, PasswordCosts{1, 8});
        view.store = keyStore.get();
        // view.store is set on the line before because the view is handed to LoadKeyList here, and
        // its selection handler dereferences store.
        keyStore->LoadKeyList(view);  // the three demonstration pairs, "Good Example" chosen
        keyGen = std::make_unique<TfrmKeyGen>(store);
        dialog = std::make_unique<TfrmSecurity>(*keyStore, *keyGen);
    }
    void TearDown() override
    {
        dialog.reset();
        keyGen.reset();
        keyStore.reset();
    }

    template <class T>
    T* Find(const char* name) const
    {
        T* widget = dialog->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Status() const { return Find<QLabel>("stbStatusPanel")->text(); }
    QLineEdit* Key() const { return Find<QLineEdit>("txtRealKey"); }
    QListWidget* List() const { return Find<QListWidget>("lstKeys"); }
    void Click(const char* button) const { Find<QPushButton>(button)->click(); }
    void ClickRow(int row) const
    {
        QListWidget* list = List();
        ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
    }
    std::string Stored(const std::string& name) const { return store.ReadString(TSettingsStore::Keys, name, "<none>"); }
    int StoredInt(const std::string& name) const { return store.ReadInteger(TSettingsStore::Keys, name, -1); }

    TempSettings settings;
    TSettingsStore store = settings.Store();
    KeyBoxView view;
    std::unique_ptr<KeyStore> keyStore;
    std::unique_ptr<TfrmKeyGen> keyGen;
    std::unique_ptr<TfrmSecurity> dialog;
    ScriptedPrompts prompts;
};

TEST_F(TfrmSecurityTest, OpensOnTheStoredPairAndAppendsANewPairOnSave)
{
    dialog->show();
    EXPECT_EQ(List()->count(), 3);
    EXPECT_EQ(List()->currentRow(), 1);
    EXPECT_EQ(Find<QLineEdit>("txtNickname")->text(), "Good Example");
    EXPECT_EQ(Status(), "Nickname chosen. Corresponding key is shown above.");
    EXPECT_FALSE(Find<QLineEdit>("txtNickname")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("btnSave")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("btnModify")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("btnOK")->isDefault());

    Click("btnNew");
    // New fills the fields with placeholder text and clears the list selection, so Save appends a
    // pair instead of modifying one.
    EXPECT_EQ(Find<QLineEdit>("txtNickname")->text(), "New Nickname");
    EXPECT_EQ(Key()->text(), "New Key");
    EXPECT_TRUE(Find<QLineEdit>("txtNickname")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("btnSave")->isDefault());
    EXPECT_FALSE(Find<QPushButton>("btnDelete")->isEnabled());
    EXPECT_TRUE(List()->selectedItems().isEmpty());

    Click("btnSave");
    EXPECT_EQ(Status(), "New pair created.");
    // The new pair is appended at index 3, the old count, and its entries in the store carry the
    // suffix _3.
    ASSERT_EQ(List()->count(), 4);
    EXPECT_EQ(List()->currentRow(), 3);
    EXPECT_EQ(List()->item(3)->text(), "New Nickname");
    EXPECT_EQ(StoredInt("nrKeys"), 4);
    EXPECT_EQ(StoredInt("KeyIndex"), 3);
    EXPECT_EQ(Stored("NickName_3"), "New Nickname");
    EXPECT_EQ(Stored("RealKey_3"), "New Key");
    EXPECT_FALSE(Find<QLineEdit>("txtNickname")->isEnabled());

    // Modify the first pair.
    ClickRow(0);
    EXPECT_EQ(Find<QLineEdit>("txtNickname")->text(), "Bad Example");
    Click("btnModify");
    EXPECT_EQ(Status(), "Modify the nickname and/or the key (the Key Generator is recommended), and save it when finished.");
    Key()->setText("Ruth Anne");
    Click("btnSave");
    EXPECT_EQ(Status(), "Modification saved.");
    EXPECT_EQ(Stored("RealKey_0"), "Ruth Anne");
    EXPECT_EQ(List()->currentRow(), 0);
}

TEST_F(TfrmSecurityTest, DeletesOnlyWhenConfirmedAndSaysWhenNoneIsLeft)
{
    dialog->show();
    ClickRow(0);
    // With no answer scripted, the confirmation is answered No.
    Click("btnDelete");  // no scripted answer: No
    EXPECT_EQ(prompts.Texts("question").value(0), "Are you sure you want to delete this Nickname-Key pair permanently?");
    EXPECT_EQ(Status(), "Nothing deleted.");
    EXPECT_EQ(StoredInt("nrKeys"), 3);
    EXPECT_TRUE(Find<QPushButton>("btnDelete")->isEnabled());

    // Each pass deletes row 0. Delete and Modify stay disabled afterwards until another row is
    // clicked.
    for (int left = 3; left > 0; --left) {
        ClickRow(0);
        prompts.questionAnswers.push_back(true);
        Click("btnDelete");
        EXPECT_EQ(StoredInt("nrKeys"), left - 1);
        EXPECT_FALSE(Find<QPushButton>("btnDelete")->isEnabled());
        EXPECT_FALSE(Find<QPushButton>("btnModify")->isEnabled());
    }
    EXPECT_EQ(Status(), "Nickname-key deleted. None left, so the original ones are restored.");
    EXPECT_EQ(List()->count(), 0);
    EXPECT_EQ(Stored("NickName_0"), "<none>");

    // A click into the empty list chooses nothing and changes nothing.
    ClickAt(List()->viewport(), QPoint(10, 10));
    EXPECT_EQ(Status(), "Nickname-key deleted. None left, so the original ones are restored.");
    EXPECT_FALSE(Find<QPushButton>("btnModify")->isEnabled());
}

TEST_F(TfrmSecurityTest, ShowsTheStatisticsOfTheKeyBeingEdited)
{
    dialog->show();
    Click("btnModify");
    struct Case
    {
        int length;
        const char* characters;
        const char* bits;
        const char* possibleKeys;
    };
    // Bits are 8 per character, and the number of possible keys is 256 to the power of the length:
    // 256^127 = 2^1016 ≈ 7.02e+305, while 256^128 = 2^1024 exceeds the largest double, so a fixed
    // text is shown instead.
    const Case cases[] = {
        {0, "0", "0", "1"},
        {1, "1", "8", "256"},
        {127, "127", "1016", "7.02e+305"},
        {128, "128", "1024", "> 1.0e+300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Key()->setText(QString(c.length, 'k'));
        EXPECT_EQ(Find<QLabel>("lblCharLen")->text(), c.characters);
        EXPECT_EQ(Find<QLabel>("lblBitLength")->text(), c.bits);
        EXPECT_EQ(Find<QLabel>("lblKeyCombs")->text(), c.possibleKeys);
    }
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(TfrmSecurityTest, TruncatesAPastedOverlongKeyToTheLongestStorablePrefixOnce)
{
    dialog->show();
    Click("btnModify");
    QString pasted;
    // A 30000-character key that cycles through a to z.
    for (int i = 0; i < 30000; ++i) pasted += QChar('a' + i % 26);
    Key()->setText(pasted);

    EXPECT_EQ(prompts.Texts("warning"),
              QStringList{"The Key is too long to be stored in the Registry! It will now be truncated to its maximum size."});
    // Only the first 16383 characters are kept, and the warning is raised once.
    EXPECT_EQ(Key()->text(), pasted.left(16383));
    EXPECT_EQ(Find<QLabel>("lblCharLen")->text(), "16383");
    EXPECT_EQ(Status(), "The Key is truncated to its maximum size.");
    EXPECT_EQ(Stored("RealKey_?"), "<none>");

    Click("btnSave");
    // Save writes the truncated key to pair 1, the pair chosen at opening.
    EXPECT_EQ(Stored("RealKey_1").size(), 16383u);
}

TEST_F(TfrmSecurityTest, RefusesACharacterWithoutAByte)
{
    dialog->show();
    Click("btnModify");
    Key()->setText(QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac"));  // é and € have bytes
    EXPECT_TRUE(prompts.shown.empty());
    // The Greek omega has none, nor has a key emoji (two UTF-16 units, one
    // character). A key's character is never shown: only its place is named.
    for (const char* refused : {"\xce\xa9", "\xf0\x9f\x94\x91"}) {
        prompts.shown.clear();
        // "café " is five characters, so the refused one is character 6. The emoji is counted as
        // one character even though it takes two UTF-16 units.
        Key()->setText(QString::fromUtf8("caf\xc3\xa9 ") + QString::fromUtf8(refused) + "x");
        ASSERT_EQ(prompts.Texts("warning").size(), 1);
        EXPECT_EQ(prompts.Texts("warning")[0],
                  "Character 6 of the key has no byte in Windows-1252 and cannot be used in keys.");
        EXPECT_FALSE(prompts.Texts("warning")[0].contains(QString::fromUtf8(refused)));
        // The field goes back to the last accepted text.
        EXPECT_EQ(Key()->text(), QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac"));
    }
    Click("btnSave");
    // é and € are stored as their Windows-1252 bytes.
    EXPECT_EQ(Stored("RealKey_1"), "caf\xe9 \x80");
}

// Nicknames are no secret: their warning names the character.
TEST_F(TfrmSecurityTest, ANicknameCharacterWithoutAByteIsNamed)
{
    dialog->show();
    Click("btnModify");
    Find<QLineEdit>("txtNickname")->setText(QString::fromUtf8("Omega \xce\xa9"));
    Click("btnSave");
    EXPECT_EQ(prompts.Texts("warning"),
              QStringList{QString::fromUtf8("The character '\xce\xa9' cannot be used in nicknames and keys.")});
    // The save is refused, and the stored nickname is unchanged.
    EXPECT_EQ(Stored("NickName_1"), "Good Example");
}

TEST_F(TfrmSecurityTest, SetsAndRemovesThePassword)
{
    dialog->show();
    QCheckBox* box = Find<QCheckBox>("cbxPassword");

    // Cancelled, then confirmed empty: no password.
    prompts.inputAnswers = {QString(), QString("")};
    box->click();
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(Status(), "No Password was chosen.");
    box->click();
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(prompts.Texts("information"), (QStringList{"No Password was chosen", "No Password was chosen"}));
    EXPECT_EQ(prompts.Texts("input").value(0), "Password|Enter a password to encrypt the nicknames && keys");
    EXPECT_FALSE(store.ReadBool(TSettingsStore::Keys, "Password", false));
    EXPECT_EQ(Stored("NickName_0"), "Bad Example");

    // Typed twice differently: no password.
    prompts.shown.clear();
    prompts.inputAnswers = {QString("pw"), QString("pq")};
    box->click();
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(prompts.Texts("warning"), QStringList{"The two passwords differ, so no password was chosen."});
    EXPECT_EQ(Status(), "No Password was chosen.");
    EXPECT_FALSE(store.ReadBool(TSettingsStore::Keys, "Password", false));
    EXPECT_EQ(Stored("NickName_0"), "Bad Example");

    // A password: the pairs are stored encrypted, of the same lengths.
    prompts.shown.clear();
    prompts.inputAnswers = {QString("pw"), QString("pw")};
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(store.ReadBool(TSettingsStore::Keys, "Password", false));
    EXPECT_EQ(Status(), "The given password is activated.");
    ASSERT_EQ(prompts.Texts("information").size(), 1);
    EXPECT_TRUE(prompts.Texts("information")[0].startsWith("The keys and nicknames are now stored encrypted with your password.\n"));
    EXPECT_TRUE(prompts.Texts("information")[0].endsWith("If still 'encrypted',\nexit the program and go for another try."));
    const std::string encrypted = Stored("NickName_0");
    EXPECT_NE(encrypted, "Bad Example");
    // Encryption keeps the stored nickname at its plain length.
    EXPECT_EQ(encrypted.size(), std::string("Bad Example").size());
    EXPECT_EQ(StoredInt("KeyIndex"), 1);
    // Under a salt of its own, each pair with a fresh value of its own.
    EXPECT_EQ(Stored("PasswordSalt").size(), 32u);
    for (const char* nonce : {"PairNonce_0", "PairNonce_1", "PairNonce_2"}) EXPECT_EQ(Stored(nonce).size(), 32u);
    // Each pair is stored with a value of its own, so two pairs never share one.
    EXPECT_NE(Stored("PairNonce_0"), Stored("PairNonce_1"));

    // The store reopened with the same password gives the pairs back.
    {
        KeyStore reopened(store);
        // The password must be set before ReloadPairs, because the reload reads the encrypted
        // pairs.
        reopened.SetEnteredPassword(KeyStore::PadPassword("pw"));
        reopened.ReloadPairs();
        EXPECT_EQ(reopened.NicknameList(), keyStore->NicknameList());
        EXPECT_EQ(reopened.RealKeyList(), keyStore->RealKeyList());
    }
    // Reopening the dialog shows the box checked and the plain nicknames.
    dialog->hide();
    dialog->show();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(List()->item(0)->text(), "Bad Example");

    // No to the removal question keeps everything.
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(Status(), "The password is still active.");
    EXPECT_EQ(Stored("NickName_0"), encrypted);
    EXPECT_TRUE(prompts.Texts("question").value(0).endsWith("gone for ever!\n\nDo you want to remove the password?"));

    // Yes stores the pairs plain again.
    prompts.questionAnswers = {true};
    box->click();
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(store.ReadBool(TSettingsStore::Keys, "Password", true));
    EXPECT_EQ(Stored("NickName_0"), "Bad Example");
    // Removing the password also removes the salt, cost and nonce entries.
    for (const char* gone : {"PasswordSalt", "PasswordPasses", "PasswordMemoryKiB", "PairNonce_0"})
        EXPECT_EQ(Stored(gone), "<none>") << gone;
    EXPECT_EQ(Status(), "The password is removed.");
    EXPECT_EQ(prompts.Texts("information").last(),
              "The keys and nicknames are now stored as they are shown here, without any password.");
}

TEST_F(TfrmSecurityTest, ThePasswordIsTypedHidden)
{
    dialog->show();
    // With no scripted prompts, the real input and message boxes come up. Each runs a modal loop
    // that blocks the click below until the box is closed.
    SetPrompts(nullptr);  // the program's own boxes, answered as they come up
    std::vector<QLineEdit::EchoMode> echoModes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            echoModes.push_back(input->textEchoMode());
            input->setTextValue("pw");
            input->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept();
        }
    });
    // Every 10 ms the timer answers whichever modal box is active, which lets the blocked click
    // return.
    answer.start(10);
    Find<QCheckBox>("cbxPassword")->click();
    answer.stop();
    // Puts the scripted prompts back for the rest of the test and for TearDown.
    SetPrompts(&prompts);

    EXPECT_EQ(echoModes, (std::vector<QLineEdit::EchoMode>{QLineEdit::Password, QLineEdit::Password}));
    EXPECT_TRUE(store.ReadBool(TSettingsStore::Keys, "Password", false));
}

TEST_F(TfrmSecurityTest, TakesTheKeyFromTheKeyGeneratorOnlyWhenAccepted)
{
    dialog->show();
    Click("btnModify");
    const QString before = Key()->text();
    // A stale TempKey written here lets the test see that the exchange with the generator leaves
    // none behind.
    store.WriteString(TSettingsStore::Keys, "TempKey", "stale key");

    // A zero-delay timer queued on the generator runs inside the modal loop that btnKeyGen opens,
    // and there it answers the generator.
    QTimer::singleShot(0, keyGen.get(), [this] { keyGen->findChild<QPushButton*>("bitCancel")->click(); });
    Click("btnKeyGen");
    EXPECT_EQ(Status(), "No key was copied from the Key Generator.");
    EXPECT_EQ(Key()->text(), before);
    EXPECT_EQ(Stored("TempKey"), "<none>");

    QString generated;
    QTimer::singleShot(0, keyGen.get(), [this, &generated] {
        // Twenty moves for a 20-character key reach 100%, so Get Key produces a key.
        keyGen->findChild<QLineEdit*>("txtNrChar")->setText("20");
        keyGen->findChild<QPushButton*>("btnStart")->click();
        QWidget* frame = keyGen->findChild<QGroupBox*>("gbxCursor");
        for (int m = 0; m < 20; ++m) {
            QMouseEvent move(QEvent::MouseMove, QPointF(m * 7, m * 3), frame->mapToGlobal(QPointF(m * 7, m * 3)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(frame, &move);
        }
        keyGen->findChild<QPushButton*>("btnStop")->click();
        // The key is read before OK, while the generator still shows it.
        generated = keyGen->findChild<QLineEdit*>("txtKey")->text();
        keyGen->findChild<QPushButton*>("bitOk")->click();
    });
    Click("btnKeyGen");
    EXPECT_EQ(generated.size(), 20);
    EXPECT_EQ(Key()->text(), generated);
    EXPECT_EQ(Status(), "Key copied from the Key Generator. Save it now, if you would like to use it later.");
    EXPECT_EQ(Stored("TempKey"), "<none>");
    EXPECT_NE(Stored("RealKey_1"), generated.toStdString()) << "nothing is saved before Save";
}

} // namespace
