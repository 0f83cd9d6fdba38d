#include "app/program/Info.h"

#include "app/Instance.h"
#include "app/Settings.h"

#include <algorithm>
#include <iomanip>
#include <optional>
#include <vector>

namespace tonalith::app {
namespace {

constexpr int kAnySampleRate = 48000;

std::string_view longName(std::string_view names)
{
    return names.substr(0, names.find('\n'));
}

std::string spell(std::int32_t code)
{
    std::string text;
    for (int shift : {24, 16, 8, 0})
        text += static_cast<char>(code >> shift);
    return text;
}

void printTypes(std::ostream& out, const PlugInModule& module)
{
    out << "\nEffect types\n" << std::left;
    for (const EffectType& type : module.types()) {
        out << "  " << spell(type.info.code) << "  " << std::setw(11)
            << (type.info.kind == TypeKind::realTime ? "real-time" : "offline") << std::setw(8)
            << (type.info.inputFormat == ChannelFormat::stereo ? "stereo" : "mono")
            << longName(type.info.names) << '\n';
    }
}

template <typename... Cells>
std::ostream& printRow(std::ostream& out, std::string_view number, std::string_view name,
                       const Cells&... cells)
{
    out << std::right << std::setw(4) << number << "  " << std::left << std::setw(18) << name << std::right;
    return ((out << std::setw(11) << cells), ...);
}

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

/// An item's name, from the text that the plug-in shows for it: that text alone ("Off"), or the item's
/// number and the names of all `items` ("2 Stereo,Mid,Side,L,R"). Nothing for a number with a unit.
std::optional<std::string> nameOf(std::string_view text, int item, int items)
{
    const std::size_t blank = text.find(' ');
    if (!parseNumber(text.substr(0, blank)))
        return std::string(text);
    const std::vector<std::string> names =
        blank == std::string_view::npos ? std::vector<std::string>() : split(text.substr(blank + 1), ",/");
    return std::ssize(names) == items ? std::optional(names[item]) : std::nullopt;
}

/// "0 Off, 1 On": the natural value and the name of each item of a stepped control, or nothing.
std::string listChoices(const Instance& instance, int control, const ControlInfo& info)
{
    const double bottom = instance.toNatural(control, kControlBottom);
    const double step = (instance.toNatural(control, kControlTop) - bottom) / (info.stepCount - 1);
    std::string list;
    for (int item = 0; item < info.stepCount; ++item) {
        const double natural = bottom + item * step;
        const std::optional<std::string> name =
            nameOf(instance.textOf(control, instance.toControlValue(control, natural)), item, info.stepCount);
        if (!name)
            return "";
        list += (item == 0 ? "" : ", ") + formatNumber(natural) + ' ' + *name;
    }
    return list;
}

void printControls(std::ostream& out, const Instance& instance)
{
    out << "\nControls\n";
    printRow(out, "", "name", "from", "to", "default", "steps") << "  choices\n";
    for (int control = 1; control <= instance.info().controlCount; ++control) {
        const ControlInfo info = instance.describeControl(control);
        const auto show = [&](ControlValue value) {
            return info.isDiscrete ? formatNumber(instance.toNatural(control, value))
                                   : instance.textOf(control, value);
        };
        printRow(out, std::to_string(control), info.name, show(kControlBottom), show(kControlTop),
                 show(info.defaultValue), info.stepCount);
        if (const std::string choices = info.isDiscrete ? listChoices(instance, control, info) : "";
            !choices.empty())
            out << "  " << choices;
        out << '\n';
    }
}

} // namespace

void printInfo(std::ostream& out)
{
    const PlugInModule module;
    out << longName(module.group().productNames) << '\n';
    printTypes(out, module);
    printControls(out, Instance(module.type(TypeKind::offline, 2), kAnySampleRate));
}

} // namespace tonalith::app
