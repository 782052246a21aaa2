// SPDX-License-Identifier: GPL-3.0-or-later
// The least that a program run from a shell must do per file to write an
// ID3v1 tag or to read one and say whether the file has an ID3v2 tag: the
// floor that cli_bench times tagueur-cli against, as a process of its own so
// that both pay a process start.
//
// usage: tag_syscalls_floor write|read FILE...
//   write: open, fstat, read the last 128 bytes, write them back, close
//   read:  open, fstat, read the first 10 and the last 128 bytes, close
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr off_t kTagSize = 128;
constexpr off_t kId3v2HeaderSize = 10;

bool writeFloor(const char* path)
{
    char block[kTagSize];
    const int fd = ::open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool done = ::fstat(fd, &st) == 0 && st.st_size >= kTagSize &&
                      ::pread(fd, block, sizeof block, st.st_size - kTagSize) == kTagSize &&
                      ::pwrite(fd, block, sizeof block, st.st_size - kTagSize) == kTagSize;
    return ::close(fd) == 0 && done;
}

bool readFloor(const char* path)
{
    char header[kId3v2HeaderSize];
    char block[kTagSize];
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool done = ::fstat(fd, &st) == 0 && st.st_size >= kTagSize &&
                      ::pread(fd, header, sizeof header, 0) == kId3v2HeaderSize &&
                      ::pread(fd, block, sizeof block, st.st_size - kTagSize) == kTagSize;
    return ::close(fd) == 0 && done;
}

} // namespace

int main(int argc, char** argv)
{
    const bool write = argc > 1 && std::strcmp(argv[1], "write") == 0;
    if (argc < 2 || (!write && std::strcmp(argv[1], "read") != 0)) {
        std::fputs("usage: tag_syscalls_floor write|read FILE...\n", stderr);
        return 2;
    }
    bool allDone = true;
    for (int i = 2; i < argc; ++i)
        if (!(write ? writeFloor(argv[i]) : readFloor(argv[i]))) {
            std::fprintf(stderr, "%s: failed\n", argv[i]);
            allDone = false;
        }
    return allDone ? 0 : 1;
}
