/*
 * Constructs a dialog that adds nothing to QDialog; a given parent owns and deletes it.
 */
#include "options/TfrmDepend.h"

TfrmDepend::TfrmDepend(QWidget* parent) : QDialog(parent)
{
}
