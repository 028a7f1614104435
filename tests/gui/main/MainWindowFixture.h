#pragma once
// A main window on a fresh settings file in a temporary folder, created and shown
// as the program does, with the modal prompts answered from a script.
#include "keys/KeyStore.h"
#include "settings/TSettingsStore.h"
#include "support/ScriptedPrompts.h"
#include "main/ProgramWindows.h"
#include "main/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settingsPath = folder.filePath("settings.db").toStdString();
        setenv("CINDRAL_SETTINGS", settingsPath.c_str(), 1);
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        windows.reset();
        unsetenv("CINDRAL_SETTINGS");
    }

    // Creates the windows and shows the main window; its first activation loads
    // the key list and writes the notice.
    void Start()
    {
        windows = std::make_unique<ProgramWindows>();
        Main().show();
        auto* keys = Main().findChild<QComboBox*>("cbxKey");
        ASSERT_TRUE(QTest::qWaitFor([keys] { return keys->count() > 0; }));
        // A password prompt may have held the activation; the window is the
        // active one before the test goes on.
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
        QCoreApplication::processEvents();
    }

    TfrmMain& Main() { return windows->Main(); }
    TSettingsStore Store() const { return TSettingsStore(settingsPath); }

    template <class T>
    T* Find(const char* name)
    {
        T* widget = Main().findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QPlainTextEdit* Pane(const char* name) { return Find<QPlainTextEdit>(name); }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
    QToolButton* Button(const char* name) { return Find<QToolButton>(name); }
    QAction* Item(const char* name) { return Find<QAction>(name); }
    QString Status() { return Find<QLabel>("stbStatusPanel")->text(); }

    // Gives a field the keyboard focus as a click would.
    void Enter(QWidget* field)
    {
        field->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    // Types into a pane or an edit after entering it.
    void Type(QWidget* field, const QString& text)
    {
        Enter(field);
        QTest::keyClicks(field, text);
    }

    // Runs action on the next modal dialog once it is shown.
    static void WhenDialogShows(std::function<void(QDialog*)> action)
    {
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, action] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                action(dialog);
            }
        });
        timer->start();
    }

    QTemporaryDir folder;
    std::string settingsPath;
    ScriptedPrompts prompts;
    std::unique_ptr<ProgramWindows> windows;
};
