#pragma once
// The pane of plain text, memOrig, which holds decrypted texts: whatever leaves
// it by Copy, Cut, the keyboard, its context menu or a drag is marked as a
// secret. A copied text is taken off the clipboard when the program quits; a
// cut one stays there, since the clipboard then holds the only copy. The pane
// of encrypted text is a plain QPlainTextEdit: a ciphertext is copied as it is.
#include <QPlainTextEdit>

class PlainTextPane : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit PlainTextPane(QWidget* parent = nullptr);

    // Cut, with the text kept on the clipboard at quit. The window's Cut, the
    // keyboard's and the context menu's all come here.
    void CutToKeep();

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool cutting_ = false;
};
