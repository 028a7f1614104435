// The key windows show no character of a key or a password, and the notices
// about how the secrets are kept reach the main window's status line.
#include "keys/KeyStore.h"
#include "keys/SecurityNoticeLine.h"
#include "keys/TfrmPassword.h"
#include "secrets/SecurityNotices.h"
#include "support/ScriptedPrompts.h"
#include "support/TempSettingsFolder.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

TEST(TfrmPasswordSecrets, ACharacterWithoutAByteIsNamedByItsPlaceOnly)
{
    const TempSettingsFolder settings;
    KeyStore store(settings.Store(), PasswordCosts{1, 8});
    store.SetEnteredPassword(SecretString("before"));
    ScriptedPrompts prompts;
    TfrmPassword dialog(store);
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>("edtPassword");
    ASSERT_NE(edit, nullptr);
    // An omega has no byte; the emoji before it counts as one character.
    edit->setText(QString::fromUtf8("ab\xf0\x9f\x94\x91" "c\xce\xa9" "d"));
    dialog.findChild<QPushButton*>("btnPassword")->click();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              "Character 3 of the password has no byte in Windows-1252 and cannot be used in passwords.");
    EXPECT_EQ(store.EnteredPassword(), "before");
    EXPECT_TRUE(dialog.isVisible());
}

// Given from any thread, the notices are shown on the window's own, together
// when they come together, and not at all once the window is gone.
TEST(SecurityNoticeLineTest, NoticesReachTheStatusLineOnTheWindowsThread)
{
    auto window = std::make_unique<QObject>();
    QStringList shown;
    const std::thread::id guiThread = std::this_thread::get_id();
    bool onGuiThread = true;
    ShowSecurityNotices(window.get(), [&](const QString& text) {
        shown << text;
        onGuiThread = onGuiThread && std::this_thread::get_id() == guiThread;
    });
    std::thread poster([] {
        SecurityNotices::Post("A first notice of the line test.");
        SecurityNotices::Post("A second notice of the line test.");
    });
    poster.join();
    EXPECT_TRUE(shown.isEmpty()) << "nothing is shown from another thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, QStringList{"A first notice of the line test. A second notice of the line test."});
    EXPECT_TRUE(onGuiThread);

    window.reset();
    SecurityNotices::Post("A notice after the window went.");
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 1);
    SecurityNotices::SetHandler({});
}
