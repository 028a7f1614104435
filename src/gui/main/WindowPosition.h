#pragma once
// Where the main window was when the program was last quit, and how to put it
// back there. The stored top and left are those of the window's frame (title
// bar included). The X window system learns the frame only once the window is
// shown, so a position given before that lands on the client area instead;
// the frame's left and top widths seen at the last quit are kept beside the
// position, and the client area is placed that far inside it. Without them
// (a first start) the frame is moved into place once it is known.
//
// A first start puts the frame 100 to the right of and 50 below the primary
// screen's top-left corner. A stored frame that is not wholly on one screen (a
// screen unplugged since, a smaller screen, a position from another desktop)
// is moved the least distance that makes it wholly visible on the screen that
// holds most of it, or on the primary screen when none holds any of it; a
// frame wholly on a screen comes back unchanged.
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;
class TSettingsStore;

namespace WindowPosition {

struct Restored
{
    QPoint frame;         // where the frame's top-left corner is meant to be
    bool frameKnown;      // the frame's widths were stored with it
};

// The frame moved the least distance that puts it wholly on one of the
// screens (their available areas): the one that holds most of it, or the
// primary one when none holds any. A frame larger than that screen keeps its
// top-left corner (and so its title bar) on it.
QRect WhollyVisible(const QRect& frame, const QList<QRect>& screens, const QRect& primary);

// Places a window that is not shown yet so that its frame comes to the stored
// position, moved onto a screen when it would not be wholly visible there.
Restored Restore(QWidget& window, const TSettingsStore& settings);

// Once the window is shown and framed, when the frame's widths were not known
// at Restore (a first start): puts the frame where Restore meant it to be,
// moved onto a screen when the frame the window manager drew would not be
// wholly on one.
void Settle(QWidget& window, const Restored& restored);

// Stores the frame position (mainTop, then mainLeft) and the frame's widths,
// and returns the frame position.
QPoint Save(const QWidget& window, const TSettingsStore& settings);

} // namespace WindowPosition
