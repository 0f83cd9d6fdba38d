#include "app/Settings.h"

#include "app/Choices.h"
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

/// The same file by either name, or through a link, or the same name of a file that is not yet there.
bool isSameFile(const std::filesystem::path& one, const std::filesystem::path& other)
{
    std::error_code unknown;
    if (std::filesystem::equivalent(one, other, unknown))
        return true;
    std::error_code oneUnknown;
    std::error_code otherUnknown;
    const std::filesystem::path oneResolved = std::filesystem::weakly_canonical(one, oneUnknown);
    const std::filesystem::path otherResolved = std::filesystem::weakly_canonical(other, otherUnknown);
    return !oneUnknown && !otherUnknown && oneResolved == otherResolved;
}

/// Whether the module takes these bytes for a bank. A fresh instance tries them, so that the one that does
/// the work never sees them.
bool isBank(const Instance& like, std::string_view bytes)
{
    constexpr int kAnySampleRate = 48000;
    try {
        Instance(like.type(), kAnySampleRate).loadState(bytes);
        return true;
    } catch (const PlugInFailure&) {
        return false;
    }
}

/// A file that is there already must be a bank: a slip of the name would otherwise lose a song or a picture.
/// What is no regular file is left to the check for writing, which refuses it without opening it.
void checkNoOtherDocument(const std::filesystem::path& path, const Instance& instance)
{
    std::error_code unknown;
    if (!std::filesystem::is_regular_file(path, unknown))
        return;
    const os::FileContents file = os::readFile(path, kLargestBank);
    if (file.error && file.error != std::errc::file_too_large)
        throw Failure("read", path, file.error.message());
    if (file.error || !isBank(instance, file.bytes))
        throw Failure("write", path, "it is not a bank");
}

void checkBankToSave(const std::filesystem::path& path, const Instance& instance,
                     std::initializer_list<CommandFile> files)
{
    for (const CommandFile& other : files) {
        if (isSameFile(path, other.path))
            throw Failure("write", path, "it is " + std::string(other.role));
    }
    checkNoOtherDocument(path, instance);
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

void applySettings(const Settings& settings, Instance& instance, std::initializer_list<CommandFile> files)
{
    if (settings.bankToSave)
        checkBankToSave(*settings.bankToSave, instance, files);
    if (settings.bank)
        loadBank(*settings.bank, instance);
    for (const std::string& assignment : settings.assignments)
        assign(instance, assignment);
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
    const std::string_view value = trimmed(assignment.substr(equals + 1));
    const std::vector<Choice> choices = choicesOf(instance, control);
    const Choice* chosen = findChoice(choices, value);
    const std::optional<double> natural = chosen ? chosen->natural : parseNumber(value);
    if (!natural && !choices.empty())
        throw Failure("the value in " + quoted +
                      " is neither a number nor a choice (\"tonalith info\" lists them)");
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
