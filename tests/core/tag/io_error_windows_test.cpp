// SPDX-License-Identifier: GPL-3.0-or-later
// A file that another program holds open: the code the window explains.
#include "tag_io_fixture.h"

#include <windows.h>

namespace {

// Another program's handle on the file, with the sharing it allows.
class HeldFile {
public:
    HeldFile(const std::string& path, DWORD sharing)
        : handle_(::CreateFileW(pathOf(path).c_str(), GENERIC_READ | GENERIC_WRITE, sharing, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldFile()
    {
        if (isOpen())
            ::CloseHandle(handle_);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST_F(TagIo, FileOpenInAnotherProgramIsRefusedAsSuch)
{
    writeFile(mp3, kAudio + tagBytes("Song"));
    HeldFile held(mp3, 0);
    ASSERT_TRUE(held.isOpen());
    EXPECT_EQ(errorCodeOf([&] { readTag(mp3); }), io_code::SharingViolation);
    EXPECT_EQ(errorCodeOf([&] { writeTag(mp3, textsWith("x")); }), io_code::SharingViolation);
}

} // namespace
