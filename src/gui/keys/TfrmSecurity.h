#pragma once
// The keys dialog: lists the nicknames, shows and edits nickname/key pairs,
// takes keys from the key generator, shows the key's statistics and sets or
// removes the password that protects the stored pairs. All the work on the
// pairs is the key store's; the dialog keeps the browse and edit modes.
#include "settings/TSettingsStore.h"

#include <QDialog>
#include <QString>
#include <string>

class KeyStore;
class TfrmKeyGen;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;

class TfrmSecurity : public QDialog
{
    Q_OBJECT
public:
    TfrmSecurity(KeyStore& keyStore, TfrmKeyGen& keyGenerator, QWidget* parent = nullptr);
    ~TfrmSecurity() override;

    // Escape and the title bar close the dialog as Close does; unsaved edits
    // are dropped either way.
    void reject() override { accept(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ShowStatus(const QString& text);
    void RefreshList();
    void SetEditMode(bool on);
    void FillInfoList();
    // Sets the check box to the given state without running cbxPasswordClick.
    void SetPasswordBox(bool checked);
    // Selects row in lstKeys without running lstKeysClick.
    void SelectRow(int row);

    void OnActivate();
    void lstKeysClick();
    void btnNewClick();
    void btnModifyClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnKeyGenClick();
    void txtRealKeyChange();
    void cbxPasswordClick();
    void SetPassword();
    void RemovePassword();
    // Whether the store takes a key of this many bytes. Probes with filler of
    // the same length: the key itself never goes into the scratch value.
    bool KeyLengthFits(std::size_t length);

    KeyStore& keyStore_;
    TfrmKeyGen& keyGenerator_;
    TSettingsStore settings_;

    int selectedIndex = -1;
    int storedKeyIndex = 0;
    bool creatingNew = false;
    bool quietSelection = false;
    bool settingCheckBox = false;
    // The last text of txtRealKey that could be taken as a key; a text holding
    // a character without a byte is replaced by it.
    QString acceptedKeyText_;
    // The longest key length the store was seen to take since the dialog was
    // shown (the empty key is taken to fit).
    std::size_t knownToFit_ = 0;

    QLabel* lblKeys = nullptr;
    QListWidget* lstKeys = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnModify = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnSave = nullptr;
    QLabel* lblNickname = nullptr;
    QLineEdit* txtNickname = nullptr;
    QPushButton* btnKeyGen = nullptr;
    QLabel* lblRealKey = nullptr;
    QLineEdit* txtRealKey = nullptr;
    QGroupBox* gbxInfo = nullptr;
    QListWidget* lstInfo = nullptr;
    QGroupBox* gbxStat = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblCharLen = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblBitLength = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblKeyCombs = nullptr;
    QCheckBox* cbxPassword = nullptr;
    QPushButton* btnOK = nullptr;
    QStatusBar* stbStatus = nullptr;
    QLabel* statusPanel = nullptr;
};
