/*
 * Checks the number conversions, the integer arithmetic and the array bounds that the game's rules
 * rest on. Results that fit must be exact, and those that do not must raise a RuntimeError of the
 * right kind instead of wrapping round.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/runtime/arith.h"
#include "platform/runtime/checked_array.h"

namespace zk {
namespace {

struct Rounding {
    double value;
    int32_t expected;
};

class RoundsTiesToEven : public ::testing::TestWithParam<Rounding> {};

TEST_P(RoundsTiesToEven, ToBothWidths) {
    EXPECT_EQ(toInt32(GetParam().value), GetParam().expected);
    EXPECT_EQ(toInt16(GetParam().value), GetParam().expected);
}

// A half goes to the even neighbour, so 1.5 and 2.5 both give 2. The results all fit 16 bits
// because each row goes through both widths; -32768.5 just does, as its even neighbour is -32768.
INSTANTIATE_TEST_SUITE_P(Values, RoundsTiesToEven,
                         ::testing::Values(Rounding{0.5, 0}, Rounding{1.5, 2}, Rounding{2.5, 2}, Rounding{-0.5, 0},
                                           Rounding{-1.5, -2}, Rounding{50.5, 50}, Rounding{10.6, 11},
                                           Rounding{-2.6, -3}, Rounding{32767.4, 32767}, Rounding{-32768.5, -32768}));

TEST(Arith, ConversionsOutOfRangeRaiseOverflow) {
    const std::function<void()> overflowing[] = {
        [] { toInt16(32767.5); },  // ties to even: 32768
        [] { toInt16(-32769); },
        [] { toInt32(2147483647.5); },
        [] { toInt32(-2147483649.0); },
        [] { toInt32(std::nan("")); },
        [] { toFloat(1e39); },
        [] { toFloat(-1e39); },
        [] { toFloat(std::numeric_limits<double>::infinity()); },
        [] { toFloat(std::nan("")); },
        [] { checkedDouble(1e308 * 10); },
        [] { add16(32767, 1); },
        [] { sub16(-32768, 1); },
        [] { add32(2147483647, 1); },
        [] { sub32(-2147483647 - 1, 1); },
        [] { narrow16(40000); },
    };
    for (const auto& f : overflowing) {
        try {
            f();
            // Reached only when the call returned without throwing, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Overflow);
            EXPECT_STREQ(std::string(e.what()).substr(0, 8).c_str(), "Overflow");
        }
    }
}

TEST(Arith, LargestFloatStillFits) { EXPECT_EQ(toFloat(double(FLT_MAX)), FLT_MAX); }

// The quotient is cut towards zero and the remainder makes up the rest: -41 is -1 times 40 with -1
// left over, and 7 is -2 times -3 with 1 left over.
TEST(Arith, DivisionTruncatesAndRemainderFollowsTheDividend) {
    EXPECT_EQ(idiv(-41, 40), -1);
    EXPECT_EQ(imod(-41, 40), -1);
    EXPECT_EQ(idiv(41, -40), -1);
    EXPECT_EQ(imod(7, -3), 1);
    EXPECT_EQ(imod(-7, 3), -1);
    EXPECT_THROW(idiv(1, 0), RuntimeError);
}

// The template argument is the highest index, not the count: 0 and 50 are both valid, and 51 is
// the first one past the end.
TEST(CheckedArray, IndexOutsideRaisesSubscriptOutOfRange) {
    CheckedArray<int16_t, 50> blocks;
    blocks[0] = 1;
    blocks[50] = 2;
    EXPECT_EQ(blocks[50], 2);
    for (long bad : {-1L, 51L, 1001L}) {
        try {
            blocks[bad] = 3;
            ADD_FAILURE() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::SubscriptOutOfRange);
            // rfind from position 0 matches only at the start, so the message may go on after
            // these words.
            EXPECT_EQ(std::string(e.what()).rfind("Subscript out of range", 0), 0u);
        }
    }
}

}  // namespace
}  // namespace zk
