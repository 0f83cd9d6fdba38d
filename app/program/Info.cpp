/*
 * Loads the plug-in module, lists its effect types, then creates one instance and asks it for each
 * control's range, default and choices. Everything goes to the stream that the caller passes.
 * Columns are made with field widths, which hold for one item only, and with alignment flags,
 * which stay set on the stream until changed.
 */
#include "app/program/Info.h"

#include "app/Choices.h"
#include "app/Settings.h"

#include <iomanip>

namespace tonalith::app {
namespace {

// The instance made with it only describes its controls and processes no audio.
constexpr int kAnySampleRate = 48000;

// Takes the part before the first line break, or the whole text if there is none. The result
// points into the argument's characters, so it must not outlive them.
std::string_view longName(std::string_view names)
{
    return names.substr(0, names.find('\n'));
}

// The code packs four characters, the highest byte first: 0x41424344 gives "ABCD".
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
    // The name is aligned left and all else right, so the flag is switched twice. The fold needs
    // at least one cell, since its value is the stream that is returned.
    out << std::right << std::setw(4) << number << "  " << std::left << std::setw(18) << name << std::right;
    return ((out << std::setw(11) << cells), ...);
}

/// "0 Off, 1 On": the natural value and the name of each item of a stepped control, or the name alone where
/// it begins with that value ("6 dB, 12 dB"). Nothing for a continuous control.
std::string listChoices(const Instance& instance, int control)
{
    std::string list;
    for (const Choice& choice : choicesOf(instance, control)) {
        const std::string number = formatNumber(choice.natural);
        // The space after the number matters: without it, 1 would match "12 dB" and its own value
        // would be left out.
        list += (list.empty() ? "" : ", ") +
                (choice.name.starts_with(number + ' ') ? choice.name : number + ' ' + choice.name);
    }
    return list;
}

void printControls(std::ostream& out, const Instance& instance)
{
    out << "\nControls\n";
    printRow(out, "", "name", "from", "to", "default", "steps") << "  choices\n";
    // Controls are numbered from 1, so the last one is controlCount itself.
    for (int control = 1; control <= instance.info().controlCount; ++control) {
        const ControlInfo info = instance.describeControl(control);
        const auto show = [&](ControlValue value) {
            // A stepped control shows its natural value, as its names are listed under "choices".
            // A continuous one shows the text that the instance gives.
            return info.isDiscrete ? formatNumber(instance.toNatural(control, value))
                                   : instance.textOf(control, value);
        };
        printRow(out, std::to_string(control), info.name, show(kControlBottom), show(kControlTop),
                 show(info.defaultValue), info.stepCount);
        if (const std::string choices = listChoices(instance, control); !choices.empty())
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
