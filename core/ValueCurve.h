#pragma once

namespace tonalith {

/// How a normalised value, 0 to 1, maps to a parameter's natural range.
enum ValueCurve : int {
    kCurveLinear,
    kCurveExponential,
    kCurveSquare,
    kCurveCube,
    kCurveInteger,
    kCurveSixSteps,
    kCurveSwitch, ///< On only at exactly 1.
    kCurveTwelveSteps,
    kCurveSCurve,
    kCurvePowerOfTwo,
};

/// Both directions limit their argument and their result to the range.
float curveToNatural(ValueCurve curve, float normalised, float min, float max);
float curveToNormalised(ValueCurve curve, float natural, float min, float max);

/// How many values a stepped curve has; but 1 for a switch, and 0 for a continuous curve.
int curveStepCount(ValueCurve curve, float min, float max);
/// How far apart its natural values are; 1 for a continuous curve.
int curveStepSize(ValueCurve curve);

} // namespace tonalith
