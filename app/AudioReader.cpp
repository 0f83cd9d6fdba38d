#include "app/AudioReader.h"

#include "app/Failure.h"
#include "app/OggEnd.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace tonalith::app {
namespace {

constexpr std::string_view kTruncated = "the file is cut short";

/// A program that writes to a pipe cannot go back to its header, and leaves one of these lengths there.
bool isPlaceholder(std::int64_t length)
{
    constexpr std::int64_t kSlack = 0x100'0000;
    const auto isJustBelow = [length](std::int64_t limit) {
        return length >= limit - kSlack && length < limit;
    };
    return isJustBelow(0x8000'0000) || isJustBelow(0x1'0000'0000) || length == SF_COUNT_MAX;
}

/// Whether a line of libsndfile's log reads "<the samples' chunk> : <length> (should be <less>)".
bool reportsMissingSamples(const std::string& line)
{
    constexpr std::array<std::string_view, 5> kChunks{"data", "Data", "SSND", "riff", "Riff"};
    std::istringstream words(line);
    std::string chunk;
    std::int64_t promised = 0;
    std::int64_t present = 0;
    words >> chunk;
    words.ignore(std::ssize(line), ':') >> promised;
    words.ignore(std::ssize(line), 'e') >> present;
    return words && line.find("(should be") != std::string::npos &&
           std::count(kChunks.begin(), kChunks.end(), chunk) > 0 && promised > present &&
           !isPlaceholder(promised);
}

/// What libsndfile noted as it read the file, or, given null, as it failed to open the last one.
std::string logOf(SNDFILE* file)
{
    std::array<char, 4096> text{};
    sf_command(file, SFC_GET_LOG_INFO, text.data(), text.size());
    return text.data();
}

/// libsndfile takes a truncated file for a shorter one, and says so only in its log: for most containers
/// when it opens them, and for Ogg when it gets to the end. That an Ogg file "ended unexpectedly", without
/// the flag that ends its stream, it also says of a whole one that holds all its audio in one page, though
/// not when it reads one from a pipe, whose end cannot be read again. So the file's own last page has the
/// last word.
bool isTruncated(SNDFILE* file, const std::filesystem::path& path)
{
    std::istringstream log(logOf(file));
    for (std::string line; std::getline(log, line);) {
        if (reportsMissingSamples(line) ||
            (line.find("ended unexpectedly") != std::string::npos && !endsItsStream(path)))
            return true;
    }
    return false;
}

/// A header that gives no sample rate is refused as an internal error, and the rate is told only in the
/// summary at the end of the log.
std::optional<int> refusedSampleRate()
{
    constexpr std::string_view kSummaryLine = "\n Sample rate :";
    const std::string log = logOf(nullptr);
    const auto line = log.find(kSummaryLine);
    if (line == std::string::npos)
        return std::nullopt;
    int rate = 0;
    std::istringstream(log.substr(line + kSummaryLine.size())) >> rate;
    return rate > 0 ? std::nullopt : std::optional(rate);
}

std::string whyNotOpened(const std::filesystem::path& path)
{
    if (std::error_code unknown; std::filesystem::is_directory(path, unknown))
        return "it is a folder";
    if (const std::optional<int> rate = refusedSampleRate())
        return "its header gives a sample rate of " + std::to_string(*rate);
    return soundFileError(nullptr);
}

bool knowsLength(SNDFILE* file, const SF_INFO& info)
{
    // The length of an MP3 is a guess unless it has a header, and only a varying bit rate proves one.
    const bool isGuess = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG &&
                         sf_command(file, SFC_GET_BITRATE_MODE, nullptr, 0) == SF_BITRATE_MODE_CONSTANT;
    return info.seekable != 0 && info.frames != SF_COUNT_MAX && !isGuess;
}

template <int Channels>
void deinterleave(const float* interleaved, int frames, const std::array<float*, 2>& channels)
{
    for (int frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < Channels; ++channel)
            channels[channel][frame] = interleaved[frame * Channels + channel];
    }
}

/// Windows names files in wide characters, and the library's narrow call cannot spell them all there.
template <typename Character>
SNDFILE* openForReading(const Character* path, SF_INFO& info)
{
    if constexpr (std::is_same_v<Character, wchar_t>)
        return sf_wchar_open(path, SFM_READ, &info);
    else
        return sf_open(path, SFM_READ, &info);
}

} // namespace

AudioReader::AudioReader(const std::filesystem::path& path) : path_(path)
{
    SF_INFO info{};
    file_.reset(openForReading(path.c_str(), info));
    if (!file_)
        throw Failure("read", path, whyNotOpened(path));
    if (info.channels > 2)
        throw Failure("read", path, "it has " + std::to_string(info.channels) + " channels, not one or two");
    if (isTruncated(file_.get(), path))
        throw Failure("read", path, kTruncated);

    format_ = {info.samplerate, info.channels, std::nullopt, info.format};
    if (knowsLength(file_.get(), info))
        format_.frames = info.frames;
    information_ = readInformation(file_.get());
}

int AudioReader::read(AudioBuffer& buffer)
{
    interleaved_.resize(buffer.frames() * format_.channels);
    const auto frames = static_cast<int>(sf_readf_float(file_.get(), interleaved_.data(), buffer.frames()));
    if (sf_error(file_.get()) != SF_ERR_NO_ERROR)
        throw Failure("read", path_, "the file is damaged (" + soundFileError(file_.get()) + ")");
    position_ += frames;
    if (frames < buffer.frames())
        checkEnd();

    (format_.channels == 1 ? deinterleave<1> : deinterleave<2>)(interleaved_.data(), frames, buffer.from(0));
    return frames;
}

void AudioReader::checkEnd() const
{
    if (position_ < format_.frames.value_or(0) || isTruncated(file_.get(), path_))
        throw Failure("read", path_, kTruncated);
}

} // namespace tonalith::app
