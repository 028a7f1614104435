/*
 * Declares a dialog that adds only a parented constructor to QDialog.
 */
#pragma once
#include <QDialog>

class TfrmDepend : public QDialog
{
    Q_OBJECT
public:
    /* Explicit, so a bare widget pointer never converts to this dialog. */
    explicit TfrmDepend(QWidget* parent = nullptr);
};
