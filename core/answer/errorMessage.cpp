#include "core/answer/errorMessage.h"

#include "core/number/textToNumber.h"

#include <algorithm>
#include <optional>

namespace leverlab {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kEllipsis = 0x2026;
constexpr char32_t kFirstStrongIsolate = 0x2068;
constexpr char32_t kPopDirectionalIsolate = 0x2069;
// Longer texts are shortened without measuring them whole: no box shows more.
constexpr std::size_t kMostMeasured = 4096;

std::u32string decodeUtf8(std::string_view utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80    ? 1
                           : lead >= 0xF0 ? 4
                           : lead >= 0xE0 ? 3
                           : lead >= 0xC0 ? 2
                                          : 0;
        char32_t c = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
        bool valid = length > 0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (valid) {
            out.push_back(c);
            i += std::size_t(length);
        } else {
            out.push_back(kReplacement);
            ++i;
        }
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// What a control character shows as, in the fonts the program's machines
// have: a line or paragraph break as "¶", a tab as "→", every other control
// (NUL among them) as the replacement character; 0 for every other character.
char32_t visibleControl(char32_t c)
{
    switch (c) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return 0x00B6;
    case 0x09:
        return 0x2192;
    default:
        return c < 0x20 || (c >= 0x7F && c < 0xA0) ? kReplacement : 0;
    }
}

// The characters that can order themselves or their neighbours right to
// left: the blocks of the right-to-left scripts (their letters, digits and
// marks), the right-to-left and Arabic letter marks, and the explicit
// embeddings, overrides and isolates.
bool mayReorder(char32_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
           (c >= 0x1E800 && c <= 0x1EFFF);
}

// The start and the end of text, n characters together, with "…" between.
std::u32string shortened(const std::u32string& text, std::size_t n)
{
    std::u32string out = text.substr(0, n - n / 2);
    out.push_back(kEllipsis);
    out.append(text, text.size() - n / 2, n / 2);
    return out;
}

// Between FSI and PDI. A PDI of the text that closes nothing of its own would
// close the isolate early, and an isolate it opens and leaves open would keep
// the rest of the message in it: an FSI more for each of the first, a PDI
// more for each of the second. The closing PDI also ends every embedding and
// override the text leaves open.
std::u32string isolated(const std::u32string& text)
{
    std::size_t open = 0;
    std::size_t unmatched = 0;
    for (const char32_t c : text) {
        if (c >= 0x2066 && c <= 0x2068)
            ++open;
        else if (c == kPopDirectionalIsolate && open > 0)
            --open;
        else if (c == kPopDirectionalIsolate)
            ++unmatched;
    }
    std::u32string out(1 + unmatched, kFirstStrongIsolate);
    out += text;
    out.append(1 + open, kPopDirectionalIsolate);
    return out;
}

// Isolated where it could reorder what stands around it.
std::u32string finished(const std::u32string& text)
{
    return std::any_of(text.begin(), text.end(), mayReorder) ? isolated(text) : text;
}

// The text finished, shortened first where it would be wider than allowed;
// the width is that of the finished text, isolates and all.
std::u32string fitted(const std::u32string& text, const ShownWidth& width)
{
    const auto fitting = [&width](const std::u32string& t) -> std::optional<std::u32string> {
        std::u32string done = finished(t);
        if (width.of(encodeUtf8(done)) <= width.most)
            return done;
        return std::nullopt;
    };
    if (text.empty() || text.size() <= kMostMeasured) {
        if (auto whole = fitting(text))
            return *whole;
    }
    // The most characters kept that still fit: widths grow with the count.
    std::size_t lo = 0;
    std::size_t hi = std::min(text.size() - 1, kMostMeasured);
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (fitting(shortened(text, mid)))
            lo = mid;
        else
            hi = mid - 1;
    }
    return finished(shortened(text, lo));
}

} // namespace

std::string errorBoxText(std::string message)
{
    // Compared as a byte, so the last byte of a multi-byte character (always
    // 0x80 or more) sorts after the point as well.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message.push_back('.');
    return message;
}

std::string shownCellText(std::string_view utf8Text, const ShownWidth& width)
{
    std::u32string text = decodeUtf8(utf8Text);
    for (char32_t& c : text) {
        if (const char32_t shown = visibleControl(c))
            c = shown;
    }
    return encodeUtf8(fitted(text, width));
}

std::string errorBoxText(const std::exception& error, const ShownWidth& width,
                         const ErrorWords& words)
{
    if (const auto* convert = dynamic_cast<const ConvertError*>(&error)) {
        const std::string shown = shownCellText(convert->text(), width);
        // An isolated text opens the message with a left-to-right mark as well:
        // a reader that finds a paragraph's direction without skipping
        // isolates (Qt's text documents, so the box's label) would otherwise
        // take it from the first strong character of the text.
        const bool isolated = shown.starts_with("\u2068");
        std::string message(words.convertTemplate);
        if (const auto at = message.find("%1"); at != std::string::npos)
            message.replace(at, 2, shown);
        return (isolated ? "\u200E" : "") + errorBoxText(std::move(message));
    }
    return errorBoxText(words.other ? words.other(error.what()) : std::string(error.what()));
}

} // namespace leverlab
