// Where a frame goes when it would not be wholly visible: the least move onto
// the screen that holds most of it, or onto the primary screen.
#include "main/WindowPosition.h"

#include <gtest/gtest.h>

namespace {

std::string Text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

} // namespace

TEST(WindowPosition, AFrameNotWhollyOnOneScreenMovesTheLeastDistanceOntoTheOneHoldingMostOfIt)
{
    const QSize frame(661, 505);
    const QRect single(0, 0, 1280, 1024);
    // Two screens side by side, the primary on the left; the right one has a
    // panel along its top.
    const QRect left(0, 0, 1280, 1024);
    const QRect right(1280, 30, 1920, 1050);
    struct Case
    {
        const char* what;
        QList<QRect> screens;
        QPoint stored;
        QPoint placed;
    };
    const Case cases[] = {
        {"wholly on the screen", {single}, {300, 200}, {300, 200}},
        {"touching the far corner", {single}, {619, 519}, {619, 519}},
        {"mostly off the bottom-right corner", {single}, {1215, 994}, {619, 519}},
        {"off the right edge only", {single}, {1000, 100}, {619, 100}},
        {"off the top and the left", {single}, {-20, -5}, {0, 0}},
        {"on no screen, far away", {single}, {5000, 5000}, {619, 519}},
        {"on no screen, above and left", {single}, {-3000, -2000}, {0, 0}},
        {"across both, mostly on the right one", {left, right}, {1000, 100}, {1280, 100}},
        {"across both, mostly on the left one", {left, right}, {800, 100}, {619, 100}},
        {"under the right one's panel", {left, right}, {2000, 10}, {2000, 30}},
        {"wholly on the right one", {left, right}, {2500, 500}, {2500, 500}},
        {"on neither: the primary one", {left, right}, {1500, 3000}, {619, 519}},
    };
    for (const Case& c : cases) {
        const QRect placed = WindowPosition::WhollyVisible(QRect(c.stored, frame), c.screens, c.screens.front());
        EXPECT_EQ(Text(placed), Text(QRect(c.placed, frame))) << c.what;
    }

    // A frame larger than its screen keeps its title bar on it.
    const QRect small(0, 0, 640, 480);
    EXPECT_EQ(Text(WindowPosition::WhollyVisible(QRect(QPoint(100, 50), frame), {small}, small)),
              Text(QRect(QPoint(0, 0), frame)));
}
