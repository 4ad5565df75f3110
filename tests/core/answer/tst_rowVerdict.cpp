// The row check: the answer-check table, the order of its errors, and the claim
// that every exactly right row is judged correct, which two near alternatives
// of the arithmetic do not meet.
#include "core/answer/rowVerdict.h"
#include "core/lever/evaluation.h"
#include "core/number/textToNumber.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace leverlab;

namespace {

using Row = std::array<std::string, 6>;

// Sets typed answer rows against the left moment that evaluate gives for real weights, and
// compares the verdict of checkRow. A row holds force, arm, force, arm and then the two moments.
// Single rows with known verdicts come first, then rows that must throw, and last a sweep over the
// moments from 0 to 40 tenths. For the sweep rightRows writes the rows and arrangementOf finds
// weights with the same moment. The sweep also runs plainDoubleRight and unroundedExtendedRight on
// the same rows and counts how often they reject what checkRow accepts.
double leftMomentOf(std::array<std::int32_t, 4> left)
{
    LeverState s;
    // The index is one less than the hole number, so {0, 0, 2, 0} hangs 2 on the third hole: 6
    // tenths, or 0.6.
    weightAt(s, Hole::L1) = left[0], weightAt(s, Hole::L2) = left[1],
                weightAt(s, Hole::L3) = left[2], weightAt(s, Hole::L4) = left[3];
    // The weights must be in place before this call, because leftMoment is read from its result.
    evaluate(s);
    return s.leftMoment;
}

struct TableRow
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::array<std::int32_t, 4> left; // the right arm does not enter the check
    Row row;
    Verdict verdict;
};

class AnswerCheckTable : public testing::TestWithParam<TableRow>
{
};

TEST_P(AnswerCheckTable, GivesTheVerdict)
{
    const TableRow& c = GetParam();
    EXPECT_EQ(checkRow(c.row, leftMomentOf(c.left), U','), c.verdict) << c.name;
}

// Some rows settle a rule. In empty_lever_nonzero_moments the row agrees with itself, 1 times 0,1
// on both sides, but the lever's moment is 0, so it is wrong. In empty_before_unconvertible the
// "x" stands before the empty cell and the verdict is still Incomplete: empty cells are looked for
// before a text is converted. A lone comma reads as zero, and a negative zero equals zero.
INSTANTIATE_TEST_SUITE_P(
    Rows, AnswerCheckTable,
    testing::Values(
        TableRow{
            "L3_2N_P2_3N", {0, 0, 2, 0}, {"2", "0,3", "3", "0,2", "0,6", "0,6"}, Verdict::Correct},
        TableRow{
            "L1_3N_P3_1N", {3, 0, 0, 0}, {"3", "0,1", "1", "0,3", "0,3", "0,3"}, Verdict::Correct},
        TableRow{
            "L3_3N_P3_3N", {0, 0, 3, 0}, {"3", "0,3", "3", "0,3", "0,9", "0,9"}, Verdict::Correct},
        TableRow{"wrong_second_moment",
                 {0, 0, 2, 0},
                 {"2", "0,3", "3", "0,2", "0,6", "0,5"},
                 Verdict::Wrong},
        TableRow{"tilted_lever_left_arm_agrees",
                 {0, 0, 2, 0},
                 {"2", "0,3", "2", "0,3", "0,6", "0,6"},
                 Verdict::Correct},
        TableRow{
            "empty_lever_zeros", {0, 0, 0, 0}, {"0", "0", "0", "0", "0", "0"}, Verdict::Correct},
        TableRow{"empty_lever_zero_arms",
                 {0, 0, 0, 0},
                 {"5", "0", "7", "0", "0", "0"},
                 Verdict::Correct},
        TableRow{"empty_lever_nonzero_moments",
                 {0, 0, 0, 0},
                 {"1", "0,1", "1", "0,1", "0,1", "0,1"},
                 Verdict::Wrong},
        TableRow{"empty_lever_lone_commas",
                 {0, 0, 0, 0},
                 {",", ",", ",", ",", ",", ","},
                 Verdict::Correct},
        TableRow{"usual_forms",
                 {0, 3, 0, 0},
                 {"2,0", ",3", "3", "0,20", ",6", "0,60"},
                 Verdict::Correct},
        TableRow{
            "whole_moment", {0, 1, 0, 2}, {"5", "0,2", "2", "0,5", "1", "1,0"}, Verdict::Correct},
        TableRow{"pasted_spaces",
                 {0, 0, 2, 0},
                 {" 2", "0,3 ", "3", "0,2", "0,6", "0,6"},
                 Verdict::Correct},
        TableRow{"negative_zero_moment",
                 {0, 0, 0, 0},
                 {"-0", "5", "0", "0", "-0", "0"},
                 Verdict::Correct},
        TableRow{
            "empty_cell", {0, 0, 2, 0}, {"2", "0,3", "3", "0,2", "0,6", ""}, Verdict::Incomplete},
        TableRow{"empty_before_unconvertible",
                 {0, 0, 0, 0},
                 {"x", "", "0", "0", "0", "0"},
                 Verdict::Incomplete}),
    [](const testing::TestParamInfo<TableRow>& info) { return std::string(info.param.name); });

