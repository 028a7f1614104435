#pragma once
// A secret on its way to the clipboard: a decrypted text leaving the plain-text
// pane, or a key leaving a key field. It is marked with the hint by which
// clipboard and password managers know a secret and keep it out of their
// histories, and the program takes it off the clipboard again when it quits,
// if the clipboard still holds it. A text cut from the plain-text pane is the
// exception: once cut, the clipboard holds the user's only copy, so it stays.
#include <QMimeData>
#include <QString>

class SecretTextMimeData : public QMimeData
{
    Q_OBJECT
public:
    // The format and value that password managers use for their own secrets.
    static constexpr const char* HintFormat = "x-kde-passwordManagerHint";
    static constexpr const char* HintSecret = "secret";

    enum class AtQuit { TakenOff, Kept };

    explicit SecretTextMimeData(const QString& text, AtQuit atQuit = AtQuit::TakenOff);

    bool KeptAtQuit() const { return atQuit_ == AtQuit::Kept; }

    // Puts text on the clipboard as a secret that is taken off at quit.
    static void Copy(const QString& text);

    // Empties the clipboard (and the selection) where it still holds a secret
    // this program put there, unless it is one to keep; anything else, a
    // ciphertext copied since or another program's text, stays. Runs by itself
    // when the program quits, once any secret has been made.
    static void TakeOffClipboard();

private:
    AtQuit atQuit_;
};
