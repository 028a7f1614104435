/*
 * Constructs the key generator dialog, setting only its object name and title.
 */
#include "keys/TfrmKeyGen.h"

TfrmKeyGen::TfrmKeyGen(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmKeyGen");
    setWindowTitle("Key Generator");
}

TfrmKeyGen::~TfrmKeyGen() = default;
