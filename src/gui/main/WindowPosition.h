#pragma once
// Where the main window was when the program was last quit, and how to put it
// back there. The stored top and left are those of the window's frame (title
// bar included). The X window system learns the frame only once the window is
// shown, so a position given before that lands on the client area instead;
// the frame's left and top widths seen at the last quit are kept beside the
// position, and the client area is placed that far inside it. Without them
// (a first start) the position is left to Qt as a frame position.
#include <QPoint>

class QWidget;
class TSettingsStore;

namespace WindowPosition {

// Places a window that is not shown yet and returns the frame position it was
// given: the stored one, or, when that lies on no screen, one on the primary
// screen.
QPoint Restore(QWidget& window, const TSettingsStore& settings);

// Stores the frame position (mainTop, then mainLeft) and the frame's widths,
// and returns the frame position.
QPoint Save(const QWidget& window, const TSettingsStore& settings);

} // namespace WindowPosition
