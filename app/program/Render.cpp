/*
 * Passes the input block by block through an offline instance into the writer, and commits the
 * output only once the whole pass has succeeded. A failure or a stop request leaves the pass as an
 * exception, so neither the output nor the bank is then saved. Clipping is only warned of, after
 * both have been.
 */
#include "app/program/Render.h"

#include "app/AudioWriter.h"
#include "app/Failure.h"
#include "app/OfflinePass.h"
#include "app/program/StopRequest.h"

namespace tonalith::app {
namespace {

/// A line on the terminal that is rewritten as the render goes on, and wiped when it ends.
class ProgressLine {
public:
    ProgressLine(const Console& console, const AudioFormat& format) : console_(console), format_(format) {}

    // Overwrites the last text with as many spaces. It also runs when the pass throws, so the
    // message that follows starts on an empty line.
    ~ProgressLine()
    {
        if (!shown_.empty())
            console_.errors << '\r' << std::string(shown_.size(), ' ') << '\r' << std::flush;
    }

    void advance(int frames)
    {
        done_ += frames;
        if (!console_.isTerminal)
            return;
        // An unknown length counts as 0, which selects seconds and avoids a division by zero.
        // After 120000 frames at 48000 Hz, a total of 480000 gives "25%" and an unknown total
        // gives "2 s".
        const std::int64_t total = format_.frames.value_or(0);
        const std::string text =
            "Rendering: " + (total > 0 ? std::to_string(done_ * 100 / total) + "%"
                                       : std::to_string(done_ / format_.sampleRate) + " s");
        // Blocks are often shorter than one step of the display, so only a changed text is
        // written.
        if (text != shown_)
            console_.errors << '\r' << text << std::flush;
        shown_ = text;
    }

private:
    const Console& console_;
    AudioFormat format_;
    std::int64_t done_ = 0;
    std::string shown_;
};

} // namespace

void render(const RenderOptions& options, const Console& console)
{
    auto source = openAudio(options.input);
    const AudioFormat format = source->format();

    const PlugInModule module;
    Instance instance(module.type(TypeKind::offline, format.channels), format.sampleRate);
    applySettings(options.settings, instance, {{options.input, "the input"}, {options.output, "the output"}});

    // Lives until the function returns. A first signal that comes during the commit or the saving
    // of the bank therefore does not cut them short.
    const StopRequest stopRequest;
    AudioWriter writer(options.output, format, source->information());
    {
        ProgressLine progress(console, format);
        runOfflinePass(instance, *source, options.blockFrames,
                       [&](const AudioBuffer& audio, int first, int end) {
                           // Checked before each block is written. The exception also ends the
                           // pass, which has no other way to be stopped from here.
                           if (stopRequest.wasMade())
                               throw Failure("interrupted");
                           writer.write(audio, first, end);
                           progress.advance(end - first);
                       });
    }

    // The output may be the input, and not every system replaces a file that is open.
    source.reset();
    writer.commit();
    saveBank(options.settings, instance);

    if (const std::int64_t clipped = writer.clippedSamples(); clipped > 0)
        console.complain() << "warning: " << clipped << (clipped == 1 ? " sample" : " samples")
                           << " clipped; lower \"Gain\" to avoid it\n";
}

} // namespace tonalith::app
