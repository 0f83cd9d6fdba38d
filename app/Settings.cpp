#include "app/Settings.h"

#include "app/Failure.h"
#include "platform/os/Files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tonalith::app {
namespace {

constexpr std::size_t kLargestBank = 16 << 20;

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

bool canTake(const Instance& instance, int control, double natural)
{
    if (instance.toNatural(control, instance.toControlValue(control, natural)) == natural)
        return true;
    if (instance.describeControl(control).isDiscrete)
        return false;

    // The way back proves no more, since it rounds.
    // What tells a value in range is that the control still responds around it.
    const double nudge = std::max(1e-4, 1e-5 * std::abs(natural));
    return instance.toControlValue(control, natural - nudge) !=
           instance.toControlValue(control, natural + nudge);
}

std::string describeRange(const Instance& instance, int control)
{
    const double bottom = instance.toNatural(control, kControlBottom);
    const double top = instance.toNatural(control, kControlTop);
    std::string text = formatNumber(std::min(bottom, top)) + " to " + formatNumber(std::max(bottom, top));
    if (const ControlInfo info = instance.describeControl(control); info.isDiscrete)
        text += " in steps of " + formatNumber((top - bottom) / (info.stepCount - 1));
    return text;
}

void loadBank(const std::filesystem::path& path, Instance& instance)
{
    const os::FileContents file = os::readFile(path, kLargestBank);
    if (file.error)
        throw Failure("read", path, file.error.message());
    try {
        instance.loadState(file.bytes);
    } catch (const PlugInFailure&) {
        throw Failure("read", path, "it is damaged, or no bank");
    }
}

void checkWritable(const std::filesystem::path& path)
{
    if (const std::error_code error = os::PendingFile(path).error())
        throw Failure("write", path, error.message());
}

} // namespace

std::optional<double> parseNumber(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void applySettings(const Settings& settings, Instance& instance)
{
    if (settings.bank)
        loadBank(*settings.bank, instance);
    for (const std::string& assignment : settings.assignments)
        assign(instance, assignment);
    if (settings.bankToSave)
        checkWritable(*settings.bankToSave);
}

void saveBank(const Settings& settings, Instance& instance)
{
    if (!settings.bankToSave)
        return;
    if (const std::error_code error = os::replaceFile(*settings.bankToSave, instance.saveState()))
        throw Failure("write", *settings.bankToSave, error.message());
}

void assign(Instance& instance, std::string_view assignment)
{
    const std::string quoted = '"' + std::string(assignment) + '"';
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos)
        throw Failure(quoted + " is not of the form NAME=VALUE");

    const int control = instance.findControl(trimmed(assignment.substr(0, equals)));
    const std::optional<double> natural = parseNumber(trimmed(assignment.substr(equals + 1)));
    if (!natural)
        throw Failure("the value in " + quoted + " is not a number");
    if (!canTake(instance, control, *natural))
        throw Failure("the value in " + quoted + " is out of range: " + describeRange(instance, control));
    instance.setValue(control, instance.toControlValue(control, *natural));
}

std::string formatNumber(double value)
{
    constexpr int kDigits = 6;
    std::array<char, 32> text{};
    // Adding 0 takes the sign from a negative zero.
    std::to_chars(text.data(), &text.back(), value + 0.0, std::chars_format::general, kDigits);
    return text.data();
}

} // namespace tonalith::app
