#include "tests/module/support/SettingsPanel.h"

#include "app/EmbeddedEditor.h"

namespace tonalith::test {

void choosePreference(TestWindow& window, const app::Instance& instance, PreferenceRow row, int option)
{
    constexpr os::Point kSetupButton{700, 12};

    // The panel opens in the middle of every layout.
    const os::Point panel{79, app::editorSize(instance).height / 2 - 127};
    window.click(kSetupButton);
    window.click(panel + os::Point{60 + 120 * row.tab, 16});
    window.click(panel + os::Point{180 + 70 * option, 55 + 24 * row.row});
    window.click(kSetupButton);
}

} // namespace tonalith::test
