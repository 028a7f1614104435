#include "main/WindowPosition.h"

#include "settings/TSettingsStore.h"
#include "settings/SettingsLayout.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kDefaultTop = SettingsLayout::mainTopDefault;
constexpr int kDefaultLeft = SettingsLayout::mainLeftDefault;
// A frame wider than this is no frame a window manager draws; such a value is
// not taken from the store.
constexpr int kWidestFrame = 200;

} // namespace

namespace WindowPosition {

Restored Restore(QWidget& window, const TSettingsStore& settings)
{
    const int top = settings.ReadInteger(TSettingsStore::Position, SettingsLayout::mainTop, kDefaultTop);
    const int left = settings.ReadInteger(TSettingsStore::Position, SettingsLayout::mainLeft, kDefaultLeft);
    QPoint frame(left, top);
    // A screen unplugged since, or a position from another desktop, would hide the window.
    if (!QGuiApplication::screenAt(frame)) {
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            frame = primary->availableGeometry().topLeft() + QPoint(kDefaultLeft, kDefaultTop);
    }

    const int frameLeft = settings.ReadInteger(TSettingsStore::Position, SettingsLayout::frameLeft, SettingsLayout::frameOffsetDefault);
    const int frameTop = settings.ReadInteger(TSettingsStore::Position, SettingsLayout::frameTop, SettingsLayout::frameOffsetDefault);
    const bool frameKnown = frameLeft >= 0 && frameLeft <= kWidestFrame && frameTop >= 0 && frameTop <= kWidestFrame;
    if (frameKnown)
        window.setGeometry(QRect(frame + QPoint(frameLeft, frameTop), window.size()));
    else
        window.move(frame);
    return {frame, frameKnown};
}

void Settle(QWidget& window, const Restored& restored)
{
    const QWindow* handle = window.windowHandle();
    if (restored.frameKnown || !handle) return;
    const QMargins frame = handle->frameMargins();
    const QPoint inside(frame.left(), frame.top());
    const QPoint client = window.geometry().topLeft();
    if (client - inside != restored.frame) window.setGeometry(QRect(restored.frame + inside, window.size()));
}

QPoint Save(const QWidget& window, const TSettingsStore& settings)
{
    const QPoint frame = window.pos();
    const QPoint client = window.geometry().topLeft();
    settings.WriteInteger(TSettingsStore::Position, SettingsLayout::mainTop, frame.y());
    settings.WriteInteger(TSettingsStore::Position, SettingsLayout::mainLeft, frame.x());
    settings.WriteInteger(TSettingsStore::Position, SettingsLayout::frameLeft, client.x() - frame.x());
    settings.WriteInteger(TSettingsStore::Position, SettingsLayout::frameTop, client.y() - frame.y());
    return frame;
}

} // namespace WindowPosition
