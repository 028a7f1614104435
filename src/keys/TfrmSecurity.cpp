/*
 * Constructs the keys dialog around references, not copies, to the key store and key generator it
 * is given.
 */
#include "keys/TfrmSecurity.h"

// The references are stored as they are, so the store and the generator must outlive the dialog.
TfrmSecurity::TfrmSecurity(KeyStore& keyStore, TfrmKeyGen& keyGenerator, QWidget* parent)
    : QDialog(parent), keyStore_(keyStore), keyGenerator_(keyGenerator)
{
    setObjectName("frmSecurity");
    setWindowTitle("Nicknames, keys & password");
}

TfrmSecurity::~TfrmSecurity() = default;
