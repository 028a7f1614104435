#pragma once
// The key generator window: makes a key of a chosen length from a chosen text
// set, out of the clock, operating-system randomness and the user's mouse
// movements over a frame. The window only feeds KeyGenerator; on OK it keeps the
// key for the keys dialog, which takes it with TakeAcceptedKey.
#include "keys/KeyGenerator.h"
#include "secrets/SecretString.h"
#include "settings/TSettingsStore.h"

#include <QDialog>
#include <optional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;

class TfrmKeyGen : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmKeyGen(QWidget* parent = nullptr);
    explicit TfrmKeyGen(TSettingsStore settings, QWidget* parent = nullptr);
    ~TfrmKeyGen() override;

    // The key accepted with OK since the last call, handed over once: the
    // generated key travels to the keys dialog in memory only.
    std::optional<SecretString> TakeAcceptedKey();

    // The logic the window feeds (for inspection).
    const KeyGenerator& Generator() const { return generator_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ShowStatus(const QString& text);

    void Activate();
    void Deactivate();
    void txtNrCharChange();
    void lbxNamesClick();
    void btnStartClick();
    void gbxCursorMouseMove(int x, int y);
    void btnStopClick();
    void bitOkClick();
    void bitCancelClick();
    void ShowKeyReady();

    KeyGenerator generator_;
    int keyLength_ = KeyGenerator::DefaultLength;
    std::optional<SecretString> acceptedKey_;

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtNrChar = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblBitLength = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QListWidget* lbxNames = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* bitOk = nullptr;
    QPushButton* bitCancel = nullptr;
    QGroupBox* gbxCursor = nullptr;
    QLabel* lblXY = nullptr;
    QLabel* lblKey = nullptr;
    QLineEdit* txtKey = nullptr;
    QStatusBar* stbStatus = nullptr;
    QLabel* statusPanel = nullptr;
};
