#pragma once
// The start-up password prompt: asks once for the password that protects the
// stored nickname/key pairs and hands it to the key store. It cannot check it;
// a wrong one only decrypts the pairs into nonsense.
#include <QDialog>

class KeyStore;
class QLineEdit;
class QPushButton;

class TfrmPassword : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPassword(KeyStore& keyStore, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void btnPasswordClick();

    KeyStore& keyStore_;
    QLineEdit* edtPassword = nullptr;
    QPushButton* btnPassword = nullptr;
};
