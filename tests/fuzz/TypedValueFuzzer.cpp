// The input is a typed text. Its last bytes choose the parameter, and the settings that its meaning depends
// on.

#include "core/SettingsStore.h"
#include "editor/equaliser/TypedValue.h"
#include "tests/fuzz/Properties.h"
#include "tests/fuzz/Rig.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>

namespace tonalith::test {
namespace {

void checkReaders(const std::string& text)
{
    // Longer texts are left out of the comparison with strtod, though the other checks still apply
    // to them.
    constexpr std::size_t kLongestNumber = 31;
    const std::optional<float> number = readTypedNumber(text);
    const std::optional<float> note = readTypedNote(text);
    require(std::isfinite(number.value_or(0)), "a number is finite");
    require(std::isfinite(note.value_or(0)) && note.value_or(0) >= 0, "a note is a frequency");

    const bool isPlain =
        text.size() <= kLongestNumber && text.find_first_not_of(" +-.0123456789") == std::string::npos;
    // An unreadable text such as "+-" counts as 0 here, which is also what strtod answers when it
    // converts nothing.
    if (isPlain)
        require(number.value_or(0) == static_cast<float>(std::strtod(text.c_str(), nullptr)),
                "a plain number reads as the C library reads it");
    // The first point alone is replaced, so "1.5" is tried as "1,5".
    if (const std::size_t point = text.find('.'); isPlain && point != std::string::npos) {
        std::string withComma = text;
        withComma[point] = ',';
        require(readTypedNumber(withComma) == number, "a decimal comma reads as a point");
    }

    std::string small = text;
    std::replace(small.begin(), small.end(), 'K', 'k');
    require(readTypedNumber(small) == number, "a capital K reads as a small one");
}

/// The switches and menus show words and are never typed into.
bool hasValueField(int index)
{
    // The index is tested first, so that the table is not read for an index that is no parameter.
    return isParameter(index) && kParameterDefinitions[index].curve != kCurveSwitch &&
           kParameterDefinitions[index].curve != kCurveInteger;
}

/// What a user does who opens the entry field and presses Return.
void checkRetyping(Rig& rig, int index, bool noteMode)
{
    PlugEd& editor = rig.editor();
    const std::string shown = editor.getDisplayText(index, noteMode);
    // Has to be read before the text is typed back, since parseValueText may change the value.
    const float natural = rig.core().toNatural(index, editor.getParameter(index));
    editor.parseValueText(index, shown, noteMode);

    if (noteMode && editor.getParameterLabel(index) == "Hz") {
        // An octave has 1200 cents, so 440 against 440.25 Hz is about 0.98 and passes. The limit
        // leaves room for a note shown to the nearest cent.
        const float cents =
            1200 * std::log2(rig.core().toNatural(index, editor.getParameter(index)) / natural);
        require(std::abs(cents) < 1.01f, "typing the note that is shown keeps the pitch");
        require(editor.getDisplayText(index, noteMode) == shown,
                "typing the note that is shown shows it again");
    } else {
        // Compares what the two texts read as, so another spelling of the same number passes. Two
        // texts that both read as no number are equal too.
        require(readTypedNumber(editor.getDisplayText(index, noteMode)) == readTypedNumber(shown),
                "typing the value that is shown keeps it");
    }
}

// The order in which the values are consumed is the format of the input. Another order would give
// a stored input another meaning.
void fuzz(FuzzedDataProvider input)
{
    // The range reaches one past the parameters at both ends, so that the editor is also given an
    // index that names none.
    const int index = input.ConsumeIntegralInRange(-1, int{kNumParams});
    const bool noteMode = input.ConsumeBool();

    static Rig rig;
    settingsStore().setPreference("Number format", input.ConsumeIntegralInRange(0, 1));
    settingsStore().setPreference("Show True Q", input.ConsumeIntegralInRange(0, 1));
    rig.core().applyPreferences();
    rig.core().setParameter(index, rig.core().getParameterDefault(index));
    // Runs after the default is set, so a chosen kScale or kFShift keeps the value from the input.
    // The steps of 1/128 are exact in a float: 64 gives 0.5.
    for (const int setting : {kScale, kFShift})
        rig.core().setParameter(setting, input.ConsumeIntegralInRange(0, 128) / 128.0f);
    // Has to come after the other choices, since it takes all the bytes that they leave.
    const std::string text = input.ConsumeRemainingBytesAsString();
    checkReaders(text);

    const ParameterValues before = rig.values();
    rig.editor().parseValueText(index, text, noteMode);
    rig.checkAtRest();
    // Typing into kABBank is exempt, so there a change to other parameters is no failure.
    for (int other = 0; other < kNumParams && index != kABBank; ++other)
        require(other == index || rig.core().getParameter(other) == before[other],
                "typing changes no other parameter");
    if (!hasValueField(index))
        return;

    // The whole set is compared, the typed parameter included, so the text must not even move that
    // one.
    if (noteMode && rig.core().getParameterLabel(index) == "Hz" && !readTypedNote(text) &&
        !readTypedNumber(text))
        require(rig.values() == before, "an unreadable note changes nothing");
    checkRetyping(rig, index, noteMode);
}

} // namespace
} // namespace tonalith::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tonalith::test::fuzz({data, size});
    return 0;
}
