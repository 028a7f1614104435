/*
 * Constructs the dialog under the given parent and adds nothing more.
 */
#include "charsets/TfrmAscii.h"

TfrmAscii::TfrmAscii(QWidget* parent) : QDialog(parent)
{
}
