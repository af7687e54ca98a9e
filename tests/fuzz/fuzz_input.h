#pragma once
// What every fuzz driver shares: the input as a file that lives only in memory (nothing is left on disk,
// even when a driver stops at a finding), and message boxes that answer at once.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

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

}  // namespace kv::fuzz
