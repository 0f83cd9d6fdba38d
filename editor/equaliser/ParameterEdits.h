#pragma once

#include <optional>
#include <string_view>

// What the editor's gestures do to the parameters. The host hears every value. [window thread]

namespace tonalith {

class Plug;

/// Sets the six band gains to 0 dB. Here and in the next one, each change is a gesture for the host, and
/// together they are one step to undo.
void flattenBandGains(Plug& core);

/// Sets every parameter of the nine filters to its default.
void resetBands(Plug& core);

/// Turns a band's boost into the same cut, and a cut into a boost, in a gesture that can be undone.
void invertGain(Plug& core, int gain);

/// Sets kScale while each band keeps its gain in decibels. Nothing changes if one of them could not.
/// From a Scale of 0 the bands stay as they are.
void rebaseScale(Plug& core, float normalised);

/// Sets kFShift while each band keeps its frequency in hertz, as far as its range allows.
void rebaseShift(Plug& core, float normalised);

/// The normalised value of what was typed for a parameter. With `noteMode` a frequency may be given as a
/// note, and an unreadable one is ignored. Any other unreadable text gives the default.
std::optional<float> typedValue(const Plug& core, int index, std::string_view text, bool noteMode);

} // namespace tonalith
