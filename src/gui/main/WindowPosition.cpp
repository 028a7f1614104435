#include "main/WindowPosition.h"

#include "settings/TSettingsStore.h"
#include "settings/SettingsLayout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <climits>

namespace {

constexpr int kDefaultTop = SettingsLayout::mainTopDefault;
constexpr int kDefaultLeft = SettingsLayout::mainLeftDefault;
// Read in place of a position that was never stored.
constexpr int kNotStored = INT_MIN;
// A frame wider than this is no frame a window manager draws; such a value is
// not taken from the store.
constexpr int kWidestFrame = 200;

QList<QRect> AvailableScreens()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
    return areas;
}

QRect PrimaryArea()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry() : QRect();
}

QPoint PrimaryCorner()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry().topLeft() : QPoint();
}

long long Area(const QRect& rect)
{
    return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height();
}

// The least shift along one axis that puts [start, start + length) inside
// [low, high); when it cannot fit, its start goes to low.
int Shift(int start, int length, int low, int high)
{
    if (length >= high - low) return low - start;
    if (start < low) return low - start;
    if (start + length > high) return high - (start + length);
    return 0;
}

// The size of the window's frame before the window manager has drawn it: the
// client area with the frame's stored left and top widths around it (a frame's
// right and bottom edges are as wide as its left one).
QSize EstimatedFrameSize(const QWidget& window, int frameLeft, int frameTop)
{
    const QSize client = window.sizeHint().expandedTo(window.minimumSize());
    return client + QSize(2 * frameLeft, frameTop + frameLeft);
}

} // namespace

namespace WindowPosition {

QRect WhollyVisible(const QRect& frame, const QList<QRect>& screens, const QRect& primary)
{
    for (const QRect& screen : screens)
        if (screen.contains(frame)) return frame;
    QRect target = primary;
    long long most = 0;
    for (const QRect& screen : screens) {
        const long long held = Area(screen.intersected(frame));
        if (held > most) {
            most = held;
            target = screen;
        }
    }
    if (target.isEmpty()) return frame;
    return frame.translated(Shift(frame.left(), frame.width(), target.left(), target.left() + target.width()),
                            Shift(frame.top(), frame.height(), target.top(), target.top() + target.height()));
}

Restored Restore(QWidget& window, const TSettingsStore& settings)
{
    const int top = settings.ReadInteger(TSettingsStore::Position, SettingsLayout::mainTop, kNotStored);
    const int left = settings.ReadInteger(TSettingsStore::Position, SettingsLayout::mainLeft, kNotStored);
    // A first start: the default place, on the primary screen.
    const QPoint corner = PrimaryCorner();
    QPoint frame(left == kNotStored ? corner.x() + kDefaultLeft : left,
                 top == kNotStored ? corner.y() + kDefaultTop : top);

    const int frameLeft = settings.ReadInteger(TSettingsStore::Position, SettingsLayout::frameLeft, SettingsLayout::frameOffsetDefault);
    const int frameTop = settings.ReadInteger(TSettingsStore::Position, SettingsLayout::frameTop, SettingsLayout::frameOffsetDefault);
    // No frame at all is what a window not yet framed shows too: then the
    // frame is placed once it is known.
    const bool frameKnown = frameLeft >= 0 && frameLeft <= kWidestFrame && frameTop >= 0 && frameTop <= kWidestFrame &&
                            frameLeft + frameTop > 0;

    const QSize frameSize = EstimatedFrameSize(window, frameKnown ? frameLeft : 0, frameKnown ? frameTop : 0);
    frame = WhollyVisible(QRect(frame, frameSize), AvailableScreens(), PrimaryArea()).topLeft();

    if (frameKnown)
        window.setGeometry(QRect(frame + QPoint(frameLeft, frameTop), window.size()));
    else
        window.move(frame);
    return {frame, frameKnown};
}

void Settle(QWidget& window, const Restored& restored)
{
    // With the frame's widths known, Restore has placed the client area where
    // the frame comes to the right place, and the window manager keeps it
    // there; moving it again now would rely on a geometry that is not always
    // up to date when the window is first activated.
    if (restored.frameKnown || !window.windowHandle()) return;
    const QRect drawn = window.frameGeometry();
    const QRect meant = WhollyVisible(QRect(restored.frame, drawn.size()), AvailableScreens(), PrimaryArea());
    if (meant.topLeft() != drawn.topLeft()) window.move(meant.topLeft());
}

QPoint Save(const QWidget& window, const TSettingsStore& settings)
{
    // The window system's own idea of the frame, asked afresh.
    const QWindow* handle = window.windowHandle();
    const QPoint frame = handle ? handle->framePosition() : window.pos();
    const QPoint client = handle ? handle->geometry().topLeft() : window.geometry().topLeft();
    settings.WriteInteger(TSettingsStore::Position, SettingsLayout::mainTop, frame.y());
    settings.WriteInteger(TSettingsStore::Position, SettingsLayout::mainLeft, frame.x());
    settings.WriteInteger(TSettingsStore::Position, SettingsLayout::frameLeft, client.x() - frame.x());
    settings.WriteInteger(TSettingsStore::Position, SettingsLayout::frameTop, client.y() - frame.y());
    return frame;
}

} // namespace WindowPosition
