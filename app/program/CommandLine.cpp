#include "app/program/CommandLine.h"

#include "app/Settings.h"
#include "app/program/Info.h"
#include "app/program/Play.h"
#include "app/program/Render.h"
#include "app/program/Snapshot.h"
#include "platform/os/Files.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <memory>
#include <numeric>

namespace tonalith::app {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kLargestBlock = 1 << 20;
constexpr const char* kOptionalInputHelp = "The audio file. Without one, the built-in test signal";

/// Comes before a range check, which would call anything but plain digits out of range.
CLI::Validator wholeNumberCheck()
{
    return {[](const std::string& text) {
                if (!parseNumber(text))
                    return text + " is not a number";
                if (text.find_first_not_of("+-0123456789") != std::string::npos)
                    return text + " is not a whole number";
                return std::string();
            },
            ""};
}

/// The path from the current folder as it is now. A file dialog on Windows moves that folder while a command
/// goes on, and the command opens its input again and writes its files at the end.
std::filesystem::path resolved(const std::filesystem::path& path)
{
    std::error_code unknown;
    std::filesystem::path absolute = std::filesystem::absolute(path, unknown);
    return unknown || path == kTestSignalName ? path : absolute;
}

/// Takes the text whole, where the parser would split a path at its blanks.
template <typename Path>
CLI::Option* addPath(CLI::App& command, const std::string& name, Path& path, const std::string& help)
{
    const auto store = [&path](const std::string& text) { path = resolved(os::pathFromUtf8(text)); };
    return command.add_option_function<std::string>(name, store, help)->type_name("FILE");
}

void addSettings(CLI::App& command, Settings& settings)
{
    addPath(command, "--bank", settings.bank, "Load this bank first");
    command
        .add_option("--set", settings.assignments, "Then set a control: \"Band3 Gain=6\". May be repeated")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    addPath(command, "--save-bank", settings.bankToSave, "Save the state as a bank at the end");
}

void addInfo(CLI::App& program, const Console& console)
{
    program.add_subcommand("info", "List the effect types and the controls")->callback([&console] {
        printInfo(console.out);
    });
}

void addRender(CLI::App& program, const Console& console)
{
    const auto options = std::make_shared<RenderOptions>();
    CLI::App& command = *program.add_subcommand("render", "Equalise a mono or stereo audio file");
    addPath(command, "IN", options->input, "The audio file, or :test for the built-in test signal")
        ->required();
    addPath(command, "OUT", options->output, "Where the result goes. May be IN")->required();
    addSettings(command, options->settings);
    command.add_option("--block", options->blockFrames, "The host's block size in frames")
        ->check(wholeNumberCheck())
        ->check(CLI::Range(1, kLargestBlock))
        ->capture_default_str();
    command.callback([options, &console] { render(*options, console); });
}

void addPlay(CLI::App& program, const Console& console)
{
    const auto options = std::make_shared<PlayOptions>();
    CLI::App& command = *program.add_subcommand("play", "Loop an audio file, with the editor in a window");
    addPath(command, "IN", options->input, kOptionalInputHelp);
    addSettings(command, options->settings);
    command.callback([options, &console] { play(*options, console); });
}

void addSnapshot(CLI::App& program)
{
    const auto options = std::make_shared<SnapshotOptions>();
    CLI::App& command = *program.add_subcommand("snapshot", "Run some audio and save the editor's picture");
    addPath(command, "OUT", options->output, "Where the PNG picture goes")->required();
    addPath(command, "IN", options->input, kOptionalInputHelp);
    addSettings(command, options->settings);
    command.callback([options] { snapshot(*options); });
}

/// "a, b and c"
std::string listed(const std::vector<const CLI::App*>& commands)
{
    std::string list;
    for (std::size_t i = 0; i < commands.size(); ++i)
        list += (i == 0 ? "" : i + 1 < commands.size() ? ", " : " and ") + commands[i]->get_name();
    return list;
}

/// The words that no option nor argument took, in the order in which they were given.
std::string unexpectedWords(const CLI::App& program)
{
    const std::vector<std::string> words = program.remaining(true);
    const std::string list = std::accumulate(words.begin(), words.end(), std::string(),
                                             [](const std::string& all, const std::string& word) {
                                                 return all.empty() ? word : all + ' ' + word;
                                             });
    return (words.size() > 1 ? "The following arguments were not expected: "
                             : "The following argument was not expected: ") +
           list;
}

/// The parser would only ask for a command where the first word names none. It takes the words from the
/// back, and so would list those that it did not expect backwards.
std::string usageProblem(const CLI::App& program, const CLI::ParseError& error)
{
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr)
        return unexpectedWords(program);
    const std::vector<std::string> unknown = program.remaining();
    if (!program.get_subcommands().empty() || unknown.empty())
        return error.what();
    return "\"" + unknown.front() + "\" is not a command; the commands are " +
           listed(program.get_subcommands([](const CLI::App*) { return true; }));
}

} // namespace

int runProgram(const std::vector<std::string>& arguments, const Console& console)
{
    CLI::App program("A small host for the Tonalith equaliser.", "tonalith");
    program.require_subcommand(1);
    // On Windows the parser would take a path that starts with a slash for an option.
    program.allow_windows_style_options(false);
    addInfo(program, console);
    addRender(program, console);
    addPlay(program, console);
    addSnapshot(program);

    try {
        // The parser takes its arguments from the back.
        program.parse(std::vector(arguments.rbegin(), arguments.rend()));
        return 0;
    } catch (const CLI::Success& request) {
        return program.exit(request, console.out, console.errors);
    } catch (const CLI::ParseError& error) {
        console.complain() << usageProblem(program, error) << " (see tonalith --help)\n";
        return kExitUsage;
    } catch (const std::exception& error) {
        console.complain() << error.what() << '\n';
        return kExitFailure;
    }
}

} // namespace tonalith::app
