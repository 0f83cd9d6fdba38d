#pragma once

#include "core/JSON.h"

#include <string_view>

namespace tonalith::test {

/// Ends the run unless the property holds. libFuzzer then keeps the input.
void require(bool holds, std::string_view property);

/// Whether `copy` is `document` but for what printing does: it rounds a number to six decimals or seven
/// digits, and turns one that is not finite into null.
bool isPrintedCopy(const JSONNode& document, const JSONNode& copy);

} // namespace tonalith::test
