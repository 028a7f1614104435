/*
 * Declares a Qt dialog whose only member is its constructor.
 */
#pragma once
#include <QDialog>

class TfrmAscii : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAscii(QWidget* parent = nullptr);
};
