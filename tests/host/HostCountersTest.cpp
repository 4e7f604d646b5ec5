// The host's counters never overflow, however many numbers plugins ask for.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "HostSession.h"
#include "SimHost.h"
#include "SimHostGraphics.h"
#include "XPLMGraphics.h"

TEST(HostCounters, TextureNumbersAskedForByTheBillionEndAtIntMaxAndThenAreZero) {
    scriptorion_test::HostSession host;
    constexpr int kBlock = 1 << 22;
    std::vector<int> numbers(kBlock);
    long long handedOut = 0;
    int previous = simhost::kFirstGeneratedTexture - 1;
    bool increasing = true;
    // Block after block until the numbers run out: each block goes on from the last one without a gap,
    // and the numbers after the last one are 0.
    while (true) {
        XPLMGenerateTextureNumbers(numbers.data(), kBlock);
        if (numbers[0] == 0) break;
        int lastAt = kBlock - 1;
        while (lastAt > 0 && numbers[lastAt] == 0) --lastAt;
        increasing = increasing && numbers[0] == previous + 1 && numbers[lastAt] - numbers[0] == lastAt;
        handedOut += lastAt + 1;
        previous = numbers[lastAt];
        if (lastAt < kBlock - 1) break;
    }
    EXPECT_TRUE(increasing);
    EXPECT_EQ(previous, INT_MAX);
    EXPECT_EQ(handedOut, static_cast<long long>(INT_MAX) - simhost::kFirstGeneratedTexture + 1);
    XPLMGenerateTextureNumbers(numbers.data(), 3);
    EXPECT_EQ(numbers[0], 0);
    EXPECT_EQ(numbers[2], 0);
    simhost::Reset();
    XPLMGenerateTextureNumbers(numbers.data(), 1);
    EXPECT_EQ(numbers[0], simhost::kFirstGeneratedTexture);
}
