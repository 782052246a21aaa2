// SPDX-License-Identifier: GPL-3.0-or-later
// The editing session driven by any sequence of user actions on one real
// file: no fault, and the flow's promises hold after every step.
#include "editing_session.h"
#include "int_conversion.h"
#include "io_error.h"
#include "single_line.h"
#include "tag_record.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ == size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[pos_++]; }
    std::string bytes(std::size_t count)
    {
        count = std::min(count, size_ - pos_);
        std::string s(reinterpret_cast<const char*>(data_ + pos_), count);
        pos_ += count;
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

const std::string& filePath()
{
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir ? dir : "/tmp") + "/tagueur-session-fuzz-" + std::to_string(::getpid()) + ".mp3";
    }();
    return path;
}

std::string readAll()
{
    std::ifstream in(filePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void check(bool promise)
{
    if (!promise)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    bool answer = false;
    EditingSession session([&] { return answer; });
    for (int step = 0; step < 32 && !in.empty(); ++step) {
        const bool wasModified = session.isModified();
        switch (in.byte() % 5) {
        case 0: {
            const auto field = kAllTagFields[in.byte() % kAllTagFields.size()];
            const std::string before = session.text(field);
            const std::string text = in.bytes(in.byte() % 40);
            try {
                session.edit(field, text);
                check(session.text(field) == firstLine(text));
                check(session.isModified() == (wasModified || firstLine(text) != before));
            } catch (const ConvertError&) {
                // Refused whole.
                check(field == TagField::Genre && session.isModified() == wasModified && session.text(field) == before);
            }
            break;
        }
        case 1: {
            std::ofstream(filePath(), std::ios::binary | std::ios::trunc) << in.bytes(in.byte() + in.byte());
            answer = in.byte() & 1;
            try {
                session.open([] { return std::optional<std::string>(filePath()); });
                check(session.canWrite() && !session.isModified());
            } catch (const IoError&) {
                // The read failed, or the write that the question asked for.
                check(session.filePath() == filePath() && (!session.isModified() || (wasModified && answer)));
            }
            break;
        }
        case 2: {
            if (!session.canWrite())
                break;
            const std::string before = readAll();
            try {
                session.write();
                const std::string after = readAll();
                check(after.size() == before.size() || after.size() == before.size() + 128);
                TagRecord written;
                std::memcpy(&written, after.data() + after.size() - 128, 128);
                check(readTagTexts(written) == readTagTexts(buildTag(session.texts())));
                check(!session.isModified());
            } catch (const IoError&) {
                check(readAll() == before);
            }
            break;
        }
        case 3:
            session.titleFromFileName();
            check(session.text(TagField::Title).size() <= 30);
            break;
        case 4:
            answer = in.byte() & 1;
            try {
                session.close();
                check(!(answer && wasModified && session.canWrite()) || !session.isModified());
            } catch (const std::exception&) {
                check(session.isModified());
            }
            break;
        }
    }
    ::unlink(filePath().c_str());
    return 0;
}