std::string conversionMessage(const Row& row, char32_t separator = U',')
{
    try {
        // The left moment of 0.0 is a filler: the rows passed here are meant to throw before a
        // verdict. An overflow is not caught as a ConvertError, so it would fail the calling test.
        checkRow(row, 0.0, separator);
    } catch (const ConvertError& e) {
        return e.what();
    }
    return "no conversion error";
}

TEST(RowCheckErrors, StopAtTheFirstCellInTheOrderOfConversion)
{
    EXPECT_EQ(conversionMessage({"2", "1,2,3", "3", "0,2", "0,6", "0,6"}),
              "'1,2,3' is not a valid floating point value");
    // Two cells are bad and the first is reported. The next row shows the same for the fifth and
    // sixth cells, where 0.6 is refused because the separator is a comma.
    EXPECT_EQ(conversionMessage({"a", "1,2,3", "3", "0,2", "0,6", "0,6"}),
              "'a' is not a valid floating point value");
    EXPECT_EQ(conversionMessage({"2", "0,3", "3", "0,2", "0.6", "b"}),
              "'0.6' is not a valid floating point value");
    // Spaces alone do not make a cell empty: the row gets past the check for Incomplete and fails
    // at the conversion.
    EXPECT_EQ(conversionMessage({"2", "0,3", "3", "0,2", "0,6", "  "}),
              "'  ' is not a valid floating point value");
    // Under a point locale the comma still reads, the text of another locale does not.
    EXPECT_EQ(checkRow({"2", "0,3", "3", "0.2", "0,6", "0.6"}, 0.6, U'.'), Verdict::Correct);
}

TEST(RowCheckErrors, OverflowOfAProductComesBeforeTheNextConversion)
{
    // Both factors fit a double, but their product 1e400 is above the largest one, about 1.8e308.
    // The throw must come before "x" is read, or the error would be the conversion's.
    EXPECT_THROW(checkRow({"1e200", "1e200", "x", "0", "0", "0"}, 0.0, U','),
                 FloatingPointOverflow);
    // A moment cell is held to the range of a double as well: 1e309 overflows before "y" is read.
    EXPECT_THROW(checkRow({"1", "1", "1", "1", "1e309", "y"}, 1.0, U','), FloatingPointOverflow);
    EXPECT_THROW(checkRow({"1e4000", "1e4000", "1", "1", "1", "1"}, 1.0, U','),
                 FloatingPointOverflow);
    // The product here is about 1, so the check goes on and meets "x".
    EXPECT_EQ(conversionMessage({"1e200", "1e-200", "x", "0", "0", "0"}),
              "'x' is not a valid floating point value");
}

// Texts of a decimal with `decimals` places: the fewest digits, a trailing zero,
// or a leading comma in place of a zero whole part.
enum class Form
{
    Fewest,
    TrailingZero,
    LeadingComma
};

