/*
 * Compares the block-based convolver with the direct convolution sum, for several kernel lengths
 * and instruction sets. Signals are processed in place, so each test keeps the input and hands it
 * to isConvolution with the output and taps. The other tests disturb the stream, with mono
 * stretches, resets, a new kernel or a decaying input, and check what is left of the old state.
 */
#include "dsp/PartitionedConvolver.h"

#include "tests/support/RandomSignal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace tonalith::test {
namespace {

using Signal = std::vector<double>;

void setKernel(PartitionedConvolver& convolver, const Signal& taps)
{
    // These tables end with the call, so processing afterwards has to do without them.
    FftTables tables;
    convolver.setKernel(taps, tables);
}

/// Compares with the convolution sum at a few hundred frames, which fall on every place within a block.
testing::AssertionResult isConvolution(const Signal& output, const Signal& input, const Signal& taps,
                                       int firstFrame = 0)
{
    const int frames = static_cast<int>(output.size());
    // The `| 1` makes the step odd, hence without a common factor with a power-of-two block
    // length: 151372 frames give 756, and so 757. Short signals are checked at each frame.
    for (int n = firstFrame; n < frames; n += frames / 200 | 1) {
        double sum = 0;
        for (int k = 0; k <= n && k < std::ssize(taps); ++k)
            sum += taps[k] * input[n - k];
        // Written as a negated comparison so that a NaN fails too.
        if (!(std::abs(output[n] - sum) < 1e-13 * std::sqrt(taps.size())))
            return testing::AssertionFailure() << "frame " << n << " is " << output[n] << ", not " << sum;
    }
    return testing::AssertionSuccess();
}

TEST(PartitionedConvolver, GivesTheExactConvolutionInBlocksOfAnyLength)
{
    for (const InstructionSet instructions : supportedInstructionSets()) {
        for (int length : {2, 64, 128, 1024, 2048, 8192, 32768, 131072}) {
            // Long enough to go past the last tap, so that the whole kernel takes part in some
            // outputs.
            const int frames = length + std::min(length, 20000) + 300;
            const Signal taps = randomSignal(length, 1);
            const Signal leftIn = randomSignal(frames, 2);
            const Signal rightIn = randomSignal(frames, 3);
            PartitionedConvolver convolver(length, instructions);
            setKernel(convolver, taps);

            Signal left = leftIn;
            Signal right = rightIn;
            for (int done = 0, block = 0; done < frames; done += block) {
                // Block lengths run 3, 18, 93, 468, 301 and so on, all below 1021, and the last
                // one is cut to what remains.
                block = std::min((block * 5 + 3) % 1021, frames - done);
                convolver.process(std::span(left).subspan(done, block),
                                  std::span(right).subspan(done, block));
            }
            EXPECT_TRUE(isConvolution(left, leftIn, taps)) << length << " taps";
            EXPECT_TRUE(isConvolution(right, rightIn, taps)) << length << " taps";
        }
    }
}

TEST(PartitionedConvolver, MonoFramesContinueTheLeftChannelAndSilenceTheRight)
{
    const Signal taps = randomSignal(2048, 1);
    const Signal leftIn = randomSignal(9000, 2);
    Signal rightIn = randomSignal(9000, 3);
    PartitionedConvolver convolver(2048);
    setKernel(convolver, taps);

    Signal left(9000);
    Signal right(9000);
    for (int n = 0; n < 9000; ++n) {
        // The mono stretch lasts 2100 frames, longer than the 2048 taps. From frame 5100 on, the
        // right output therefore depends on nothing before the stretch, and its check starts
        // there; the left is checked throughout.
        if (n >= 3000 && n < 5100) {
            left[n] = convolver.processMono(leftIn[n]);
            rightIn[n] = 0;
        } else {
            std::tie(left[n], right[n]) = convolver.processStereo(leftIn[n], rightIn[n]);
        }
    }
    EXPECT_TRUE(isConvolution(left, leftIn, taps));
    EXPECT_TRUE(isConvolution(right, rightIn, taps, 5100));
}

TEST(PartitionedConvolver, IsSilentUntilItHasAResponse)
{
    Signal signal = randomSignal(5000, 1);
    PartitionedConvolver(8192).process(signal, {});
    EXPECT_TRUE(signal == Signal(5000));
}

TEST(PartitionedConvolver, ResetAtAnyMomentLeavesNoTraceAndKeepsTheResponse)
{
    const Signal taps = randomSignal(32768, 1);
    const Signal input = randomSignal(40000, 2);
    PartitionedConvolver convolver(32768);
    setKernel(convolver, taps);
    // The reference comes from a convolver that has processed nothing yet. Later runs must equal
    // it bit for bit, not merely within rounding.
    Signal fresh = input;
    convolver.process(fresh, {});

    for (int framesBefore : {1, 1500, 3333}) {
        Signal earlier = randomSignal(framesBefore, 3);
        convolver.process(earlier, {});
        convolver.reset();
        Signal output = input;
        convolver.process(output, {});
        EXPECT_TRUE(output == fresh) << framesBefore;
    }
}

TEST(PartitionedConvolver, ANewResponseTakesOverWithoutLeakingIntoTheOtherChannel)
{
    constexpr int kLength = 131072;
    constexpr int kChange = kLength + 2000; // While the longest level is half way through its products.
    const Signal newTaps = randomSignal(kLength, 2);
    const Signal input = randomSignal(kChange + 20000, 3);
    PartitionedConvolver convolver(kLength);
    Signal left = input;
    // The right input stays silent throughout, so whatever appears there has leaked from the left.
    Signal right(input.size());

    setKernel(convolver, randomSignal(kLength, 1));
    convolver.process(std::span(left).first(kChange), std::span(right).first(kChange));
    setKernel(convolver, newTaps);
    convolver.process(std::span(left).subspan(kChange), std::span(right).subspan(kChange));

    // The new kernel gets 3 * 4096 frames to take over. After that the output must match it for
    // the whole input, including the frames that arrived before the change.
    EXPECT_TRUE(isConvolution(left, input, newTaps, kChange + 3 * 4096));
    EXPECT_TRUE(std::all_of(right.begin(), right.end(), [](double x) { return std::abs(x) < 1e-11; }));
}

TEST(PartitionedConvolver, ADyingSignalNeverReachesTheSlowSubnormalNumbers)
{
    PartitionedConvolver convolver(2048);
    setKernel(convolver, randomSignal(2048, 1));
    Signal signal = randomSignal(8000, 2);
    // The level halves every four frames and passes through the subnormal range to exact zero,
    // well before the last 2048 frames that the final output depends on.
    for (int n = 0; n < 8000; ++n)
        signal[n] = std::ldexp(signal[n], -n / 4);

    // Making the signal has already raised the flag, so it is cleared just before the call under
    // test.
    std::feclearexcept(FE_UNDERFLOW);
    convolver.process(signal, {});
    EXPECT_FALSE(std::fetestexcept(FE_UNDERFLOW));
    EXPECT_EQ(signal.back(), 0.0);
}

} // namespace
} // namespace tonalith::test
