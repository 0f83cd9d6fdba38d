/*
 * Checks the fast transforms against the plain defining sum, and the Kaiser window against the
 * library's Bessel function. Random input goes through a transform, chosen bins are compared with
 * naiveBin, and the complex and real transforms are then run backwards to recover the input. One
 * set of tables, or one window cache, serves a whole run of sizes, so the order of the sizes is
 * part of what is tested.
 */
#include "dsp/Fft.h"

#include "dsp/KaiserWindow.h"
#include "tests/support/RandomSignal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tonalith::test {
namespace {

/// One bin, straight from the definition.
template <typename Points>
Complex naiveBin(const Points& input, int bin, int sign)
{
    const auto size = static_cast<std::int64_t>(input.size());
    Complex sum;
    for (std::int64_t j = 0; j < size; ++j) {
        // The product needs 64 bits: with 131072 points it can reach about 1.7e10. Taking the
        // remainder drops whole turns, so the angle stays below one turn and keeps its precision.
        const double turns = static_cast<double>(j * bin % size) / static_cast<double>(size);
        sum += input[j] * std::polar(1.0, sign * 2 * std::numbers::pi * turns);
    }
    return sum;
}

/// Every bin of a short transform, and a scattering of a long one's.
std::vector<int> binsToCheck(int count)
{
    std::vector<int> bins{count - 1, count / 2};
    // A direct bin costs a pass over all points, so long transforms get only three here: 512
    // points step by 176 and give 0, 176 and 352.
    for (int bin = 0; bin < count; bin += count <= 257 ? 1 : count / 3 + 6)
        bins.push_back(bin);
    return bins;
}

std::vector<Complex> randomPoints(int count)
{
    const auto parts = randomSignal(2 * count, count);
    std::vector<Complex> points;
    for (int j = 0; j < count; ++j)
        points.emplace_back(parts[2 * j], parts[2 * j + 1]);
    return points;
}

TEST(Fft, EverySizeMatchesTheDefinitionAndComesBack)
{
    for (const InstructionSet instructions : supportedInstructionSets()) {
        FftTables tables(instructions);
        // The tables first grow, and then serve a smaller size.
        for (int points : {1, 2, 4, 8, 16, 32, 64, 128, 256, 1024, 2048, 131072, 512, 8192}) {
            SCOPED_TRACE(points);
            const auto input = randomPoints(points);
            for (int sign : {-1, +1}) {
                auto data = input;
                complexFft(data, sign, tables);
                // A bin sums `points` random terms, so its size and rounding error grow roughly
                // with the square root of the count, and the tolerance does too.
                for (int bin : binsToCheck(points))
                    ASSERT_LT(std::abs(data[bin] - naiveBin(input, bin, sign)), 1e-13 * std::sqrt(points));

                // The opposite sign undoes the transform except for a factor of `points`, which is
                // divided out below.
                complexFft(data, -sign, tables);
                double squaredError = 0;
                for (int j = 0; j < points; ++j)
                    squaredError += std::norm(data[j] / static_cast<double>(points) - input[j]);
                ASSERT_LT(std::sqrt(squaredError / points), 1e-15);
            }
        }
    }
}

TEST(Fft, RealTransformsMatchTheDefinitionAndComeBack)
{
    FftTables tables;
    for (int size : {4, 8, 512, 64}) {
        SCOPED_TRACE(size);
        const auto input = randomSignal(size, 1);
        // Real input has conjugate-symmetric bins, so size / 2 + 1 of them hold everything: 5 for
        // size 8.
        std::vector<Complex> bins(size / 2 + 1);
        realFftForward(input, bins, tables);
        for (int bin = 0; bin <= size / 2; ++bin)
            ASSERT_LT(std::abs(bins[bin] - naiveBin(input, bin, -1)), 1e-12);

        std::vector<double> output(size);
        realFftInverse(bins, output, tables);
        for (int j = 0; j < size; ++j)
            ASSERT_NEAR(output[j] / size, input[j], 1e-14);
    }
}

TEST(Fft, AnalyserTransformPacksNyquistBesideDcAndKeepsSinesPositive)
{
    const auto input = randomSignal(8192, 2);
    auto data = input;
    FftTables tables;
    realFft8192(std::span(data).first<8192>(), tables);

    // Bins 0 and 4096 of real input have no imaginary part, so they share the first pair. Any
    // other bin k sits at 2k and 2k + 1.
    EXPECT_NEAR(data[0], naiveBin(input, 0, +1).real(), 1e-11);
    EXPECT_NEAR(data[1], naiveBin(input, 4096, +1).real(), 1e-11);
    for (int bin : {1, 3, 2047, 2048, 2049, 4095})
        EXPECT_LT(std::abs(Complex(data[2 * bin], data[2 * bin + 1]) - naiveBin(input, bin, +1)), 1e-11)
            << bin;
}

TEST(KaiserWindow, FollowsTheBesselFunctionWhateverWasCachedBefore)
{
    KaiserCache cache;
    // Successive pairs change only the length, change it back, change only beta, and end on an odd
    // length, which has a sample exactly in the middle.
    for (const auto& [length, beta] : {std::pair{64, 12.0}, {8192, 12.0}, {64, 12.0}, {64, 3.0}, {65, 3.0}}) {
        // Filling with 2 rather than 1 shows that the window multiplies the data instead of
        // overwriting it.
        std::vector<double> data(length, 2.0);
        kaiserWindow(data, beta, cache);
        for (int i = 0; i < length; ++i) {
            const double offset = 2.0 * i / (length - 1) - 1;
            const double exact =
                std::cyl_bessel_i(0.0, beta * std::sqrt(1 - offset * offset)) / std::cyl_bessel_i(0.0, beta);
            // The ratio makes this a relative check. At beta 12 the ends are about 5e-5, where an
            // absolute tolerance would hide large errors.
            ASSERT_NEAR(data[i] / exact, 2.0, 2e-6) << i << " of " << length << ", beta " << beta;
            ASSERT_DOUBLE_EQ(data[i], 2 * kaiserValue(i, length, beta));
        }
    }
}

} // namespace
} // namespace tonalith::test
