#include "engine/files/FileReadWindow.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"
#include "engine/SystemErrorText.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// How many windows are read ahead of the one the pass is in: enough that the
// pass does not wait when the thread is slow to get a processor on a busy
// machine, few enough to keep memory small.
constexpr std::int64_t kWindowsAhead = 4;

} // namespace

FileReadWindow::FileReadWindow(int descriptor, std::int64_t size, std::size_t capacity, std::string shownName,
                               FileOperations& files)
    : descriptor_(descriptor),
      size_(size),
      capacity_(static_cast<std::int64_t>(capacity)),
      shownName_(std::move(shownName)),
      files_(files),
      windowCount_((size + capacity_ - 1) / capacity_),
      windows_(static_cast<std::size_t>(std::clamp<std::int64_t>(windowCount_, 1, kWindowsAhead + 2)))
{
    for (Window& window : windows_) window.bytes.reset(new std::uint8_t[capacity]);
}

void FileReadWindow::Read(std::int64_t offset, std::uint8_t* block, int length)
{
    if (length > capacity_) throw std::logic_error("A block is larger than the read window");
    const std::int64_t end = offset + length;
    if (offset < 0 || end > size_) throw std::logic_error("A block lies outside the file");
    if (length <= 0) return;
    // A pass that starts with the file's last block goes backwards.
    if (!oriented_) {
        backwards_ = offset > 0 && end == size_;
        oriented_ = true;
    }

    // The windows the block lies in, the first and the last the pass meets.
    const std::int64_t first = IndexOf(backwards_ ? end - 1 : offset);
    const std::int64_t last = IndexOf(backwards_ ? offset : end - 1);
    // Copied from the block's start on; a window cut short ends it there.
    std::int64_t copied = 0;
    const Window* cutShort = nullptr;
    const std::int64_t step = backwards_ ? -1 : 1;
    for (std::int64_t index = backwards_ ? last : first;; index += step) {
        const Window& window = Load(index);
        const std::int64_t start = StartOf(index);
        const std::int64_t from = std::max(offset, start);
        const std::int64_t to = std::min(end, EndOf(index));
        const std::int64_t held = std::clamp<std::int64_t>(start + window.filled - from, 0, to - from);
        std::memcpy(block + (from - offset), window.bytes.get() + (from - start), static_cast<std::size_t>(held));
        copied += held;
        if (held < to - from) {
            cutShort = &window;
            break;
        }
        if (index == (backwards_ ? first : last)) break;
    }
    if (cutShort)
        throw Viginere_Errors(EngineMessages::ShortRead(
            copied, length, shownName_,
            cutShort->error != 0 ? CoreMessage(SystemErrorText(cutShort->error)) : EngineMessages::FileEndedEarly()));

    Window& current = SlotOf(last);
    if (current.used && current.whole) ReadAhead(last);
    current.used = true;
}

std::int64_t FileReadWindow::IndexOf(std::int64_t offset) const
{
    return backwards_ ? (size_ - 1 - offset) / capacity_ : offset / capacity_;
}

std::int64_t FileReadWindow::StartOf(std::int64_t index) const
{
    return backwards_ ? std::max<std::int64_t>(0, size_ - (index + 1) * capacity_) : index * capacity_;
}

std::int64_t FileReadWindow::EndOf(std::int64_t index) const
{
    return backwards_ ? size_ - index * capacity_ : std::min(size_, (index + 1) * capacity_);
}

FileReadWindow::Window& FileReadWindow::Load(std::int64_t index)
{
    Window& window = SlotOf(index);
    if (index >= aheadBegin_ && index < aheadEnd_) {
        // The thread reads the windows in order: this one is read once no
        // more than the ones after it are left.
        thread_.WaitUntilAtMost(static_cast<std::size_t>(aheadEnd_ - 1 - index));
        aheadBegin_ = index + 1;
        return window;
    }
    if (window.index == index) return window;
    // Not read ahead (the pass went elsewhere): read here, once the thread is
    // done, so that the file is read by one thread at a time.
    if (aheadBegin_ < aheadEnd_) {
        thread_.WaitUntilIdle();
        aheadBegin_ = aheadEnd_;
    }
    window.index = index;
    Fill(window, index);
    return window;
}

void FileReadWindow::Fill(Window& window, std::int64_t index)
{
    const std::int64_t start = StartOf(index);
    const auto wanted = static_cast<std::size_t>(EndOf(index) - start);
    const FileTransfer read = files_.ReadAt(descriptor_, window.bytes.get(), wanted, start);
    window.filled = static_cast<std::int64_t>(read.bytes);
    window.whole = read.bytes == wanted;
    window.error = read.error;
    window.used = false;
}

// Once the pass has taken a second block from a window, the windows after it
// are read while it computes: ahead of its need, yet never before the pass
// has finished a block of the window before them. A window's slot is taken
// only once the pass has left the window that was in it.
void FileReadWindow::ReadAhead(std::int64_t current)
{
    if (aheadBegin_ == aheadEnd_) aheadBegin_ = aheadEnd_ = current + 1;
    const auto slots = static_cast<std::int64_t>(windows_.size());
    const std::int64_t until = std::min({windowCount_, current + 1 + kWindowsAhead, current + slots});
    while (aheadEnd_ > current && aheadEnd_ < until) {
        Window& window = SlotOf(aheadEnd_);
        if (window.index == aheadEnd_) break;   // read already: the pass went elsewhere before
        window.index = aheadEnd_;
        const std::int64_t index = aheadEnd_++;
        thread_.Post([this, &window, index] { Fill(window, index); });
    }
}
