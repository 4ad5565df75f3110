// Fuzz target: text to number and the row check on arbitrary bytes.
// The first byte picks the separator ('.' the point, 'a' U+066B, ' ' and 'e'
// themselves, anything else the comma); the rest is the text, and also up to
// six cells split at newlines. Conversion and overflow errors are expected outcomes; anything else
// escaping, a crash or a sanitizer report is a finding.
#include "core/answer/errorMessage.h"
#include "core/answer/rowVerdict.h"
#include "core/number/textToNumber.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace leverlab;

namespace {

// One unit a character.
int characters(std::string_view utf8)
{
    int n = 0;
    for (const char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The error box's quote of a text: as wide as allowed at most, on one line,
// and every isolate it opens closed again, none closed before it opened.
void checkShownText(std::string_view text)
{
    const ShownWidth width{characters, 60};
    const std::string shown = shownCellText(text, width);
    if (characters(shown) > width.most)
        std::abort();
    int depth = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (static_cast<unsigned char>(shown[i]) < 0x20)
            std::abort();
        const std::string_view three = std::string_view(shown).substr(i, 3);
        if (three == "\u2066" || three == "\u2067" || three == "\u2068")
            ++depth;
        else if (three == "\u2069" && --depth < 0)
            std::abort();
    }
    if (depth != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    char32_t separator = U',';
    switch (data[0]) {
    case '.':
        separator = U'.';
        break;
    case 'a':
        separator = U'\u066B';
        break;
    case ' ':
        separator = U' ';
        break;
    case 'e':
        separator = U'e';
        break;
    default:
        break;
    }
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    try {
        const Extended value = textToNumber(input, separator);
        if (!boost::multiprecision::isfinite(value))
            std::abort(); // a text never reads as an infinity or a NaN
        try {
            roundToDouble(value);
        } catch (const FloatingPointOverflow&) {
        }
    } catch (const ConvertError& e) {
        // what() is a C string: a text with a null character is quoted up to it.
        const std::string expected =
            "'" + std::string(input) + "' is not a valid floating point value";
        if (std::string(e.what()) != expected.c_str())
            std::abort();
        // The error keeps the whole text, whatever it holds.
        if (e.text() != input)
            std::abort();
        checkShownText(e.text());
    }

    std::array<std::string, 6> cells;
    std::size_t cell = 0;
    for (char c : input) {
        if (c == '\n') {
            if (++cell == cells.size())
                break;
        } else {
            cells[cell].push_back(c);
        }
    }
    try {
        checkRow(cells, 0.5, separator);
    } catch (const ConvertError&) {
    } catch (const FloatingPointOverflow&) {
    }
    return 0;
}
