#include "app/program/Snapshot.h"

#include "app/AudioLoop.h"
#include "app/EditorWindow.h"
#include "app/Failure.h"
#include "app/OfflinePass.h"
#include "app/PngFile.h"
#include "app/devices/Devices.h"
#include "platform/os/Files.h"

#include <algorithm>
#include <cctype>

namespace tonalith::app {
namespace {

constexpr std::string_view kPictureExtension = ".png";

/// A step is longer than the editor's frame period, even by a coarse clock, so each draws one frame.
constexpr int kStepsPerSecond = 20;
constexpr int kStepMilliseconds = 1000 / kStepsPerSecond;
constexpr int kSteps = 2 * kStepsPerSecond;

os::Surface pictureAfterPlaying(AudioLoop& loop, Instance& instance)
{
    const EditorWindow window(instance);
    instance.prepareOfflinePass();

    AudioBuffer audio(instance.channels(), loop.format().sampleRate / kStepsPerSecond + 1);
    const int silentSteps = instance.latency() / audio.frames();
    os::Surface picture;
    for (int step = 0; step < silentSteps + kSteps; ++step) {
        loop.read(audio);
        renderInBlocks(instance, audio, audio.frames(), audio.frames());
        letTimePass(kStepMilliseconds);
        // The message loop would fit in a second frame whenever the first is slow.
        check(instance.call(&PlugInCalls::idle));
        picture = os::windowPicture(window.handle());
    }
    return picture;
}

bool isPictureExtension(std::string_view text)
{
    return std::ranges::equal(text, kPictureExtension,
                              [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
}

bool endsInPng(const std::filesystem::path& path)
{
    return isPictureExtension(os::toUtf8(path.extension()));
}

/// ".png" is a name without an extension, to the system and to the user alike.
bool isExtensionAlone(const std::filesystem::path& path)
{
    return isPictureExtension(os::toUtf8(path.filename()));
}

bool isTheInput(const SnapshotOptions& options)
{
    std::error_code unknown;
    return options.input != kTestSignalName &&
           std::filesystem::equivalent(options.output, options.input, unknown);
}

/// OUT comes before IN here, and after it in a render, so a song is easily named where the picture goes.
void checkPicturePath(const SnapshotOptions& options)
{
    if (isExtensionAlone(options.output))
        throw Failure("write", options.output,
                      "the name before " + std::string(kPictureExtension) + " is empty");
    if (!endsInPng(options.output))
        throw Failure("write", options.output,
                      "a picture's name must end in " + std::string(kPictureExtension));
    if (isTheInput(options))
        throw Failure("write", options.output, "it is the input");
    if (const std::error_code error = os::PendingFile(options.output).error())
        throw Failure("write", options.output, error.message());
}

} // namespace

void snapshot(const SnapshotOptions& options)
{
    checkPicturePath(options);
    AudioLoop loop(options.input);
    letTimePass(0);

    const PlugInModule module;
    Instance instance(module.type(TypeKind::offline, loop.format().channels), loop.format().sampleRate);
    applySettings(options.settings, instance,
                  {{options.input, "the input"}, {options.output, "the picture"}});

    const std::string png = encodePng(pictureAfterPlaying(loop, instance));
    if (const std::error_code error = os::replaceFile(options.output, png))
        throw Failure("write", options.output, error.message());
    saveBank(options.settings, instance);
}

} // namespace tonalith::app
