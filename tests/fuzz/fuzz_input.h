#pragma once
// What every fuzz driver shares: the input as a file that lives only in memory (nothing is left on disk,
// even when a driver stops at a finding), message boxes that answer at once, and state kept for the run.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/basic/msgbox.h"

namespace kv::fuzz {

// A file in memory holding `size` bytes; Path() names it for the readers, which open files by name.
class MemoryFile {
  public:
    MemoryFile(const uint8_t* data, size_t size) : fd_(::memfd_create("kv-fuzz", MFD_CLOEXEC)) {
        if (fd_ < 0) std::abort();
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd_, data + done, size - done);
            if (n <= 0) std::abort();
            done += static_cast<size_t>(n);
        }
    }
    MemoryFile(const std::string& bytes)
        : MemoryFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) {}
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

  private:
    int fd_;
};

// Every question is answered Yes and every message OK, so that each path of a reader's caller is reached.
inline void QuietMessages() {
    static const bool installed = [] {
        SetMsgBoxHandler([](const std::string&, int style, const std::string&) {
            return (style & 7) == vbYesNo ? int(vbYes) : int(vbOK);
        });
        return true;
    }();
    (void)installed;
}

// A state object (the experiment record, an analysis state) that a driver keeps for the whole run instead of
// building one per input, as they are large. Fresh() puts it back to what it was when built, so that each
// input runs as it would alone.
template <class T>
class Kept {
  public:
    T& Fresh() {
        *state_ = *pristine_;
        return *state_;
    }
    T& Get() { return *state_; }

  private:
    std::unique_ptr<const T> pristine_ = std::make_unique<const T>();
    std::unique_ptr<T> state_ = std::make_unique<T>();
};

// The input as lines of cells: lines end at '\n', cells at '\t'.
inline std::vector<std::vector<std::string>> Cells(const uint8_t* data, size_t size) {
    std::vector<std::vector<std::string>> lines(1, std::vector<std::string>(1));
    for (size_t i = 0; i < size; ++i) {
        const char ch = static_cast<char>(data[i]);
        if (ch == '\n')
            lines.emplace_back(1);
        else if (ch == '\t')
            lines.back().emplace_back();
        else
            lines.back().back() += ch;
    }
    return lines;
}

}  // namespace kv::fuzz
