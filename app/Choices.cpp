/*
 * Lists the items of a discrete control at even steps through its natural range, and finds one by
 * name. Names come from `kEditorNames` for the controls listed there, otherwise from the plug-in's
 * text for each item, which `nameOf` takes apart. A single item without a name empties the whole
 * list, so a caller gets names for all items or for none.
 */
#include "app/Choices.h"

#include "app/Settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <span>

namespace tonalith::app {
namespace {

/// The plug-in's own texts name Mode's items out of their order, and the slots by number alone.
struct EditorNames {
    std::string_view control;
    std::span<const std::string_view> items;
};

constexpr std::array<std::string_view, 5> kModeNames{"Digital", "Digital+", "Minimum Phase", "Analogue Phase",
                                                     "Linear Phase"};
constexpr std::array<std::string_view, 8> kSlotNames{"A", "B", "C", "D", "E", "F", "G", "H"};
constexpr std::array<EditorNames, 2> kEditorNames{{{"Mode", kModeNames}, {"A/B", kSlotNames}}};

// Empty for a control that is not in the table, which sends `choicesOf` to the plug-in's texts.
std::span<const std::string_view> editorNamesOf(std::string_view control)
{
    const auto* named = std::ranges::find(kEditorNames, control, &EditorNames::control);
    return named != kEditorNames.end() ? named->items : std::span<const std::string_view>();
}

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> parts;
    // Running up to and including the size gives a last, empty part after a closing separator:
    // "A,B," splits into "A", "B" and "". Empty parts are kept so that later names stay at their
    // item's number.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

/// An item's name, from the text that the plug-in shows for it: that text alone ("Off", or a value with its
/// unit, "18 dB"), or the item's number and the names of all `items` ("2 Stereo,Mid,Side,L,R").
std::optional<std::string> nameOf(std::string_view text, int item, int items)
{
    // Without a blank, `npos` makes the whole text the first word.
    const std::size_t blank = text.find(' ');
    if (!parseNumber(text.substr(0, blank)))
        return std::string(text);
    const std::string_view rest = blank == std::string_view::npos ? "" : text.substr(blank + 1);
    // "18 dB" leaves "dB", which has no separator, so the full text is the name. A bare "3" leaves
    // nothing and names no item.
    if (rest.find_first_of(",/") == std::string_view::npos)
        return rest.empty() ? std::nullopt : std::optional<std::string>(text);
    const std::vector<std::string> names = split(rest, ",/");
    // For "2 Stereo,Mid,Side,L,R", item 2 of 5 is "Side". The index is `item`, not the number in
    // the text. If the count differs, names cannot be matched to items.
    return std::ssize(names) == items ? std::optional(names[item]) : std::nullopt;
}

bool equalAsideFromCase(std::string_view one, std::string_view other)
{
    // `std::tolower` is undefined for negative values, which a plain `char` outside ASCII can
    // have.
    return std::ranges::equal(
        one, other, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

std::vector<Choice> choicesOf(const Instance& instance, int control)
{
    const ControlInfo info = instance.describeControl(control);
    if (!info.isDiscrete)
        return {};
    const std::span<const std::string_view> editorNames = editorNamesOf(info.name);
    const double bottom = instance.toNatural(control, kControlBottom);
    // There is one gap fewer than there are items: 5 items from 0 to 4 lie 1 apart.
    const double step = (instance.toNatural(control, kControlTop) - bottom) / (info.stepCount - 1);
    std::vector<Choice> choices;
    for (int item = 0; item < info.stepCount; ++item) {
        const double natural = bottom + item * step;
        // The table counts only if it has a name for each step.
        const std::optional<std::string> name =
            std::ssize(editorNames) == info.stepCount
                ? std::string(editorNames[item])
                : nameOf(instance.textOf(control, instance.toControlValue(control, natural)), item,
                         info.stepCount);
        if (!name)
            return {};
        choices.push_back({natural, *name});
    }
    return choices;
}

const Choice* findChoice(const std::vector<Choice>& choices, std::string_view name)
{
    // The first match wins. The result points into `choices`, so it lasts only while that vector
    // lives unchanged, and is null when no name matches.
    const auto found = std::ranges::find_if(
        choices, [name](const Choice& choice) { return equalAsideFromCase(choice.name, name); });
    return found != choices.end() ? &*found : nullptr;
}

} // namespace tonalith::app
