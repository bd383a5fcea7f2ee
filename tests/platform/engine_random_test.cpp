/*
 * Checks that EngineRandom gives, for fixed seeds, the 15-bit values of a linear congruential
 * step: state × 214013 + 2531011 modulo 2^32, shifted right 16 and masked with 0x7FFF. It also
 * checks that Seed restarts the sequence.
 */
#include "platform/engine_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvan {
namespace {

std::vector<int> Draw(EngineRandom& random, int n) {
    std::vector<int> values;
    for (int i = 0; i < n; ++i) values.push_back(random.Next());
    return values;
}

TEST(EngineRandom, GivenSeedGivesTheKnownSequence) {
    EngineRandom zero(0);
    EXPECT_EQ(Draw(zero, 5), (std::vector<int>{38, 7719, 21238, 2437, 8855}));
    EngineRandom one(1);
    EXPECT_EQ(Draw(one, 5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
    // The state wraps modulo 2^32.
    EngineRandom top(0xFFFFFFFFu);
    EXPECT_EQ(top.Next(), static_cast<int>(((0xFFFFFFFFu * 214013u + 2531011u) >> 16) & 0x7FFF));
    one.Seed(1);
    EXPECT_EQ(one.Next(), 41);
}

}  // namespace
}  // namespace quorvan
