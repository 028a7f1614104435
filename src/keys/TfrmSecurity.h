#pragma once
// The keys dialog: lists the nicknames, shows and edits nickname/key pairs,
// takes keys from the key generator, shows the key's statistics and sets or
// removes the password that protects the stored pairs.
#include <QDialog>

class KeyStore;
class TfrmKeyGen;

class TfrmSecurity : public QDialog
{
    Q_OBJECT
public:
    TfrmSecurity(KeyStore& keyStore, TfrmKeyGen& keyGenerator, QWidget* parent = nullptr);
    ~TfrmSecurity() override;

private:
    KeyStore& keyStore_;
    TfrmKeyGen& keyGenerator_;
};
