/*
 * Constructs a dialog that adds nothing to QDialog; a given parent owns and deletes it.
 */
#include "options/TfrmPerm.h"

TfrmPerm::TfrmPerm(QWidget* parent) : QDialog(parent)
{
}
