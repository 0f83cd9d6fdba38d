/*
 * Ends the process with a message when a property fails, and compares a JSON tree with its reread
 * print, node by node.
 */
#include "tests/fuzz/Properties.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace tonalith::test {

void require(bool holds, std::string_view property)
{
    if (holds)
        return;
    std::cerr << "It is not true that " << property << ".\n";
    std::abort();
}

bool isPrintedCopy(const JSONNode& document, const JSONNode& copy)
{
    constexpr double kRounding = 0.51e-6;
    const double number = document.valueDouble;
    if (copy.key != document.key)
        return false;
    if (!std::isfinite(number))
        return copy.type == kJSONNull;

    // The plain term allows for half a unit in the sixth decimal and a little more. Above 1e9 the
    // allowance grows with the number, so 2e9 may be off by 1020.
    const double tolerance =
        std::abs(number) > 1e9 ? kRounding * std::abs(number) : kRounding + 1e-15 * std::abs(number);
    return copy.type == document.type && copy.valueString == document.valueString &&
           std::abs(copy.valueDouble - number) <= tolerance &&
           std::equal(document.children.begin(), document.children.end(), copy.children.begin(),
                      copy.children.end(), isPrintedCopy);
}

} // namespace tonalith::test