// Writes scaled divided by ten to the power of decimals, in whole numbers, so the text has no
// rounding of its own. It expects scaled not to be negative.
std::string decimalText(long scaled, int decimals, Form form)
{
    long unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    const long whole = scaled / unit;
    // Adding unit keeps the zeros after the comma: 305 with two places leaves 5, 5 + 100 is "105",
    // and without its first digit that is "05", for "3,05".
    std::string fraction = std::to_string(scaled % unit + unit).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string text = (form == Form::LeadingComma && whole == 0) ? "" : std::to_string(whole);
    // In the LeadingComma form 5 tenths become ",5" and zero becomes a lone comma, which the row
    // check reads as zero.
    if (!fraction.empty() || (form == Form::LeadingComma && whole == 0))
        text += "," + fraction;
    // A whole number needs the comma too: 3 becomes "3,0", while "0,3" becomes "0,30".
    if (form == Form::TrailingZero)
        text += fraction.empty() ? ",0" : "0";
    return text;
}

// A right row: a force of hundredths and an arm of thousandths per side, and
// the moment of tenths; `swapped` puts the arm in the force's column.
struct RightRow
{
    Row row;
    int n;
};

std::vector<RightRow> rightRows(int n)
{
    struct Pair
    {
        long force; // hundredths of a newton
        long arm;   // thousandths of a metre
    };
    std::vector<Pair> pairs;
    // A product of zero needs a zero factor, so the other one is sampled in steps: 109 forces with
    // no arm and 101 arms with no force. The arms start at 1 because the pair of two zeros is
    // already there.
    if (n == 0) {
        for (long a = 0; a <= 4000; a += 37)
            pairs.push_back({a, 0});
        for (long b = 1; b <= 40000; b += 397)
            pairs.push_back({0, b});
    } else {
        for (long a = 1; a <= 4000; ++a) {
            // Hundredths times thousandths count in hundred-thousandths, so n tenths are 10000 n
            // of them. For n = 6 a force of 200 (2 N) gives the arm 300 (0,3 m). Forces that leave
            // a remainder are passed over, as their arm could not be written exactly in three
            // places.
            if ((10000L * n) % a == 0 && 10000L * n / a <= 40000)
                pairs.push_back({a, 10000L * n / a});
        }
    }
    std::vector<RightRow> rows;
    for (Form form : {Form::Fewest, Form::TrailingZero, Form::LeadingComma}) {
        const std::string m = decimalText(n, 1, form);
        for (const Pair& left : pairs) {
            for (const Pair& right : pairs) {
                // Comparing addresses finds the same pair because both loops run by reference over
                // one vector.
                if (n == 0 && &left != &right)
                    continue; // zero rows: each pair with itself is plenty
                for (bool swapped : {false, true}) {
                    const std::string f1 = decimalText(left.force, 2, form);
                    const std::string l1 = decimalText(left.arm, 3, form);
                    const std::string f2 = decimalText(right.force, 2, form);
                    const std::string l2 = decimalText(right.arm, 3, form);
                    rows.push_back(
                        {swapped ? Row{l1, f1, l2, f2, m, m} : Row{f1, l1, f2, l2, m, m}, n});
                }
            }
        }
    }
    return rows;
}

std::array<std::int32_t, 4> arrangementOf(int n)
{
    std::array<std::int32_t, 4> w{};
    // Fills from the outermost hole inwards, at most 4 on each: 7 gives one on hole 4 and one on
    // hole 3. Four on each hole make 4 + 8 + 12 + 16 = 40, the largest n it can reach; above that
    // a remainder would be lost.
    for (int hole = 4; hole >= 1; --hole) {
        w[static_cast<std::size_t>(hole - 1)] = std::min(4, n / hole);
        n -= hole * w[static_cast<std::size_t>(hole - 1)];
    }
    return w;
}

// The near alternatives the check must not be: the same steps in double
// throughout, or in extended without the rounding to double.
double plainDouble(const std::string& text)
{
    std::string c = text;
    for (char& ch : c) {
        if (ch == ',')
            ch = '.';
    }
    // A text without digits, such as a lone comma, counts as zero here too, so this form of zero
    // is not a difference between the two ways of reckoning.
    if (c.find_first_of("0123456789") == std::string::npos)
        return 0.0;
    return std::strtod(c.c_str(), nullptr);
}

