/*
 * Declares a dialog that adds only a parented constructor to QDialog.
 */
#pragma once
#include <QDialog>

class TfrmPerm : public QDialog
{
    Q_OBJECT
public:
    /* Explicit, so a bare widget pointer never converts to this dialog. */
    explicit TfrmPerm(QWidget* parent = nullptr);
};
