// The key filter of the table and the text of the error box.
#include "core/answer/errorMessage.h"
#include "core/answer/keyFilter.h"

#include <gtest/gtest.h>

using namespace leverlab;

namespace {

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
    for (char32_t c = 0; c < 0x500; ++c) {
        if (filterKey(c) != 0)
            ++passed;
    }
    EXPECT_EQ(passed, 13); // ten digits, comma, point, backspace
    for (char32_t c : {U'a', U'Z', U'e', U'E', U' ', U'+', U'-', U'\r', U'\n', U'\t', U'\x1b',
                       U'\x7f', U'\u0431', U'\u0416', U'\u066B', U'\u00A0', U'\U0001F600'})
        EXPECT_EQ(filterKey(c), U'\0') << static_cast<unsigned>(c);
}

TEST(ErrorBoxText, AppendsAFullStopAfterCharactersThatSortAfterThePoint)
{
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

} // namespace
