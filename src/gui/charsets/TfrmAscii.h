#pragma once
// The "Character Sets" dialog: shows the sets of the text or the file family,
// the bytes that are not encrypted on the left and the encrypted bytes on the
// right, and lets the user move bytes, store, add, delete and choose sets. The
// default set (entry 0) can be shown and chosen but never changed. Every showing
// reloads the names and the shown set from the settings store.
#include "charsets/TCharacterSet.h"

#include <QDialog>

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTreeWidget;

class TfrmAscii : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAscii(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class BusyState;

    void FormActivate();
    void FamilyClick(TSetFamily family);
    void LoadNamesList();
    void ShowMarkedSet();
    void FillLists(const TCharacterSet& membership);
    void ListClick(bool inSelected);
    void MoveMarkedRows(bool toSelected);
    void btnUpdateClick();
    void btnSaveClick();
    void btnNewClick();
    void btnDeleteClick();

    int MarkedSet() const;
    bool ShownSetIsFixed() const;
    bool RefusedForShownSet();
    TCharacterSet ShownMembership() const;
    void ShowStatus(const QString& text);

    TSetFamily family_ = sfText;
    // The marked set's stored text could not be converted: the lists show the
    // family's built-in default instead, and the set cannot be updated.
    bool shownSetDamaged_ = false;
    QString damagedSetMessage_;

    QGroupBox* fraDeselect_;
    QGroupBox* fraSelect_;
    QTreeWidget* lvwDeselected_;
    QTreeWidget* lvwSelected_;
    QRadioButton* rbnText_;
    QRadioButton* rbnFile_;
    QPushButton* btnSelect_;
    QPushButton* btnDeselect_;
    QListWidget* lbxNames_;
    QPushButton* btnNew_;
    QPushButton* btnDelete_;
    QPushButton* btnUpdate_;
    QPushButton* btnSave_;
    QPushButton* btnCancel_;
    QStatusBar* stbStatus_;
};
