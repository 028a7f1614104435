/*
 * Draws a label, a progress bar and a status text on one terminal line. Each redraw returns to the
 * line start and erases it, and the destructor clears the line if anything was drawn. Range and
 * position are turned into a whole percentage, and the line is redrawn only when that or the
 * status changes.
 */
#include "cli/TerminalProgress.h"

#include <algorithm>

namespace {
constexpr int kBarWidth = 30;
}

TerminalProgress::TerminalProgress(std::FILE* terminal, std::string label)
    : terminal_(terminal), label_(std::move(label))
{
}

TerminalProgress::~TerminalProgress()
{
    // When nothing was drawn the terminal is left untouched.
    if (!drawn_) return;
    std::fputs("\r\033[K", terminal_);
    std::fflush(terminal_);
}

void TerminalProgress::ShowStatus(const std::string& text)
{
    if (text == status_) return;
    status_ = text;
    Draw();
}

void TerminalProgress::SetProgressRange(int minimum, int maximum)
{
    minimum_ = minimum;
    // No redraw here; a changed range shows at the next position.
    maximum_ = maximum;
}

void TerminalProgress::SetProgressPosition(int position)
{
    const int span = std::max(1, maximum_ - minimum_);
    // The percentage is truncated: with range 0–1000, position 555 gives 55. span is at least 1,
    // so an empty or reversed range cannot divide by zero.
    const int percent = std::clamp((position - minimum_) * 100 / span, 0, 100);
    if (percent == percent_) return;
    percent_ = percent;
    Draw();
}

std::string ProgressBar(int percent)
{
    const int shown = std::clamp(percent, 0, 100);
    // 50% fills 15 of the 30 cells.
    const int filled = shown * kBarWidth / 100;
    // The bar, its brackets, a space, three digits, the percent sign and the terminating null fit
    // in 46 bytes.
    char text[kBarWidth + 16];
    std::snprintf(text, sizeof text, "[%s%s] %3d%%", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                  std::string(static_cast<std::size_t>(kBarWidth - filled), '.').c_str(), shown);
    return text;
}

void TerminalProgress::Draw()
{
    std::fprintf(terminal_, "\r\033[K%s %s %s", label_.c_str(), ProgressBar(percent_).c_str(), status_.c_str());
    std::fflush(terminal_);
    drawn_ = true;
}
