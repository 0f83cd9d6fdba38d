#pragma once

#include "app/Instance.h"
#include "tests/support/TestWindow.h"

namespace tonalith::test {

struct PreferenceRow {
    int tab;
    int row;
};

constexpr PreferenceRow kMeterTypeRow{0, 1};
constexpr PreferenceRow kSliderLabelsRow{0, 7};
constexpr PreferenceRow kFirLengthRow{1, 6};
constexpr PreferenceRow kSlotAutomationRow{3, 8};

/// Opens the settings panel of the editor in `window`, clicks on an option and closes the panel again.
void choosePreference(TestWindow& window, const app::Instance& instance, PreferenceRow row, int option);

} // namespace tonalith::test
