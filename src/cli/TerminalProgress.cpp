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

void TerminalProgress::Draw()
{
    const int filled = percent_ * kBarWidth / 100;
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#')
        + std::string(static_cast<std::size_t>(kBarWidth - filled), '.');
    std::fprintf(terminal_, "\r\033[K%s [%s] %3d%% %s", label_.c_str(), bar.c_str(), percent_, status_.c_str());
    std::fflush(terminal_);
    drawn_ = true;
}
