#pragma once
// Where the main window was when the program was last quit, and how to put it
// back there. The stored top and left are those of the window's frame (title
// bar included). The X window system learns the frame only once the window is
// shown, so a position given before that lands on the client area instead;
// the frame's left and top widths seen at the last quit are kept beside the
// position, and the client area is placed that far inside it. Without them
// (a first start) the frame is moved into place once it is known.
#include <QPoint>

class QWidget;
class TSettingsStore;

namespace WindowPosition {

struct Restored
{
    QPoint frame;         // the stored position, or one on the primary screen
    bool frameKnown;      // the frame's widths were stored with it
};

// Places a window that is not shown yet so that its frame comes to the stored
// position, or, when that lies on no screen, to one on the primary screen.
Restored Restore(QWidget& window, const TSettingsStore& settings);

// Once the window is shown and framed: when its frame's widths were not known
// at Restore (a first start), moves the frame where Restore meant it to be.
void Settle(QWidget& window, const Restored& restored);

// Stores the frame position (mainTop, then mainLeft) and the frame's widths,
// and returns the frame position.
QPoint Save(const QWidget& window, const TSettingsStore& settings);

} // namespace WindowPosition
