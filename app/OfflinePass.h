#pragma once

#include "app/AudioSource.h"
#include "app/Instance.h"

#include <functional>

namespace tonalith::app {

/// Receives the frames of `buffer` from `first` up to `end`.
using AudioSink = std::function<void(const AudioBuffer& buffer, int first, int end)>;

/// [audio thread] Renders the first `frames` of the buffer in place, `blockFrames` at a time.
void renderInBlocks(Instance& instance, AudioBuffer& buffer, int frames, int blockFrames);

/// Runs all of `source` through an instance of an offline type, in constant memory. The sink gets as
/// many frames as the source gave, aligned with them, and fully equalised from the first.
void runOfflinePass(Instance& instance, AudioSource& source, int blockFrames, const AudioSink& sink);

} // namespace tonalith::app
