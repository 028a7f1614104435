#pragma once
// The "Diffusion" dialog: the diffusion level for texts and for files. Every
// showing reloads both levels from the settings store; only Save writes them.
#include <QDialog>

class QButtonGroup;
class QStatusBar;

class TfrmDepend : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDepend(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void btnDefaultClick();
    void btnOkClick();
    void ShowStatus();

    QButtonGroup* textLevels_;   // ids 0, 1, 2 = None, Some, Full
    QButtonGroup* fileLevels_;
    QStatusBar* stbStatus_;
};
