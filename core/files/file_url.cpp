// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_url.h"

#include <algorithm>
#include <cctype>

namespace {

bool sameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A "%" that starts no escape stays as it is, as browsers leave it.
std::string percentDecoded(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        bytes += text[i];
    }
    return bytes;
}

} // namespace

std::optional<FileUrl> parseFileUrl(std::string_view text)
{
    constexpr std::string_view scheme = "file:";
    if (text.size() < scheme.size() || !sameLetters(text.substr(0, scheme.size()), scheme))
        return std::nullopt;
    std::string_view rest = text.substr(scheme.size());
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::string_view host;
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const std::size_t slash = std::min(rest.find('/'), rest.size());
        host = rest.substr(0, slash);
        rest.remove_prefix(slash);
    }
    FileUrl url;
    url.local = host.empty() || sameLetters(host, "localhost");
    url.path = percentDecoded(rest);
#ifdef _WIN32
    // "/C:/Musique/a.mp3" is the path "C:/Musique/a.mp3".
    if (url.path.size() >= 3 && url.path[0] == '/' && std::isalpha(static_cast<unsigned char>(url.path[1])) &&
        url.path[2] == ':')
        url.path.erase(0, 1);
#endif
    // No file's name holds a NUL.
    if (url.path.find('\0') != std::string::npos)
        url.path.clear();
    return url;
}
