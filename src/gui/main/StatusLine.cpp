#include "main/StatusLine.h"

#include <QPainter>
#include <QSizePolicy>
#include <QStyle>

StatusLine::StatusLine(QWidget* parent)
    : QLabel(parent)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // A long notice must not widen the fixed window.
    setMinimumWidth(1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
}

void StatusLine::ShowText(const QString& text)
{
    setText(text);
    setToolTip(text);
}

QString StatusLine::DisplayedText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void StatusLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), DisplayedText(),
                          foregroundRole());
}
