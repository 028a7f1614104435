#pragma once
// The main window's status line: bold text as wide as the fixed window, in two
// lines, so that the program's own notices (the welcome text, the result of a
// text command, the warning about an existing output, a batch's summary) are
// shown whole. A text that needs more lines is cut with an ellipsis, never in
// the middle of a letter, and the whole text is the line's tooltip.
#include <QLabel>
#include <QStringList>

class StatusLine : public QLabel
{
    Q_OBJECT
public:
    static constexpr int kLines = 2;

    explicit StatusLine(QWidget* parent = nullptr);

    // Shows a text; text() keeps it whole.
    void ShowText(const QString& text);
    // The lines shown within the present width: the text wrapped between words,
    // at most kLines of them. Together they hold the whole text when it fits.
    QStringList DisplayedLines() const;
    // The height that kLines lines of the line's font need.
    int HeightForLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
