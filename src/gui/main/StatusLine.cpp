/*
 * A bold label that draws its own text in at most kLines lines. ShowText keeps the whole text as
 * the label's text and its tooltip. DisplayedLines wraps that text at the present contents width,
 * and paintEvent draws those lines centred in the height. HeightForLines gives the height a holder
 * must reserve for kLines lines.
 */
#include "main/StatusLine.h"

#include <QPainter>
#include <QSizePolicy>
#include <QStyle>
#include <QTextLayout>

StatusLine::StatusLine(QWidget* parent)
    : QLabel(parent)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // A long notice must not widen the fixed window.
    setMinimumWidth(1);
    // With an ignored horizontal policy the text's width has no say in the label's width; the
    // layout gives it whatever the window has left.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Plain text, so characters in a notice that look like markup are shown as they are.
    setTextFormat(Qt::PlainText);
}

void StatusLine::ShowText(const QString& text)
{
    setText(text);
    setToolTip(text);
}

int StatusLine::HeightForLines() const
{
    // Six pixels are added to the lines' own spacing; a line spacing of 17 gives 2 * 17 + 6 = 40.
    return kLines * fontMetrics().lineSpacing() + 6;
}

QStringList StatusLine::DisplayedLines() const
{
    const QString whole = text();
    const int width = contentsRect().width();
    QStringList lines;
    QTextLayout layout(whole, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With kLines = 2, the first line is kept as laid out and the second takes everything from
        // its start to the end. ElideRight cuts that rest to the width with an ellipsis, so a text
        // of three or more lines ends in "…" on line two rather than being dropped.
        if (lines.size() == kLines - 1) {
            // The last line takes the rest, cut when it does not fit.
            lines << fontMetrics().elidedText(whole.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        lines << whole.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

void StatusLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const QStringList lines = DisplayedLines();
    const int spacing = fontMetrics().lineSpacing();
    // Centres the block vertically; in a 40-pixel area two lines of spacing 17 start (40 - 34) / 2
    // = 3 pixels below the top.
    int top = area.top() + (area.height() - int(lines.size()) * spacing) / 2;
    for (const QString& line : lines) {
        style()->drawItemText(&painter, QRect(area.left(), top, area.width(), spacing),
                              Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), line, foregroundRole());
        top += spacing;
    }
}
