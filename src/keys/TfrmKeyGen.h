#pragma once
// The key generator window: makes a key of a chosen length from a chosen text
// set, out of the clock, operating-system randomness and the user's mouse
// movements over a frame. On OK the key is left in "TempKey" under "Keys".
#include <QDialog>

class TfrmKeyGen : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmKeyGen(QWidget* parent = nullptr);
    ~TfrmKeyGen() override;
};
