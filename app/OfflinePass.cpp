#include "app/OfflinePass.h"

#include <algorithm>

namespace tonalith::app {
namespace {

/// Longer than the plug-in's filters take to glide to their settings.
constexpr int kSettlingFrames = 2048;

/// Files are read and written in pieces of about this length, however small the blocks are.
constexpr int kPieceFrames = 16384;

void settle(Instance& instance)
{
    instance.prepareOfflinePass();
    AudioBuffer silence(instance.channels(), kSettlingFrames);
    renderInBlocks(instance, silence, kSettlingFrames, kSettlingFrames);
}

void fillWithSilence(AudioBuffer& buffer, int first, int frames)
{
    for (int channel = 0; channel < buffer.channels(); ++channel)
        std::fill_n(buffer.channel(channel) + first, frames, 0.0f);
}

} // namespace

void renderInBlocks(Instance& instance, AudioBuffer& buffer, int frames, int blockFrames)
{
    for (int frame = 0; frame < frames; frame += blockFrames) {
        const auto block = buffer.from(frame);
        instance.render(block.data(), block.data(), std::min(blockFrames, frames - frame));
    }
}

void runOfflinePass(Instance& instance, AudioSource& source, int blockFrames, const AudioSink& sink)
{
    settle(instance);

    // The latency is dropped from the start, and made up with as much silence after the end.
    int framesToDrop = instance.latency();
    int framesToPad = framesToDrop;

    AudioBuffer piece(instance.channels(), blockFrames * std::max(1, kPieceFrames / blockFrames));
    for (bool more = true; more || framesToPad > 0;) {
        const int read = more ? source.read(piece) : 0;
        more = read == piece.frames();

        const int padding = std::min(framesToPad, piece.frames() - read);
        fillWithSilence(piece, read, padding);
        framesToPad -= padding;

        const int frames = read + padding;
        renderInBlocks(instance, piece, frames, blockFrames);

        const int dropped = std::min(framesToDrop, frames);
        framesToDrop -= dropped;
        if (dropped < frames)
            sink(piece, dropped, frames);
    }
}

} // namespace tonalith::app
