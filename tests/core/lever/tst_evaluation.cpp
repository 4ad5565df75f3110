// The moment sums and the lever state.
#include "core/lever/evaluation.h"
#include "core/number/multiprecision.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace leverlab;

namespace {

// Checks the moment sums and the lever state against whole-number arithmetic, where a moment is
// counted in tenths and equality is exact. This helper gives that reference, and the exhaustive
// test compares evaluate with it for all arrangements of weights 0 to 4 on eight holes. The named
// cases and the plain double sum then show where rounding matters. A state is filled through
// weightAt first and its moments and balance are read after evaluate.
int integerMoment(std::int32_t w1, std::int32_t w2, std::int32_t w3, std::int32_t w4)
{
    return 4 * w4 + 3 * w3 + 2 * w2 + w1;
}

TEST(ArmLength, IsTheExtendedValueNearestToATenthOfTheHoleNumber)
{
    using boost::multiprecision::cpp_int;
    for (int k = 1; k <= 4; ++k) {
        // c = m x 2^-s is nearest to k / 10 when |10 m - k 2^s| <= 5 (half a unit of m, times 10).
        int e = 0;
        // frexp gives f in [0.5, 1), so f * 2^64 is a whole number that just fits 64 bits. For
        // hole 1, 0.1 = 0.8 * 2^-3 gives e = -3 and s = 67.
        const Extended f = boost::multiprecision::frexp(armLength(k), &e);
        const auto m = boost::multiprecision::ldexp(f, 64).convert_to<std::uint64_t>();
        const int s = 64 - e;
        // Wide integers are needed: 1 << 67 already exceeds 64 bits.
        const cpp_int diff = cpp_int(m) * 10 - (cpp_int(k) << s);
        EXPECT_LE(abs(diff), 5) << "hole " << k;
    }
    EXPECT_EQ(armLength(2), armLength(1) * 2); // a power of two times is exact
    EXPECT_EQ(armLength(4), armLength(1) * 4);
}

TEST(Evaluation, EveryArrangementGivesTheDoublesNearestToTheTenths)
{
    LeverState s;
    long arrangements = 0;
    for (int code = 0; code < 390625; ++code) {
        // The code is read as eight base-5 digits, first hole lowest, and 5^8 = 390625. Code 7,
        // for example, puts 2 on L1 and 1 on L2.
        int rest = code;
        for (Hole h : kAllHoles) {
            weightAt(s, h) = rest % 5;
            rest /= 5;
        }
        evaluate(s);
        const int nL = integerMoment(weightAt(s, Hole::L1), weightAt(s, Hole::L2),
                                     weightAt(s, Hole::L3), weightAt(s, Hole::L4));
        const int nP = integerMoment(weightAt(s, Hole::P1), weightAt(s, Hole::P2),
                                     weightAt(s, Hole::P3), weightAt(s, Hole::P4));
        // Dividing a small whole number by 10.0 rounds once, to the nearest double, so exact
        // comparison is right. ASSERT stops at the first wrong arrangement instead of reporting
        // thousands.
        ASSERT_EQ(s.leftMoment, nL / 10.0) << "arrangement " << code;
        ASSERT_EQ(s.rightMoment, nP / 10.0) << "arrangement " << code;
        const Balance expected =
            nL == nP ? Balance::Level : (nL > nP ? Balance::LeftDown : Balance::RightDown);
        ASSERT_EQ(s.balance, expected) << "arrangement " << code;
        ++arrangements;
    }
    EXPECT_EQ(arrangements, 390625);
}

struct Arrangement
{
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::int32_t l1, l2, l3, l4, p1, p2, p3, p4;
    double left;
    Balance balance;
};

class EvaluationCase : public testing::TestWithParam<Arrangement>
{
};

TEST_P(EvaluationCase, GivesSumsAndState)
{
    const Arrangement& a = GetParam();
    LeverState s;
    weightAt(s, Hole::L1) = a.l1, weightAt(s, Hole::L2) = a.l2, weightAt(s, Hole::L3) = a.l3,
                weightAt(s, Hole::L4) = a.l4;
    weightAt(s, Hole::P1) = a.p1, weightAt(s, Hole::P2) = a.p2, weightAt(s, Hole::P3) = a.p3,
                weightAt(s, Hole::P4) = a.p4;
    // Set to a non-default-looking value to show that evaluate leaves the selection alone.
    s.selectedWeight = 2;
    evaluate(s);
    EXPECT_EQ(s.leftMoment, a.left);
    EXPECT_EQ(s.balance, a.balance);
    EXPECT_EQ(s.selectedWeight, 2);
    // A second evaluation of unchanged weights must give the same results, so nothing may add up
    // from call to call.
    const LeverState once = s;
    evaluate(s);
    EXPECT_EQ(s.leftMoment, once.leftMoment);
    EXPECT_EQ(s.rightMoment, once.rightMoment);
    EXPECT_EQ(s.balance, once.balance);
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, EvaluationCase,
    testing::Values(Arrangement{"empty", 0, 0, 0, 0, 0, 0, 0, 0, 0.0, Balance::Level},
                    Arrangement{"L2_3N", 0, 3, 0, 0, 0, 0, 0, 0, 0.6, Balance::LeftDown},
                    Arrangement{"L1_3N_P3_1N", 3, 0, 0, 0, 0, 0, 1, 0, 0.3, Balance::Level},
                    Arrangement{"L2_3N_P3_2N", 0, 3, 0, 0, 0, 0, 2, 0, 0.6, Balance::Level},
                    Arrangement{"L3_4N_P4_3N", 0, 0, 4, 0, 0, 0, 0, 3, 1.2, Balance::Level},
                    Arrangement{"L1_2N_L2_1N_P4_1N", 2, 1, 0, 0, 0, 0, 0, 1, 0.4, Balance::Level},
                    Arrangement{"all_4N", 4, 4, 4, 4, 4, 4, 4, 4, 4.0, Balance::Level},
                    Arrangement{"left_all_4N", 4, 4, 4, 4, 0, 0, 0, 0, 4.0, Balance::LeftDown},
                    Arrangement{"P1_1N", 0, 0, 0, 0, 1, 0, 0, 0, 0.0, Balance::RightDown}),
    [](const testing::TestParamInfo<Arrangement>& info) { return std::string(info.param.name); });

// The evaluation the correct one replaces: double constants and double sums.
double plainDoubleSum(int w1, int w2, int w3, int w4)
{
    return w4 * 0.4 + w3 * 0.3 + w2 * 0.2 + w1 * 0.1;
}

TEST(Evaluation, PlainDoubleArithmeticFailsWhereExtendedHolds)
{
    struct Pair
    {
        int l[4];
        int p[4];
    };
    // Both arms of each pair have equal moments, 3, 6 and 12 tenths. In doubles 3 * 0.1 gives
    // 0.30000000000000004 against 0.3, so comparing plain sums would tip a level lever.
    const Pair balanced[] = {
        {{3, 0, 0, 0}, {0, 0, 1, 0}}, {{0, 3, 0, 0}, {0, 0, 2, 0}}, {{0, 0, 4, 0}, {0, 0, 0, 3}}};
    for (const Pair& b : balanced) {
        EXPECT_NE(plainDoubleSum(b.l[0], b.l[1], b.l[2], b.l[3]),
                  plainDoubleSum(b.p[0], b.p[1], b.p[2], b.p[3]));
        EXPECT_EQ(momentSum(b.l[0], b.l[1], b.l[2], b.l[3]),
                  momentSum(b.p[0], b.p[1], b.p[2], b.p[3]));
    }
    EXPECT_EQ(plainDoubleSum(3, 0, 0, 0), 0.30000000000000004);
    EXPECT_EQ(momentSum(3, 0, 0, 0), 0.3);
}

TEST(Evaluation, TakingOffTheLastWeightLevelsTheLever)
{
    LeverState s;
    weightAt(s, Hole::P4) = 2;
    evaluate(s);
    EXPECT_EQ(s.balance, Balance::RightDown);
    weightAt(s, Hole::P4) = 0;
    evaluate(s);
    EXPECT_EQ(s.balance, Balance::Level);
    EXPECT_TRUE(allHolesEmpty(s));
}

TEST(LeverState, WeightAtNamesEachHoleInItsPlace)
{
    LeverState s;
    // Values 1 to 8 are all different, so two swapped holes would show.
    std::int32_t value = 1;
    for (Hole h : kAllHoles)
        weightAt(s, h) = value++;
    const std::array<std::int32_t, 8>& fields = s.weights;
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(fields[i], static_cast<std::int32_t>(i + 1));
        // The cast selects the const form of weightAt, which must read the same place.
        EXPECT_EQ(weightAt(static_cast<const LeverState&>(s), kAllHoles[i]), fields[i]);
        EXPECT_EQ(isLeft(kAllHoles[i]), i < 4);
        EXPECT_EQ(holeNumber(kAllHoles[i]), static_cast<int>(i % 4 + 1));
    }
    EXPECT_FALSE(allHolesEmpty(s));
}

} // namespace
