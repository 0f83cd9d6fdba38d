/*
 * Encodes float audio into a pending file, which `commit` completes and puts in place. Samples go
 * from the caller's buffer through `interleaved_`, and for integer formats on through `integers_`,
 * to libsndfile, which writes its bytes through `output_`. After opening, writing and closing, the
 * error kept by `output_` is looked at before libsndfile's, because it names the cause on the
 * disk. `commit` comes last and once, as it gives up the file handle.
 */
#include "app/AudioWriter.h"

#include "app/Encodings.h"
#include "app/Failure.h"

#include <algorithm>
#include <cmath>

namespace tonalith::app {
namespace {

template <int Channels>
void interleave(const AudioBuffer& buffer, int first, int end, float* interleaved)
{
    // In stereo, `first` 2 and `end` 4 give L2 R2 L3 R3.
    for (int frame = first; frame < end; ++frame) {
        for (int channel = 0; channel < Channels; ++channel)
            *interleaved++ = buffer.channel(channel)[frame];
    }
}

} // namespace

AudioWriter::AudioWriter(const std::filesystem::path& path, const AudioFormat& format,
                         const FileInformation& information)
    : path_(path), pending_(path), encoding_(chooseEncoding(format, path))
{
    if (pending_.error())
        throw Failure("write", path, pending_.error().message());

    file_ = output_.open(pending_.path(), {0, format.sampleRate, format.channels, encoding_, 0, 0});
    // A failed disk operation also leaves `file_` null, and libsndfile would know no reason for
    // it.
    checkOutput();
    if (!file_)
        throw Failure("write", path, soundFileError(nullptr));
    // That chunk costs a pass over the samples, and its time stamp would make equal renders differ.
    // Switching it off adds it to a container that has none, so it is switched on first.
    for (const int wanted : {SF_TRUE, SF_FALSE})
        sf_command(file_.get(), SFC_SET_ADD_PEAK_CHUNK, nullptr, wanted);
    writeInformation(file_.get(), information);
}

void AudioWriter::write(const AudioBuffer& buffer, int first, int end)
{
    const int frames = end - first;
    interleaved_.resize(frames * buffer.channels());
    (buffer.channels() == 1 ? interleave<1> : interleave<2>)(buffer, first, end, interleaved_.data());

    const sf_count_t written = integerBitsOf(encoding_) > 0
                                   ? writeAsIntegers(frames)
                                   : sf_writef_float(file_.get(), interleaved_.data(), frames);
    checkOutput();
    if (written != frames || sf_error(file_.get()) != SF_ERR_NO_ERROR)
        throw Failure("write", path_, soundFileError(file_.get()));
}

// libsndfile's own conversion either wraps around or rounds downwards, and counts nothing.
sf_count_t AudioWriter::writeAsIntegers(int frames)
{
    const int bits = integerBitsOf(encoding_);
    // For 16 bits this is 32768. A sample of 1.0 becomes 32768, is limited to 32767 and counted,
    // while -1.0 becomes -32768 and fits. The arithmetic is in double because a float cannot hold
    // 2147483647, the limit for 32 bits.
    const double fullScale = std::ldexp(1.0, bits - 1);
    integers_.resize(interleaved_.size());
    std::transform(interleaved_.begin(), interleaved_.end(), integers_.begin(), [&](float sample) {
        const double rounded = std::rint(sample * fullScale);
        const double limited = std::clamp(rounded, -fullScale, fullScale - 1);
        clippedSamples_ += limited != rounded;
        // `sf_writef_int` takes full 32-bit integers and keeps their upper bits, so a 16-bit value
        // moves up by 16.
        return static_cast<int>(limited) << (32 - bits);
    });
    return sf_writef_int(file_.get(), integers_.data(), frames);
}

void AudioWriter::commit()
{
    // A FLAC file without samples would get no header. Ogg, given this command, drops the end of its audio.
    if ((encoding_ & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC)
        sf_command(file_.get(), SFC_UPDATE_HEADER_NOW, nullptr, 0);
    // Closing makes the encoder write its last data, so it must come before `output_` closes.
    // `release` keeps `file_` from closing the handle a second time.
    const int closingError = sf_close(file_.release());
    output_.close();
    checkOutput();
    if (closingError != SF_ERR_NO_ERROR)
        throw Failure("write", path_, sf_error_number(closingError));
    // The length is final only after closing, and has to be checked before the file takes its
    // name.
    checkLength();
    if (const std::error_code error = pending_.commit())
        throw Failure("write", path_, error.message());
}

void AudioWriter::checkOutput() const
{
    if (output_.error())
        throw Failure("write", path_, output_.error().message());
}

void AudioWriter::checkLength() const
{
    const int container = encoding_ & SF_FORMAT_TYPEMASK;
    // These containers store their sizes in 32-bit fields, which end at 4294967295 bytes.
    const bool countsIn32Bits =
        container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX || container == SF_FORMAT_AIFF;
    if (countsIn32Bits && std::filesystem::file_size(pending_.path()) > UINT32_MAX)
        throw Failure("write", path_, "its container holds no more than 4 GB (.w64 and .caf do)");
}

} // namespace tonalith::app
