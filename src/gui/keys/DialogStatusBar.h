#pragma once
// The one-panel status bar of the key windows: a bold panel that wraps a long
// hint onto a second line instead of cutting it off in the fixed-size window.
// Used by the key windows only.
#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

// Creates the status bar "stbStatus" with its panel "stbStatusPanel".
inline QStatusBar* MakeDialogStatusBar(QWidget* parent, QLabel*& panel)
{
    auto* bar = new QStatusBar(parent);
    bar->setObjectName("stbStatus");
    bar->setSizeGripEnabled(false);
    panel = new QLabel(bar);
    panel->setObjectName("stbStatusPanel");
    QFont bold = panel->font();
    bold.setBold(true);
    panel->setFont(bold);
    panel->setWordWrap(true);
    panel->setContentsMargins(4, 0, 4, 0);
    panel->setMinimumWidth(50);
    panel->setMinimumHeight(2 * QFontMetrics(bold).lineSpacing() + 2);
    // The panel takes the window's width; its text never widens the window.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(panel, 1);
    return bar;
}
