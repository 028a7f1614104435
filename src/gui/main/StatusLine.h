#pragma once
// The main window's status line: one bold line as wide as the fixed window. A
// text longer than the line is shown cut with an ellipsis, never clipped in the
// middle of a letter, and the whole text is the line's tooltip, so every notice
// stays readable.
#include <QLabel>

class StatusLine : public QLabel
{
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Shows a text; text() keeps it whole.
    void ShowText(const QString& text);
    // What the line shows within its present width.
    QString DisplayedText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
