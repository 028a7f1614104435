#pragma once
// The pane of plain text, memOrig, which holds decrypted texts: whatever leaves
// it by Copy, Cut, the keyboard, its context menu or a drag is marked as a
// secret, and the clipboard is emptied of it when the program quits. The pane
// of encrypted text is a plain QPlainTextEdit: a ciphertext is copied as it is.
#include <QPlainTextEdit>

class PlainTextPane : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit PlainTextPane(QWidget* parent = nullptr);

protected:
    QMimeData* createMimeDataFromSelection() const override;
};
