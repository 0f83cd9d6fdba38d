/*
 * Chooses the libsndfile encoding for an output file from the source's format and the file's
 * extension. An encoding joins a container and a sample format in separate bits, so each is chosen
 * alone and the two are combined with OR. The extension decides the container. If that is the
 * source's own, its encoding stays whole, otherwise the sample format is the first of a ranked
 * list that libsndfile accepts there.
 */
#include "app/Encodings.h"

#include "platform/os/Files.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace tonalith::app {
namespace {

struct Container {
    std::string_view extension;
    int format;
};

/// Where an extension has several, the first is the usual one.
constexpr Container kContainers[] = {
    {".wav", SF_FORMAT_WAV}, {".wav", SF_FORMAT_WAVEX}, {".wav", SF_FORMAT_RF64},  {".rf64", SF_FORMAT_RF64},
    {".w64", SF_FORMAT_W64}, {".aif", SF_FORMAT_AIFF},  {".aiff", SF_FORMAT_AIFF}, {".aifc", SF_FORMAT_AIFF},
    {".caf", SF_FORMAT_CAF}, {".au", SF_FORMAT_AU},     {".flac", SF_FORMAT_FLAC}, {".ogg", SF_FORMAT_OGG},
    {".oga", SF_FORMAT_OGG}, {".mp3", SF_FORMAT_MPEG},  {".raw", SF_FORMAT_RAW},
};

struct SampleFormat {
    int format;
    // 0 where samples are handed to libsndfile as floats.
    int integerBits;
    /// Can move to another container without another round of lossy coding.
    bool isPlain;
};

/// Whatever is not listed codes 16-bit integers.
constexpr SampleFormat kSampleFormats[] = {
    {SF_FORMAT_PCM_S8, 8, true},    {SF_FORMAT_PCM_U8, 8, true},          {SF_FORMAT_PCM_16, 16, true},
    {SF_FORMAT_PCM_24, 24, true},   {SF_FORMAT_PCM_32, 32, true},         {SF_FORMAT_FLOAT, 0, true},
    {SF_FORMAT_DOUBLE, 0, true},    {SF_FORMAT_ULAW, 16, true},           {SF_FORMAT_ALAW, 16, true},
    {SF_FORMAT_ALAC_20, 20, false}, {SF_FORMAT_ALAC_24, 24, false},       {SF_FORMAT_ALAC_32, 32, false},
    {SF_FORMAT_VORBIS, 0, false},   {SF_FORMAT_MPEG_LAYER_III, 0, false}, {SF_FORMAT_OPUS, 0, false},
};

SampleFormat sampleFormatOf(int encoding)
{
    const int wanted = encoding & SF_FORMAT_SUBMASK;
    for (const SampleFormat& each : kSampleFormats) {
        if (each.format == wanted)
            return each;
    }
    // ALAC with 16 bits ends up here, for one.
    return {wanted, 16, false};
}

std::string lowerCaseExtension(const std::filesystem::path& path)
{
    std::string extension = os::toUtf8(path.extension());
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return extension;
}

// The source's own container wins wherever the extension allows it: for ".wav", a WAVEX source
// stays WAVEX, while an AIFF source becomes plain WAV. An unknown extension also keeps the
// source's own.
int chooseContainer(int own, std::string_view extension)
{
    std::optional<int> usual;
    for (const Container& container : kContainers) {
        if (container.extension != extension)
            continue;
        if (container.format == own)
            return own;
        // Keeps the first match, but the loop goes on, because the source's own container may be
        // listed later.
        usual = usual.value_or(container.format);
    }
    return usual.value_or(own);
}

int chooseSampleFormat(const AudioFormat& format, int container)
{
    // libsndfile judges the sample rate and channels together with the encoding.
    const auto fits = [&](int sampleFormat) {
        const SF_INFO info{0, format.sampleRate, format.channels, container | sampleFormat, 0, 0};
        return sf_format_check(&info) != 0;
    };
    const SampleFormat own = sampleFormatOf(format.encoding);
    // Ordered by preference, with insertions going in front. A float source bound for FLAC, which
    // takes no floats, gets 24 bits, and one bound for Ogg gets Vorbis.
    std::vector<int> choices{SF_FORMAT_FLOAT, SF_FORMAT_PCM_24, SF_FORMAT_VORBIS, SF_FORMAT_MPEG_LAYER_III};
    // Containers differ on whether a byte has a sign.
    if (own.integerBits == 8)
        choices.insert(choices.begin(), {SF_FORMAT_PCM_S8, SF_FORMAT_PCM_U8});
    // Inserted last, so it is tried first. Unsigned 8-bit audio bound for FLAC fails here and
    // falls to the signed kind.
    if (own.isPlain)
        choices.insert(choices.begin(), own.format);
    const auto best = std::find_if(choices.begin(), choices.end(), fits);
    // If nothing fits, the source's own format is passed on, and opening the file then fails with
    // libsndfile's message.
    return best != choices.end() ? *best : own.format;
}

} // namespace

int chooseEncoding(const AudioFormat& format, const std::filesystem::path& path)
{
    const std::string extension = lowerCaseExtension(path);
    // This extension settles the codec as well. Ogg as a new container would otherwise get Vorbis.
    if (extension == ".opus")
        return SF_FORMAT_OGG | SF_FORMAT_OPUS;
    const int own = format.encoding & SF_FORMAT_TYPEMASK;
    const int container = chooseContainer(own, extension);
    // Keeping the whole value also keeps its byte order, which lies outside both masks.
    return container == own ? format.encoding : container | chooseSampleFormat(format, container);
}

int integerBitsOf(int encoding)
{
    return sampleFormatOf(encoding).integerBits;
}

} // namespace tonalith::app
