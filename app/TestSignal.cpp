/*
 * Synthesises four bars of stereo sound, a block at a time. Each read() goes on from position_,
 * from which it derives the bar, the step and the age of both notes, and it mixes a bass note, an
 * arpeggio note and noise. Each channel draws on its own noise generator once per frame, so the
 * samples do not depend on how the reads are divided.
 */
#include "app/TestSignal.h"

#include <sndfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <numeric>

namespace tonalith::app {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kNoteFrames = kSampleRate / 4;
constexpr int kNotesPerBar = 8;
constexpr int kBarFrames = kNotesPerBar * kNoteFrames;

/// In semitones above the low A: each bar's root, and each note's distance from it.
constexpr double kLowA = 55;
constexpr std::array kRoots{0, -4, 3, -2};
constexpr std::array<int, kNotesPerBar> kArpeggio{24, 31, 36, 38, 43, 38, 36, 31};
// 4 bars of 96000 frames each: 384000 frames.
constexpr int kLength = kRoots.size() * kBarFrames;

constexpr double kBassLevel = 0.06;
constexpr double kNoteLevel = 0.05;
constexpr double kNoiseLevel = 0.008;

/// A plucked string, `age` frames into a note of `length` frames. It starts and ends at 0.
double pluck(int semitones, int age, int length)
{
    constexpr int kHarmonics = 8;
    constexpr double kAttackFrames = 100;
    // Twelve semitones double the frequency, so 24 gives 220 Hz.
    const double phase = 2 * std::numbers::pi * kLowA * std::exp2(semitones / 12.0) * age / kSampleRate;
    const double remaining = 1 - static_cast<double>(age) / length;

    double sum = 0;
    double decay = 1;
    for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
        // The nth harmonic fades as the nth power of what remains, so the tone dulls as it dies
        // away: halfway through, the first is at 1/2 and the eighth at 1/256.
        decay *= remaining;
        sum += decay * std::sin(harmonic * phase) / harmonic;
    }
    // The ramp over the first 100 frames keeps the onset from clicking.
    return std::min(age / kAttackFrames, 1.0) * sum;
}

} // namespace

double TestSignal::PinkNoise::white()
{
    return 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
}

double TestSignal::PinkNoise::next()
{
    // Counts 1, 2, 3, 4 give octaves 0, 1, 0, 2, so entry k is renewed every 2^(k+1) calls. Count
    // 2048 is the first to give 11, which is past the end and renews nothing.
    const std::size_t octave = std::countr_zero(++count_);
    if (octave < octaves_.size())
        octaves_[octave] = white();
    return std::accumulate(octaves_.begin(), octaves_.end(), white());
}

AudioFormat TestSignal::format() const
{
    return {kSampleRate, 2, kLength, SF_FORMAT_WAV | SF_FORMAT_FLOAT};
}

int TestSignal::read(AudioBuffer& buffer)
{
    // At the end this is 0, and so is the result.
    const int frames = std::min(buffer.frames(), kLength - position_);
    for (int frame = 0; frame < frames; ++frame, ++position_) {
        const int root = kRoots[position_ / kBarFrames];
        const int step = position_ / kNoteFrames % kNotesPerBar;
        const double bass = kBassLevel * pluck(root, position_ % kBarFrames, kBarFrames);
        const double note = kNoteLevel * pluck(root + kArpeggio[step], position_ % kNoteFrames, kNoteFrames);
        for (int channel = 0; channel < 2; ++channel) {
            // Even steps lean left and odd ones right: the other channel gets the note at half
            // level.
            const double pan = step % 2 == channel ? 1 : 0.5;
            const double noise = kNoiseLevel * noise_[channel].next();
            buffer.channel(channel)[frame] = static_cast<float>(bass + pan * note + noise);
        }
    }
    return frames;
}

} // namespace tonalith::app
