#pragma once
// A line that holds a key (the Keys dialog's key, the key generator's): what
// Copy and Cut take from it (by the keyboard or the context menu) reaches the
// clipboard marked as a secret and is taken off again when the program quits,
// as a decrypted text is; and the line leaves nothing on the X11 selection,
// so that no middle click anywhere pastes the key.
//
// The line puts its text on the clipboard by itself; the guard watches the
// clipboard and, the moment it holds the line's selected text as a plain
// text, puts it back marked as a secret (or, on the selection, takes it off).
#include <QClipboard>
#include <QObject>

class QLineEdit;

class SecretKeyField : public QObject
{
    Q_OBJECT
public:
    // Guards field for as long as it lives.
    static void Guard(QLineEdit* field);

private:
    explicit SecretKeyField(QLineEdit* field);
    void ClipboardChanged(QClipboard::Mode mode);

    QLineEdit* field_;
};
