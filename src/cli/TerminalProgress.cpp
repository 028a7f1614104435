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
    maximum_ = maximum;
}

void TerminalProgress::SetProgressPosition(int position)
{
    const int span = std::max(1, maximum_ - minimum_);
    const int percent = std::clamp((position - minimum_) * 100 / span, 0, 100);
    if (percent == percent_) return;
    percent_ = percent;
    Draw();
}

std::string ProgressBar(int percent)
{
    const int filled = std::clamp(percent, 0, 100) * kBarWidth / 100;
    char shownPercent[8];
    std::snprintf(shownPercent, sizeof shownPercent, "%3d%%", std::clamp(percent, 0, 100));
    return "[" + std::string(static_cast<std::size_t>(filled), '#')
        + std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] " + shownPercent;
}

void TerminalProgress::Draw()
{
    std::fprintf(terminal_, "\r\033[K%s %s %s", label_.c_str(), ProgressBar(percent_).c_str(), status_.c_str());
    std::fflush(terminal_);
    drawn_ = true;
}
