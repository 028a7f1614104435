#pragma once
// What the plain-text pane gives the clipboard, the selection and drags: its
// text, marked with the hint by which clipboard and password managers know a
// secret and keep it out of their histories. When the program quits it takes
// such a text off the clipboard again, if the clipboard still holds it.
#include <QMimeData>
#include <QString>

class DecryptedTextMimeData : public QMimeData
{
    Q_OBJECT
public:
    // The format and value that password managers use for their own secrets.
    static constexpr const char* HintFormat = "x-kde-passwordManagerHint";
    static constexpr const char* HintSecret = "secret";

    explicit DecryptedTextMimeData(const QString& text);

    // Empties the clipboard (and the selection) where it still holds decrypted
    // text this program put there; anything else, a ciphertext copied since or
    // another program's text, stays.
    static void TakeOffClipboard();
};
