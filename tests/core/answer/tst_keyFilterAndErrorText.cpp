// The key filter of the table and the text of the error box.
#include "core/answer/errorMessage.h"
#include "core/answer/keyFilter.h"
#include "core/number/textToNumber.h"

#include <gtest/gtest.h>

#include <string>

using namespace leverlab;

namespace {

// Pins down which typed characters the table lets through, which separator its check reads, and
// how the error box words a message. The key tests call filterKey and checkSeparator for comma and
// point languages. The text tests measure with fakeWidth instead of a real font, through the
// shared limit kWidth, so the expected cuts are exact. The quoted text that shownCellText gives
// must reappear unchanged inside the message from errorBoxText.
TEST(KeyFilter, PassesDigitsCommaAndBackspaceTurnsThePointIntoAComma)
{
    for (char32_t c = U'0'; c <= U'9'; ++c)
        EXPECT_EQ(filterKey(c), c);
    EXPECT_EQ(filterKey(U','), U',');
    EXPECT_EQ(filterKey(U'\b'), U'\b');
    EXPECT_EQ(filterKey(U'.'), U',');
}

TEST(KeyFilter, DiscardsEverythingElse)
{
    int passed = 0;
    // A result of 0 means the key is discarded. The range reaches the end of the Cyrillic block,
    // so Russian letters are scanned too.
    for (char32_t c = 0; c < 0x500; ++c) {
        if (filterKey(c) != 0)
            ++passed;
    }
    EXPECT_EQ(passed, 13); // ten digits, comma, point, backspace
    for (char32_t c : {U'a', U'Z', U'e', U'E', U' ', U'+', U'-', U'\r', U'\n', U'\t', U'\x1b',
                       U'\x7f', U'\u0431', U'\u0416', U'\u066B', U'\u00A0', U'\U0001F600'})
        EXPECT_EQ(filterKey(c), U'\0') << static_cast<unsigned>(c);
}

// In a language that writes the point the point passes as it is, and the
// comma (typed as in Russian) still passes; what else passes is the same.
TEST(KeyFilter, InAPointLanguageLetsThePointAndTheCommaThrough)
{
    EXPECT_EQ(filterKey(U'.', U'.'), U'.');
    EXPECT_EQ(filterKey(U',', U'.'), U',');
    for (char32_t c = 0; c < 0x500; ++c) {
        // The point is left out because its result depends on the language: a comma by default, a
        // point here.
        if (c != U'.')
            EXPECT_EQ(filterKey(c, U'.'), filterKey(c, U',')) << static_cast<unsigned>(c);
    }
}

TEST(KeyFilter, TheCheckReadsThePointOnlyWhereTheLanguageWritesIt)
{
    // The first argument is the regional separator, the second the one the language writes. A
    // point as second argument wins even over a regional comma; with a comma there, the regional
    // separator comes back.
    EXPECT_EQ(checkSeparator(U'.', U','), U'.');
    EXPECT_EQ(checkSeparator(U'.', U'.'), U'.');
    // A comma language checks with the regional separator, as Russian always has.
    EXPECT_EQ(checkSeparator(U',', U','), U',');
    EXPECT_EQ(checkSeparator(U',', U'.'), U'.');
}

TEST(ErrorBoxText, AppendsAFullStopAfterCharactersThatSortAfterThePoint)
{
    // The last character is compared with the point, 0x2E: the slash, 0x2F, gets a full stop,
    // while the apostrophe 0x27, the comma 0x2C and the minus 0x2D do not. An empty message stays
    // empty.
    const struct
    {
        const char* message;
        const char* shown;
    } cases[] = {
        {"'1,2,3' is not a valid floating point value",
         "'1,2,3' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"Done.", "Done."},
        {"Really?", "Really?."},
        {"Range 0-9", "Range 0-9."},
        {"quoted '", "quoted '"},
        {"ends in a comma,", "ends in a comma,"},
        {"ends in a minus -", "ends in a minus -"},
        {"slash/", "slash/."},
        {"\u041e\u0448\u0438\u0431\u043a\u0430", "\u041e\u0448\u0438\u0431\u043a\u0430."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorBoxText(c.message), c.shown) << c.message;
}

// A width of 7 for every character but the invisible marks, embeddings and
// isolates; the quoted text may be 60 characters wide.
int fakeWidth(std::string_view utf8)
{
    int width = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Bytes of the form 10xxxxxx continue a UTF-8 character; skipping them counts each
        // character once, at its first byte.
        if ((c & 0xC0) == 0x80)
            continue;
        const std::string_view rest = utf8.substr(i, 3);
        const bool invisible = rest == "\u200F" || rest == "\u202C" || rest == "\u202D" ||
                               rest == "\u202E" || rest == "\u2067" || rest == "\u2068" ||
                               rest == "\u2069";
        width += invisible ? 0 : 7;
    }
    return width;
}

// The limit is 60 * 7 = 420, so sixty visible characters fit and a sixty-first does not.
const ShownWidth kWidth{fakeWidth, 60 * 7};

std::string repeated(std::string_view piece, std::size_t bytes)
{
    // Only whole pieces are added, so the result may pass the asked size by less than one piece
    // but never ends inside a UTF-8 character. The piece must not be empty, or the loop would not
    // end.
    std::string out;
    while (out.size() < bytes)
        out += piece;
    return out;
}

// As macros these join the neighbouring string literals at compile time.
#define FSI "\u2068"
#define PDI "\u2069"

TEST(ErrorBoxText, QuotesTheCellTextSoThatTheBoxReadsTheSameWhateverItHolds)
{
    const std::string sixty(60, 'W');
    const struct
    {
        const char* name;
        // A std::string, because one cell holds a NUL. That literal needs its length 3, or the
        // string would end at the NUL, and is split because "\02" would be read as one octal
        // escape.
        std::string cell;
        // Signs are replaced one for one, so "\r\n" gives two pilcrows. In the 61-character case
        // 30 characters, the ellipsis and 29 characters make up the 60 allowed. Isolates are
        // balanced inside the outer pair: a stray PDI gets an extra FSI in front, an open isolate
        // an extra PDI behind.
        std::string shown;
    } cases[] = {
        {"ordinary: as it is", "1,2,3", "1,2,3"},
        {"ordinary: Cyrillic, markup, spaces", "два <b>0,2</b>   ", "два <b>0,2</b>   "},
        {"ordinary: as wide as allowed", sixty, sixty},
        {"one character too wide: start and end kept", sixty + "X",
         std::string(30, 'W') + "\u2026" + std::string(28, 'W') + "X"},
        {"NUL inside: a visible sign, and the rest too",
         std::string("1\0"
                     "2",
                     3),
         "1\uFFFD"
         "2"},
        {"line breaks and a tab: one line", "1\n2\t3\r\n",
         "1\u00B6"
         "2\u2192"
         "3\u00B6\u00B6"},
        {"other breaks and controls",
         "1\u2028"
         "2\u0085\x7F\x1B",
         "1\u00B6"
         "2\u00B6\uFFFD\uFFFD"},
        {"right-to-left mark: isolated",
         "\u200F"
         "1,5",
         FSI "\u200F"
             "1,5" PDI},
        {"LRO with PDF: isolated",
         "\u202D"
         "1,5\u202C",
         FSI "\u202D"
             "1,5\u202C" PDI},
        {"RLO left open: the isolate ends it",
         "\u202E"
         "1,5",
         FSI "\u202E"
             "1,5" PDI},
        {"a PDI of its own: one FSI more", "1" PDI "2", FSI FSI "1" PDI "2" PDI},
        {"an isolate left open: one PDI more",
         "\u2067"
         "12",
         FSI "\u2067"
             "12" PDI PDI},
        {"Hebrew letters: isolated", "\u05E9\u05DC\u05D5\u05DD",
         FSI "\u05E9\u05DC\u05D5\u05DD" PDI},
        {"Arabic-Indic digits: isolated", "\u0661\u0662", FSI "\u0661\u0662" PDI},
        {"too wide and right to left: shortened, then isolated", "\u200F" + std::string(100, '1'),
         FSI "\u200F" + std::string(29, '1') + "\u2026" + std::string(30, '1') + PDI},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownCellText(c.cell, kWidth), c.shown) << c.name;
        // An isolated text: the message opens with a left-to-right mark.
        const std::string mark = c.shown.starts_with(FSI) ? "\u200E" : "";
        EXPECT_EQ(errorBoxText(ConvertError(c.cell), kWidth),
                  mark + "'" + c.shown + "' is not a valid floating point value.")
            << c.name;
    }
    // An ordinary text gives exactly the message the error itself holds.
    EXPECT_EQ(errorBoxText(ConvertError("1,2,3"), kWidth),
              errorBoxText(ConvertError("1,2,3").what()));
    EXPECT_EQ(errorBoxText(std::overflow_error("Floating point overflow"), kWidth),
              "Floating point overflow.");
}

TEST(ErrorBoxText, ShortensLongTextsToTheWidthKeepingStartAndEnd)
{
    const struct
    {
        const char* name;
        std::string cell;
    } cases[] = {
        {"1 MB pasted, words and lines", repeated("1234,5 678\n", 1 << 20)},
        {"very long single line", "<" + std::string(100000, '9') + ">"},
        {"1 MB of right-to-left marks and digits", repeated("\u200F"
                                                            "12",
                                                            1 << 20)},
    };
    for (const auto& c : cases) {
        const std::string shown = shownCellText(c.cell, kWidth);
        EXPECT_LE(fakeWidth(shown), kWidth.most) << c.name;
        // Together with the limit above, this allows 413 to 420: shortening may waste at most one
        // character's width.
        EXPECT_GE(fakeWidth(shown), kWidth.most - 7) << c.name;
        const std::size_t ellipsis = shown.find("\u2026");
        // Fatal on failure, because the steps below use the position found.
        ASSERT_NE(ellipsis, std::string::npos) << c.name;
        EXPECT_EQ(shown.find("\u2026", ellipsis + 1), std::string::npos) << c.name;
        EXPECT_EQ(shown.find('\n'), std::string::npos) << c.name;
        // The start and the end of the text itself, as the pictures show them.
        const std::string whole = shownCellText(c.cell, {fakeWidth, 1 << 30});
        const std::string start = shown.substr(0, std::min<std::size_t>(ellipsis, 20));
        // The comparison is by bytes, so a start cut inside a character does no harm. Position 3
        // leaves room for one three-byte mark in front.
        EXPECT_TRUE(whole.find(start) == 0 || whole.find(start) == 3) << c.name;
        const std::string end = shown.substr(shown.size() - 20);
        EXPECT_EQ(whole.substr(whole.size() - 20), end) << c.name;
    }
}

} // namespace