bool plainDoubleRight(const Row& r, double leftMoment)
{
    // The products are rounded from factors that are already rounded: 3 times 0.1 gives
    // 0.30000000000000004 and not the double nearest to 0,3.
    const double p1 = plainDouble(r[0]) * plainDouble(r[1]);
    const double p2 = plainDouble(r[2]) * plainDouble(r[3]);
    return p1 == p2 && p2 == plainDouble(r[4]) && plainDouble(r[4]) == plainDouble(r[5]) &&
           plainDouble(r[5]) == leftMoment;
}

bool unroundedExtendedRight(const Row& r, double leftMoment)
{
    const auto x = [&](int i) { return textToNumber(r[static_cast<std::size_t>(i)], U','); };
    const Extended p1 = x(0) * x(1);
    const Extended p2 = x(2) * x(3);
    // Widening the lever's double adds no digits. A moment such as 0,9 therefore keeps the error
    // of 53 bits on one side and is read more finely on the other, and the last comparison fails.
    return p1 == p2 && p2 == x(4) && x(4) == x(5) && x(5) == Extended(leftMoment);
}

TEST(GeneralClaim, EveryExactlyRightRowIsCorrect)
{
    long checked = 0;
    long plainDoubleWrong = 0;
    long unroundedWrong = 0;
    for (int n = 0; n <= 40; ++n) {
        const auto arrangement = arrangementOf(n);
        const double leftMoment = leftMomentOf(arrangement);
        // Makes sure the weights give the moment the rows were built for; otherwise a wrong
        // verdict below could be the arrangement's fault.
        ASSERT_EQ(leftMoment, n / 10.0);
        for (const RightRow& r : rightRows(n)) {
            ASSERT_EQ(checkRow(r.row, leftMoment, U','), Verdict::Correct)
                << r.row[0] << " | " << r.row[1] << " | " << r.row[2] << " | " << r.row[3] << " | "
                << r.row[4] << " | " << r.row[5];
            ++checked;
            plainDoubleWrong += plainDoubleRight(r.row, leftMoment) ? 0 : 1;
            unroundedWrong += unroundedExtendedRight(r.row, leftMoment) ? 0 : 1;
        }
    }
    // Guards the sweep itself: if rightRows gave few rows, the claim would pass with little behind
    // it.
    EXPECT_GT(checked, 100000);
    // Both alternatives judge many of these right rows wrong.
    EXPECT_GT(plainDoubleWrong, checked / 10);
    EXPECT_GT(unroundedWrong, checked / 10);
    std::cout << checked << " right rows; plain double judges " << plainDoubleWrong
              << " wrong, unrounded extended " << unroundedWrong << "\n";
}

TEST(GeneralClaim, TheNearAlternativesFailOnTheNamedCases)
{
    for (const char* arm : {"0,1", "0,2", "0,3", "0,4"}) {
        // The character after "0," is the arm in tenths. For "0,3" the moment is 3 times 3 = 9
        // tenths, written "0,9", and arrangementOf(9) supplies the lever's side.
        const int tenths = arm[2] - '0';
        const std::string moment = decimalText(3 * tenths, 1, Form::Fewest);
        const Row row = {"3", arm, "3", arm, moment, moment};
        const double leftMoment = leftMomentOf(arrangementOf(3 * tenths));
        EXPECT_EQ(checkRow(row, leftMoment, U','), Verdict::Correct) << arm;
        EXPECT_FALSE(plainDoubleRight(row, leftMoment)) << arm;
    }
    const Row nine = {"3", "0,3", "3", "0,3", "0,9", "0,9"};
    EXPECT_EQ(checkRow(nine, 0.9, U','), Verdict::Correct);
    EXPECT_FALSE(unroundedExtendedRight(nine, 0.9));
    // The cause of the failure above: before it is rounded to double, the product of 3 and 0,3 is
    // not the same number as 0,9 read from text.
    EXPECT_NE(textToNumber("3", U',') * textToNumber("0,3", U','), textToNumber("0,9", U','));
}

} // namespace
