/*
 * Converts between normalised and natural values, with a formula for each curve in each direction.
 * The public functions limit the argument before the formula and the result after it, so a formula
 * may overshoot at the ends of the range. Integer items divide the normalised range by span + 1,
 * which gives each of them a stretch of its own.
 */
#include "core/ValueCurve.h"

#include <algorithm>
#include <cmath>

namespace tonalith {
namespace {

/// Lifts k / count, which a float may hold a little too low, onto item k.
constexpr double kItemMargin = 0.00001;

/// NaN gives `min`.
float limit(double value, float min, float max)
{
    return static_cast<float>(value > min ? std::min<double>(value, max) : min);
}

double logRatio(float a, float b)
{
    const float ratio = a / b;
    return std::log(static_cast<double>(ratio));
}

double floorToStep(double value, ValueCurve curve)
{
    const int whole = static_cast<int>(std::floor(value));
    // Steps count from 0, not from the range's minimum: with a step of 12, 29 becomes 24.
    return whole - whole % curveStepSize(curve);
}

double mapToNatural(ValueCurve curve, double x, float min, float max)
{
    const double span = static_cast<double>(max) - min;
    switch (curve) {
    case kCurveLinear:
        return min + x * span;
    case kCurveExponential:
        // Both ends must be nonzero and of one sign for the logarithm. From 20 to 20000, 0.5 gives
        // about 632.
        return min * std::exp(x * logRatio(max, min));
    case kCurveSquare:
        return min + span * x * x;
    case kCurveCube:
        return min + span * x * x * x;
    // From 0 to 4, 0.5 gives 2.5 and so item 2. At 1 the sum passes 5, and the caller's limit
    // brings it back to 4.
    case kCurveInteger:
        // The sum is a float, so a value that lies within a float's rounding of the next item is on it.
        return std::floor(static_cast<float>(min + x * (span + 1) + kItemMargin));
    case kCurveSixSteps:
        // The half keeps a value that was rounded slightly low on its step. From 0 to 48, 12/49
        // gives 12.5 and so 12.
        return floorToStep(min + x * (span + 1) + 0.5, curve);
    case kCurveSwitch:
        return std::floor(min + x * span);
    case kCurveTwelveSteps:
        return floorToStep(min + x * (span + 1), curve);
    case kCurveSCurve:
        // Flat around the middle and steep at the ends: 0.75 gives just 0.5625 of the span.
        return min + span * (std::pow(2 * x - 1, 3) / 2 + 0.5);
    case kCurvePowerOfTwo:
        // Rounds the exponent down: from 1 to 8, 0.5 gives an exponent of 1.5, cut to 1, and so 2.
        return std::floor(min * std::exp2(std::floor(x * std::log2(max / min))));
    }
    return 0;
}

double mapToNormalised(ValueCurve curve, float natural, float min, float max)
{
    const double span = static_cast<double>(max) - min;
    const double offset = static_cast<double>(natural) - min;
    switch (curve) {
    case kCurveLinear:
    case kCurveSwitch:
        return offset / span;
    case kCurveExponential:
        return logRatio(natural, min) / logRatio(max, min);
    case kCurveSquare:
        return std::sqrt(offset / span);
    case kCurveCube:
        return std::cbrt(offset / span);
    case kCurveInteger:
    case kCurveSixSteps:
    case kCurveTwelveSteps:
        // Gives the lower edge of the item's stretch. From 0 to 4, item 2 gives 0.4, and item 4
        // gives 0.8 rather than 1.
        return offset / (span + 1);
    case kCurveSCurve:
        return 0.5 + std::cbrt(2 * offset / span - 1) / 2;
    case kCurvePowerOfTwo:
        return std::floor(std::log2(natural / min)) / std::log2(max / min);
    }
    return 0;
}

} // namespace

float curveToNatural(ValueCurve curve, float normalised, float min, float max)
{
    return limit(mapToNatural(curve, limit(normalised, 0, 1), min, max), min, max);
}

float curveToNormalised(ValueCurve curve, float natural, float min, float max)
{
    return limit(mapToNormalised(curve, limit(natural, min, max), min, max), 0, 1);
}

int curveStepCount(ValueCurve curve, float min, float max)
{
    if (curve <= kCurveCube)
        return 0;
    // Both ends count: 0 to 48 in steps of 6 has 48 / 6 + 1 = 9 values.
    return curve == kCurveSwitch ? 1 : static_cast<int>(max - min) / curveStepSize(curve) + 1;
}

int curveStepSize(ValueCurve curve)
{
    if (curve == kCurveTwelveSteps)
        return 12;
    return curve == kCurveSixSteps ? 6 : 1;
}

} // namespace tonalith
