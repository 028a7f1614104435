#pragma once
// The "Permutations" dialog: degree of randomness (0 to 100 percent) and static or
// dynamic permutations, for texts and for files. Every showing reloads the four
// values from the settings store; only Save writes them.
#include <QDialog>

class QLineEdit;
class QRadioButton;
class QStatusBar;

class TfrmPerm : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPerm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void PercentageChange(QLineEdit* edit, int& shown);
    void StepPercentage(QLineEdit* edit, int step);
    void btnResetClick();
    void btnOkClick();
    void ShowStatus();

    QLineEdit* txtText_;
    QLineEdit* txtFile_;
    QRadioButton* rbtText1_;
    QRadioButton* rbtText2_;
    QRadioButton* rbtFile1_;
    QRadioButton* rbtFile2_;
    QStatusBar* stbStatus_;
    int textPercentage_ = 0;   // the percentages currently shown
    int filePercentage_ = 0;
};
