/*
 * Cuts a path down to a title, working on UTF-8 bytes without a locale. The folder goes before the
 * extension, so a point in a folder name cuts nothing. The first character is then copied whole
 * and the rest lower-cased.
 */
#include "core/window/applicationTitle.h"

namespace leverlab {

namespace {

// The Latin and Cyrillic capitals of utf8 in lower case; every other
// character stays as it is.
void appendLowerCase(std::string& out, std::string_view utf8)
{
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c + ('a' - 'A')));
            ++i;
        } else if ((c == 0xD0 || c == 0xD1) && i + 1 < utf8.size() &&
                   (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            const auto n = static_cast<unsigned char>(utf8[i + 1]);
            char32_t code = ((c & 0x1Fu) << 6) | (n & 0x3Fu);
            // Both shifts stay within two-byte codes: Ё arrives as D0 81, code 0x401, becomes
            // 0x451 and leaves as D1 91.
            if (code >= 0x410 && code <= 0x42F)
                code += 0x20; // А to Я
            else if (code >= 0x400 && code <= 0x40F)
                code += 0x50; // Ѐ to Џ, among them Ё
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            i += 2;
        } else {
            out.push_back(static_cast<char>(c));
            ++i;
        }
    }
}

std::size_t firstCharacterLength(std::string_view utf8)
{
    std::size_t n = 1;
    while (n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

} // namespace

std::string applicationTitle(std::string_view executablePath)
{
    std::string_view name = executablePath;
    const auto folderEnd = name.find_last_of("/\\");
    if (folderEnd != std::string_view::npos)
        name.remove_prefix(folderEnd + 1);
    name = name.substr(0, name.find('.'));
    // A path ending in a slash, or a name such as ".x", leaves nothing here. The length below is
    // at least 1, so the second substr would throw on an empty name.
    if (name.empty())
        return {};
    const std::size_t first = firstCharacterLength(name);
    std::string title{name.substr(0, first)};
    appendLowerCase(title, name.substr(first));
    return title;
}

} // namespace leverlab
