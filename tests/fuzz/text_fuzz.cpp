// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through the text conversions, in a page the first byte picks:
// the page's bytes come back byte for byte, UTF-8 decoding never leaves a
// lone surrogate, and any UTF-16 text turned into the page is then stable.
#include "code_page.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool hasLoneSurrogate(const std::u16string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool high = text[i] >= 0xD800 && text[i] < 0xDC00;
        const bool low = text[i] >= 0xDC00 && text[i] < 0xE000;
        if (low)
            return true;
        if (high) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] >= 0xE000)
                return true;
            ++i;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const CodePage page(kSupportedCodePages[data[0] % kSupportedCodePages.size()]);
    ++data;
    --size;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (page.fromUtf16(page.toUtf16(bytes)) != bytes)
        std::abort();

    const std::u16string decoded = utf8ToUtf16(bytes);
    if (decoded.size() > size || hasLoneSurrogate(decoded))
        std::abort();

    std::u16string wide(size / 2, u'\0');
    for (std::size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    const std::string narrow = page.fromUtf16(wide);
    if (narrow.size() > wide.size() || page.fromUtf16(page.toUtf16(narrow)) != narrow)
        std::abort();
    return 0;
}
