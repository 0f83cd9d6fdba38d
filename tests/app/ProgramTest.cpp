/*
 * Runs the command-line program inside the test process and judges it by its exit status, its
 * printed text and the files it leaves. `run` is the way in for every test, and the helpers around
 * it write inputs to the scratch folder, build argument lists and read results back. The tests
 * cover the listing of controls, usage errors, rendering in each mode, file formats and tags,
 * refusals, pictures and the saving of banks. Many reuse file names such as `out.wav`, so whatever
 * a later comparison needs is read into memory before the next run.
 */
#include "app/SoundFile.h"
#include "app/program/CommandLine.h"
#include "platform/os/Files.h"
#include "tests/module/support/Hosting.h"
#include "tests/support/BackEnd.h"
#include "tests/support/Environment.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <sstream>

namespace tonalith::test {
namespace {

namespace fs = std::filesystem;
using app::AudioBuffer;
using testing::HasSubstr;
using Arguments = std::vector<std::string>;

// Float samples are stored without rounding, so differences measured through such files come from
// the rendering.
constexpr int kFloatWav = SF_FORMAT_WAV | SF_FORMAT_FLOAT;

// The tests expect status 0 for success, 2 for a command line that was not understood and 1 for
// several kinds of refused work.
struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

// The program gets string streams in place of the console. `onTerminal` tells it whether to behave
// as if a person were watching, which the progress test relies on.
Outcome run(const Arguments& arguments, bool onTerminal = false)
{
    std::ostringstream out;
    std::ostringstream errors;
    const int status = app::runProgram(arguments, {out, errors, onTerminal});
    return {status, out.str(), errors.str()};
}

std::string file(std::string_view name)
{
    return (scratchFolder() / name).string();
}

std::string bytesOf(const std::string& path)
{
    return os::readFile(path, 1 << 24).bytes;
}

// Returns the full path, so that a call can stand directly in a list of arguments.
std::string writeBytes(std::string_view name, std::string_view bytes)
{
    EXPECT_FALSE(os::replaceFile(file(name), bytes));
    return file(name);
}

/// `describe` may give the file its information before the audio is written.
std::string writeAudio(std::string_view name, const AudioBuffer& audio, int encoding = kFloatWav,
                       const std::function<void(SNDFILE*)>& describe = {})
{
    SF_INFO info{0, 44100, audio.channels(), encoding, 0, 0};
    const app::SoundFile sound(sf_open(file(name).c_str(), SFM_WRITE, &info));
    if (describe)
        describe(sound.get());
    // libsndfile takes samples frame by frame, all channels of a frame together, while
    // `AudioBuffer` hands out one channel at a time.
    std::vector<float> interleaved;
    for (int frame = 0; frame < audio.frames(); ++frame) {
        for (int channel = 0; channel < audio.channels(); ++channel)
            interleaved.push_back(audio.channel(channel)[frame]);
    }
    // `sf_writef_float` counts frames and not single samples, so the answer is compared with
    // `frames()` for any number of channels.
    EXPECT_EQ(sf_writef_float(sound.get(), interleaved.data(), audio.frames()), audio.frames());
    return file(name);
}

// Integer formats come back as floats scaled to full scale 1, which lets files of different
// encodings be compared. `format`, when given, receives what the file's header says.
AudioBuffer readAudio(const std::string& path, SF_INFO* format = nullptr)
{
    SF_INFO info{};
    const app::SoundFile sound(sf_open(path.c_str(), SFM_READ, &info));
    EXPECT_NE(sound, nullptr) << path;
    std::vector<float> interleaved(info.frames * info.channels);
    sf_readf_float(sound.get(), interleaved.data(), info.frames);
    AudioBuffer audio(info.channels, static_cast<int>(info.frames));
    // Undoes the interleaving: in stereo, value 5 goes to channel 1, frame 2.
    for (int sample = 0; sample < std::ssize(interleaved); ++sample)
        audio.channel(sample % info.channels)[sample / info.channels] = interleaved[sample];
    if (format)
        *format = info;
    return audio;
}

// Puts the settings after `others` and keeps their order, which counts because the program applies
// them one by one. `{"Gain=3"}` with `{"--bank", "b"}` gives `--bank b --set Gain=3`.
Arguments setting(const Arguments& assignments, Arguments others = {})
{
    for (const std::string& assignment : assignments)
        others.insert(others.end(), {"--set", assignment});
    return others;
}

// Renders to a file and reads it back. The input's name has a space in it on purpose of coverage,
// and a successful run must print nothing at all, so a warning such as the one about clipped
// samples fails the test.
AudioBuffer render(const AudioBuffer& input, Arguments options)
{
    options.insert(options.begin(), {"render", writeAudio("in put.wav", input), file("out.wav")});
    const Outcome outcome = run(options);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out + outcome.errors, "");
    return readAudio(file("out.wav"));
}

// The frames in front stay silent, as a new buffer holds zeros.
AudioBuffer delayed(const AudioBuffer& audio, int frames)
{
    AudioBuffer result(audio.channels(), audio.frames() + frames);
    for (int channel = 0; channel < audio.channels(); ++channel)
        std::copy_n(audio.channel(channel), audio.frames(), result.channel(channel) + frames);
    return result;
}

// `frames` must not exceed the length of the audio, or the new length would be negative.
AudioBuffer withoutFirst(const AudioBuffer& audio, int frames)
{
    AudioBuffer result(audio.channels(), audio.frames() - frames);
    for (int channel = 0; channel < audio.channels(); ++channel)
        std::copy_n(audio.channel(channel) + frames, result.frames(), result.channel(channel));
    return result;
}

TEST(Info, ListsTheTypesAndTheControls)
{
    const Outcome outcome = run({"info"});
    EXPECT_EQ(outcome.status, 0);

    // Runs of spaces shrink to one, so the widths of the columns do not matter. Line ends stay.
    // The space that begins each wanted line keeps " 3 Mode" from matching within a number such as
    // 53.
    std::string squeezed;
    std::unique_copy(outcome.out.begin(), outcome.out.end(), std::back_inserter(squeezed),
                     [](char a, char b) { return a == ' ' && b == ' '; });
    for (const char* line :
         {" RTMN real-time mono Quorvane Tonalith\n", " ASST offline stereo Quorvane Tonalith Stereo\n",
          " 15 HPF Order 6 48 18 8 6 dB, 12 dB, 18 dB, 24 dB, 30 dB, 36 dB, 42 dB, 48 dB\n",
          " 28 Band3 Gain -18.00 dB 18.00 dB 0.00 dB 1000\n", " 53 Solo 0 1 0 2 0 Off, 1 On\n",
          " 3 Mode 0 4 0 5 0 Digital, 1 Digital+, 2 Minimum Phase, 3 Analogue Phase, 4 Linear Phase\n",
          " 7 StereoMode 0 4 0 5 0 Stereo, 1 Mid, 2 Side, 3 L, 4 R\n",
          " 20 Band1 Type 0 1 0 2 0 Shelf, 1 Bell\n", " 26 Band2 Type 0 1 0 2 0 Bell, 1 Notch\n",
          " 52 A/B 0 7 0 8 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H\n"})
        EXPECT_THAT(squeezed, HasSubstr(line));
}

TEST(Program, NamesTheWordThatItDidNotUnderstand)
{
    const std::string commands = "; the commands are info, render, play and snapshot (see tonalith --help)\n";
    // The texts are compared whole, so a change of wording shows up here. A whole number may not
    // be written as 2e3, although a setting's value may, as a later test shows. The upper limit
    // for a block, 1048576, is 2^20.
    const std::pair<Arguments, std::string> cases[] = {
        {{"rendr", "in.wav", "out.wav"}, "tonalith: \"rendr\" is not a command" + commands},
        {{"--bogus"}, "tonalith: \"--bogus\" is not a command" + commands},
        {{}, "tonalith: A subcommand is required (see tonalith --help)\n"},
        {{"render", ":test", "out.wav", "--block", "abc"},
         "tonalith: --block: abc is not a number (see tonalith --help)\n"},
        {{"render", ":test", "out.wav", "--block", "1.5"},
         "tonalith: --block: 1.5 is not a whole number (see tonalith --help)\n"},
        {{"render", ":test", "out.wav", "--block", "2e3"},
         "tonalith: --block: 2e3 is not a whole number (see tonalith --help)\n"},
        {{"render", ":test", "out.wav", "--block", "2000000"},
         "tonalith: --block: Value 2000000 not in range 1 to 1048576 (see tonalith --help)\n"},
        {{"play", ":test", "--block", "64"},
         "tonalith: The following arguments were not expected: --block 64 (see tonalith --help)\n"},
        {{"render", "a.wav", "b.wav", "c.wav"},
         "tonalith: The following argument was not expected: c.wav (see tonalith --help)\n"},
    };
    for (const auto& [arguments, errors] : cases) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.errors, errors);
    }
}

// Runs its tests once for each value of the Mode control. `mode` has to be declared before `busy`,
// whose initialiser uses it.
class EveryMode : public testing::TestWithParam<int> {
protected:
    std::string mode = "Mode=" + std::to_string(GetParam());
    Arguments busy = setting({mode, "HPF Bypass=0", "HPF Frequency=200", "Band3 Gain=9", "Band6 Gain=-7"});
};
// The end of the range is left out, so the modes are 0 to 4.
INSTANTIATE_TEST_SUITE_P(Render, EveryMode, testing::Range(0, 5));

TEST_P(EveryMode, FlatSettingsGiveTheInputBackHoweverShort)
{
    // 16384 frames end exactly with a piece of the file. The level is half of full scale: the correction
    // filter of Digital+ has a gain of 1.0000033.
    for (const auto& [channels, frames] : {std::pair{2, 0}, {2, 1}, {1, 100}, {1, 16384}, {2, 30000}}) {
        const AudioBuffer input = noise(channels, frames, 0.5);
        // At half of full scale a gain of 1.0000033 is off by at most about 1.65e-6, which fits
        // under 2e-6. At full scale it would be 3.3e-6 and fail. The case with 0 frames checks
        // that an empty file renders as well.
        EXPECT_LE(largestDifference(render(input, setting({mode})), input), 2e-6) << frames << " frames";
    }
}

TEST_P(EveryMode, TheBlockSizeDoesNotChangeTheOutput)
{
    const AudioBuffer input = noise(2, 5000);
    const AudioBuffer expected = render(input, busy);
    // Shows that the settings change the audio at all. Without this, an equaliser that did nothing
    // would pass the comparisons below.
    EXPECT_GT(largestDifference(expected, input), 0.05);
    // The sizes include a single frame, sizes that do not divide the 5000 frames evenly, and one
    // larger than the whole file. The results must agree exactly, not just closely.
    for (const char* block : {"1", "17", "2027", "40000"}) {
        Arguments options = busy;
        options.insert(options.end(), {"--block", block});
        EXPECT_EQ(largestDifference(render(input, options), expected), 0) << block;
    }
}

// Filters that were still gliding would treat the start of a file unlike the same audio later on.
TEST_P(EveryMode, TheFirstSampleIsFullyEqualised)
{
    const AudioBuffer input = noise(2, 2000);
    // The second rendering begins with 20000 frames of silence, nearly half a second at 44.1 kHz,
    // in which the filters can settle. With those frames taken off again, both results should be
    // the same audio.
    const AudioBuffer later = withoutFirst(render(delayed(input, 20000), busy), 20000);
    EXPECT_LT(largestDifference(render(input, busy), later), 1e-7);
}

TEST(Render, TakesOutALatencyLongerThanTheFile)
{
    prefer(R"("FFT IR Len": 2)");
    // Flat settings make the input itself the expected result, so any delay left in would show as
    // a shift. Where the delay exceeds the 3000 frames, nothing of the input emerges before it has
    // ended, and the rendering has to go on past that end.
    const AudioBuffer input = noise(2, 3000);
    EXPECT_LE(largestDifference(render(input, setting({"Mode=4", "StereoMode=2"})), input), 2e-6);
}

TEST(Render, AppliesTheBankFirstAndThenEachSettingInOrder)
{
    const std::string bank = writeBytes("bank.tlx", bankWith(R"("kScale": 0.875, "kBand3Gain": 0)"));
    const AudioBuffer input = noise(1, 2000);
    const AudioBuffer expected = render(input, setting({"Band3 Gain=9", "Band3 Frequency=2000"}));
    // Four ways to the same sound. In the first, the gain of 4.5 and the frequency of 1000 are
    // stretched by the Scale and Shift that follow. In the second, Scale and Shift come first, so
    // 9 and 2e3 are already final. The third names the bank after the settings, yet the bank must
    // be applied before them. The fourth loads the bank that the third has just saved, so the
    // order of the entries matters.
    const Arguments alike[] = {
        setting({"Band3 Gain=4.5", "Band3 Frequency=1000", "Scale=36", "Shift=200"}),
        setting({"Scale=36", "Shift=200", " Band3 Gain = +9 ", "Band3 Frequency=2e3"}),
        {"--set", "Band3 Gain=9", "--set", "Band3 Frequency=2000", "--bank", bank, "--save-bank", bank},
        {"--bank", bank},
    };
    for (const Arguments& options : alike)
        EXPECT_LT(largestDifference(render(input, options), expected), 1e-3) << options[1];
}

TEST(Render, BypassGivesTheInputBackAndIsSavedWithTheBank)
{
    const AudioBuffer input = noise(2, 6000);
    const std::string bank = file("bank.tlx");
    // Exact equality is asked for despite the gain of -12 dB and the linear phase mode, so a
    // bypassed rendering may neither filter nor leave a delay.
    EXPECT_EQ(render(input, setting({"Mode=4", "Gain=-12", "Bypass=1"}, {"--save-bank", bank})), input);
    EXPECT_TRUE(bytesOf(bank).starts_with("ZIP "));
    EXPECT_EQ(render(input, {"--bank", bank}), input);
    // Turning the bypass off again lets the saved gain of -12 dB through, which shows that the
    // bank kept the other settings as well.
    EXPECT_GT(largestDifference(render(input, setting({"Bypass=0"}, {"--bank", bank})), input), 0.1);
}

TEST(Render, TakesAChoiceByTheNameThatInfoGivesIt)
{
    const std::string input = writeAudio("in.wav", noise(2, 3000));
    // Returns the bytes of the audio and of the saved bank. Comparing both catches a choice that
    // sounds alike but is stored differently, and requires that equal settings give the same files
    // each time.
    const auto bankAfter = [&](const std::string& assignment) {
        const Arguments arguments = setting({"HPF Bypass=0", assignment}, {"render", input, file("out.wav"),
                                                                           "--save-bank", file("bank.tlx")});
        EXPECT_EQ(run(arguments).errors, "");
        return std::pair(bytesOf(file("out.wav")), bytesOf(file("bank.tlx")));
    };
    // Names match without regard to case or to spaces around them. "digital+" must not stop at the
    // choice "Digital", which is 0. The HPF Order goes by its value, so "12 dB" equals 12 and not
    // the position in the list.
    const std::pair<const char*, const char*> alike[] = {
        {"Mode=Linear Phase", "Mode=4"},
        {"Mode=digital+", "Mode=1"},
        {"StereoMode=Side", "StereoMode=2"},
        {"Bypass=On", "Bypass=1"},
        {"A/B=B", "A/B=1"},
        {"Band1 Type= Bell ", "Band1 Type=1"},
        {"HPF Order=12 dB", "HPF Order=12"},
    };
    for (const auto& [name, number] : alike) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(bankAfter(name) == bankAfter(number));
    }
    // The counter-check: two different modes must not compare equal, or the loop above would prove
    // nothing.
    EXPECT_FALSE(bankAfter("Mode=Linear Phase") == bankAfter("Mode=2"));
}

TEST(Render, KeepsTheSampleFormatWhereTheContainerAllows)
{
    struct Case {
        const char* input;
        int inputEncoding;
        const char* output;
        int outputEncoding;
    };
    // The first case renders a file over itself. AU has no unsigned 8-bit samples, so these become
    // signed. An extension that is not known keeps the input's container, and ALAC, which a WAV
    // file cannot hold here, gives way to float.
    const Case cases[] = {
        {"a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"b.wav", SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, "B2.WAV", SF_FORMAT_WAVEX | SF_FORMAT_PCM_24},
        {"c.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, "c.au", SF_FORMAT_AU | SF_FORMAT_PCM_S8},
        {"d.aif", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, "d.w64", SF_FORMAT_W64 | SF_FORMAT_PCM_24},
        {"e.caf", SF_FORMAT_CAF | SF_FORMAT_DOUBLE, "e.unknown", SF_FORMAT_CAF | SF_FORMAT_DOUBLE},
        {"f.caf", SF_FORMAT_CAF | SF_FORMAT_ALAC_16, "f.wav", kFloatWav},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        // The input is read back after encoding, so it already has the rounding of its format and
        // can be compared exactly. It is also read before the run, which in the first case
        // replaces the file. The level of 0.99 stays clear of clipping.
        const AudioBuffer input = readAudio(writeAudio(c.input, noise(2, 999, 0.99), c.inputEncoding));
        EXPECT_EQ(run({"render", file(c.input), file(c.output)}).errors, "");
        SF_INFO info{};
        EXPECT_EQ(readAudio(file(c.output), &info), input);
        EXPECT_EQ(info.format, c.outputEncoding);
        EXPECT_EQ(info.samplerate, 44100);
    }
}

// libsndfile answers 0 only for a format it was built with. The tests take FLAC as the sign that
// Ogg Vorbis is there too, as both depend on the same build option.
bool hasCodecs()
{
    SF_FORMAT_INFO flac{SF_FORMAT_FLAC, nullptr, nullptr};
    return sf_command(nullptr, SFC_GET_FORMAT_INFO, &flac, sizeof flac) == 0;
}

using BroadcastInfo = SF_BROADCAST_INFO_VAR(16 * 1024);

/// Past what 32 bits count, at 44.1 kHz a little over a day into the session.
constexpr std::uint64_t kTimeReference = 5'000'000'000;

void describeATake(SNDFILE* sound)
{
    for (const auto& [kind, text] :
         {std::pair{SF_STR_TITLE, "Take 3"}, {SF_STR_ARTIST, "The Band"}, {SF_STR_DATE, "2024-05-01"}})
        EXPECT_EQ(sf_set_string(sound, kind, text), 0);
    SF_BROADCAST_INFO broadcast{};
    std::strcpy(broadcast.description, "Overdub");
    // The chunk stores the position as two halves of 32 bits: 5,000,000,000 is 1 × 2^32 +
    // 705,032,704. A program that dropped the high half would be caught by this value.
    broadcast.time_reference_low = static_cast<std::uint32_t>(kTimeReference);
    broadcast.time_reference_high = static_cast<std::uint32_t>(kTimeReference >> 32);
    // The answer is not checked, unlike those for the tags, because FLAC takes pass through here
    // too, and the tests expect no broadcast information back from them.
    sf_command(sound, SFC_SET_BROADCAST_INFO, &broadcast, sizeof broadcast);
}

/// The tags that `describeATake` gives, and the broadcast chunk's description and time reference.
std::string informationOf(const std::string& path)
{
    SF_INFO info{};
    const app::SoundFile sound(sf_open(path.c_str(), SFM_READ, &info));
    std::string text;
    // A tag that is absent appears as "-", so losing one cannot look like keeping it.
    for (int kind : {SF_STR_TITLE, SF_STR_ARTIST, SF_STR_DATE}) {
        const char* tag = sf_get_string(sound.get(), kind);
        text += (tag ? tag : "-") + std::string(", ");
    }
    BroadcastInfo broadcast{};
    // Only a file with a broadcast chunk gets this part. The full text for a kept take is "Take 3,
    // The Band, 2024-05-01, Overdub at 5000000000".
    if (sf_command(sound.get(), SFC_GET_BROADCAST_INFO, &broadcast, sizeof broadcast) == SF_TRUE) {
        text +=
            broadcast.description + std::string(" at ") +
            std::to_string(std::uint64_t{broadcast.time_reference_high} << 32 | broadcast.time_reference_low);
    }
    return text;
}

/// The names of a RIFF file's chunks, in their order.
std::string chunksOf(const std::string& path)
{
    const std::string bytes = bytesOf(path);
    std::string names;
    // The first 12 bytes are "RIFF", the size and the form type. Each chunk then has a name and a
    // size of 4 bytes each, and its data is padded to an even length: a chunk of 5 bytes takes 8 +
    // 5 + 1 = 14.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, sizeof size);
        names += bytes.substr(at, 4) + ' ';
        at += 8 + size + size % 2;
    }
    return names;
}

TEST(Render, KeepsTheFilesTagsAndItsPlaceInASession)
{
    const std::string tags = "Take 3, The Band, 2024-05-01, ";
    const std::string placed = tags + "Overdub at " + std::to_string(kTimeReference);
    struct Case {
        const char* input;
        int encoding;
        const char* output;
        std::string kept;
    };
    // The expected text depends on the output's container: the WAV and RF64 cases keep everything,
    // CAF keeps the tags without the place, and W64 keeps neither. Two cases write over their own
    // input.
    const Case cases[] = {
        {"take.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, "out.wav", placed},
        {"take.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, "take.wav", placed},
        {"take.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, "out.rf64", placed},
        {"take.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, "out.caf", tags},
        {"take.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, "out.w64", "-, -, -, "},
        {"take.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, "take.flac", tags},
        {"take.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, "out.wav", tags},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        if ((c.encoding & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC && !hasCodecs())
            continue;
        const std::string input = writeAudio(c.input, noise(2, 999), c.encoding, describeATake);
        // Taken before the run, since the output may replace the input. Equal lists mean that no
        // chunk was added, lost or moved.
        const std::string chunks = chunksOf(input);
        EXPECT_EQ(run({"render", input, file(c.output), "--set", "Gain=-1"}).errors, "");
        EXPECT_EQ(informationOf(file(c.output)), c.kept);
        if (fs::path(c.input).extension() == ".wav" && fs::path(c.output).extension() == ".wav") {
            EXPECT_EQ(chunksOf(file(c.output)), chunks);
        }
    }
}

/// A take that a recorder placed and named, and whose loudness a meter measured.
SF_BROADCAST_INFO measuredTake()
{
    SF_BROADCAST_INFO broadcast{};
    std::strcpy(broadcast.description, "Overdub");
    std::strcpy(broadcast.originator, "Desk 2");
    std::strcpy(broadcast.originator_reference, "USID-0042");
    // Date and time fill their fields of 10 and 8 characters to the last one. There is no room for
    // a NUL, so `strcpy` would run over into the next field.
    std::memcpy(broadcast.origination_date, "2024-05-01", sizeof broadcast.origination_date);
    std::memcpy(broadcast.origination_time, "13:45:10", sizeof broadcast.origination_time);
    broadcast.time_reference_low = static_cast<std::uint32_t>(kTimeReference);
    broadcast.time_reference_high = static_cast<std::uint32_t>(kTimeReference >> 32);
    broadcast.version = 2;
    // Gives the 64 bytes different values, none of them zero, so that `fieldsOf` shows the whole
    // field and a lost or shifted byte is noticed.
    std::iota(std::begin(broadcast.umid), std::end(broadcast.umid), 'A');
    // Loudness is stored in hundredths: -2300 means -23.00 LUFS, and the range of 450 means 4.50
    // LU.
    broadcast.loudness_value = -2300;
    broadcast.loudness_range = 450;
    broadcast.max_true_peak_level = -120;
    broadcast.max_momentary_loudness = -1750;
    broadcast.max_shortterm_loudness = -1980;
    const std::string_view history = "A=PCM,F=44100,W=24,M=stereo,T=Desk 2\r\n";
    history.copy(broadcast.coding_history, history.size());
    broadcast.coding_history_size = static_cast<std::uint32_t>(history.size());
    return broadcast;
}

/// Every field of a broadcast chunk but its coding history, a line each.
std::string fieldsOf(const BroadcastInfo& broadcast)
{
    // Stops at the first NUL or at the end of the field, because a full field has no NUL. Taking
    // the field by reference keeps its type an array, which `std::end` needs.
    const auto text = [](const auto& field) {
        return std::string(field, std::find(field, std::end(field), '\0'));
    };
    std::ostringstream fields;
    fields << text(broadcast.description) << '\n'
           << text(broadcast.originator) << '\n'
           << text(broadcast.originator_reference) << '\n'
           << text(broadcast.origination_date) << ' ' << text(broadcast.origination_time) << '\n'
           << (std::uint64_t{broadcast.time_reference_high} << 32 | broadcast.time_reference_low) << '\n'
           << "version " << broadcast.version << '\n'
           << text(broadcast.umid) << '\n'
           << "loudness " << broadcast.loudness_value << ' ' << broadcast.loudness_range << ' '
           << broadcast.max_true_peak_level << ' ' << broadcast.max_momentary_loudness << ' '
           << broadcast.max_shortterm_loudness;
    return fields.str();
}

std::string historyOf(const BroadcastInfo& broadcast)
{
    // The length comes from the chunk's own count and not from a NUL.
    return {broadcast.coding_history, broadcast.coding_history_size};
}

BroadcastInfo broadcastOf(const std::string& path)
{
    SF_INFO info{};
    const app::SoundFile sound(sf_open(path.c_str(), SFM_READ, &info));
    BroadcastInfo broadcast{};
    EXPECT_EQ(sf_command(sound.get(), SFC_GET_BROADCAST_INFO, &broadcast, sizeof broadcast), SF_TRUE) << path;
    return broadcast;
}

/// The file with its broadcast chunk made one of version 1, in which the loudness fields are reserved and
/// zero.
std::string asVersionOne(const std::string& path)
{
    // Offsets into the chunk's data. The fields before the version take 256 + 32 + 32 + 10 + 8 + 4
    // + 4 = 346 bytes. The version takes 2 and the UMID 64, so the five loudness values of 2 bytes
    // each begin at 412.
    constexpr std::size_t kVersion = 346;
    constexpr std::size_t kLoudness = 348 + 64;
    std::string bytes = bytesOf(path);
    // Skips the chunk's name and size, 4 bytes each, to reach its data.
    const std::size_t chunk = bytes.find("bext") + 8;
    // The explicit length is needed because the second byte is a NUL, which would otherwise end
    // the text. Both replacements keep the file's length, so no size in the file has to change.
    bytes.replace(chunk + kVersion, 2, "\x01\x00", 2);
    bytes.replace(chunk + kLoudness, 10, 10, '\0');
    return writeBytes(fs::path(path).filename().string(), bytes);
}

TEST(Render, ClaimsNoLoudnessThatItDidNotMeasure)
{
    // The value by which a chunk of version 2 says that a loudness field is not set.
    constexpr std::int16_t kNotKnown = 0x7FFF;
    const auto describe = [](SNDFILE* sound) {
        SF_BROADCAST_INFO broadcast = measuredTake();
        EXPECT_EQ(sf_command(sound, SFC_SET_BROADCAST_INFO, &broadcast, sizeof broadcast), SF_TRUE);
    };
    const std::string measured = writeAudio("measured.wav", noise(2, 999), kFloatWav, describe);
    // The gain of -6 dB makes the measured values untrue. In the older file the same fields are
    // zero because they are reserved, and copied into a chunk of version 2 they would read as a
    // measured loudness of 0. Both inputs must therefore end up marked as not known.
    for (const std::string& input :
         {measured, asVersionOne(writeAudio("older.wav", noise(2, 999), kFloatWav, describe))}) {
        for (const char* output : {"out.wav", "out.rf64"}) {
            SCOPED_TRACE(input + " to " + output);
            EXPECT_EQ(run({"render", input, file(output), "--set", "Gain=-6"}).errors, "");
            // libsndfile writes every chunk as version 2.
            BroadcastInfo expected = broadcastOf(input);
            expected.version = 2;
            expected.loudness_value = expected.loudness_range = expected.max_true_peak_level = kNotKnown;
            expected.max_momentary_loudness = expected.max_shortterm_loudness = kNotKnown;
            const BroadcastInfo written = broadcastOf(file(output));
            EXPECT_EQ(fieldsOf(written), fieldsOf(expected));
            // libsndfile adds a line of its own.
            EXPECT_THAT(historyOf(written), testing::StartsWith(historyOf(expected)));
        }
    }
}

TEST(Render, RoundsAndClipsIntegersAndSaysHowManyClipped)
{
    const std::string path = writeAudio("loud.wav", noise(1, 1000, 0.9), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    AudioBuffer expected = readAudio(path);
    int clipped = 0;
    for (float& sample : std::span(expected.channel(0), expected.frames())) {
        // 9 dB is a factor of about 2.818, so with noise of up to 0.9 any sample beyond about
        // 0.355 clips.
        sample *= std::pow(10.0f, 9.0f / 20);
        clipped += std::abs(sample) > 1;
        // 16 bits reach down to -1 but up only to 32767/32768, so the two limits differ.
        sample = std::clamp(sample, -1.0f, 32767.0f / 32768);
    }
    // The input is also the output, which is why the expected samples were worked out from the
    // file beforehand.
    const Outcome outcome = run({"render", path, path, "--set", "Gain=9"});
    EXPECT_EQ(outcome.status, 0);
    // The space before the number keeps a count of 12 from matching 112.
    EXPECT_THAT(outcome.errors, HasSubstr(" " + std::to_string(clipped) + " samples clipped"));
    // Rounding is off by at most half a step of 1/32768, and the extra hundredth allows for float
    // arithmetic. Cutting the fraction off instead could be off by nearly a whole step and would
    // fail.
    EXPECT_LT(largestDifference(readAudio(path), expected), 0.51 / 32768);
}

TEST(Render, ShowsItsProgressThroughTheTestSignalOnATerminal)
{
    // On a terminal the line is rewritten in place, each time after a carriage return. The output
    // must end with a space and a return, so that the last progress text does not stay in front of
    // what is printed next.
    EXPECT_THAT(run({"render", ":test", file("out.wav")}, true).errors,
                testing::AllOf(HasSubstr("\rRendering: 4%"), HasSubstr("100%\r "), testing::EndsWith(" \r")));
    const AudioBuffer signal = readAudio(file("out.wav"));
    // Compared with silence, the largest difference is the signal's peak. The silent buffer has
    // two channels of 8 × 48000 = 384,000 frames.
    const double peak = largestDifference(signal, AudioBuffer(2, 8 * 48000));
    EXPECT_TRUE(peak > 0.1 && peak < 0.3) << peak;
}

TEST(Render, AcceptsAFileWhoseWriterCouldNotGoBackToItsHeader)
{
    const AudioBuffer input = noise(2, 100);
    std::string bytes = bytesOf(writeAudio("piped.wav", input));
    // Sets the size after the name "data" to 0xFFFFFFFF, the placeholder of a writer that streams
    // and never learns the length in time. The audio then has to be taken up to the real end of
    // the file.
    bytes.replace(bytes.find("data") + 4, 4, 4, '\xFF');
    EXPECT_EQ(run({"render", writeBytes("piped.wav", bytes), file("out.wav")}).errors, "");
    EXPECT_EQ(readAudio(file("out.wav")), input);
}

// Drops the last 500 bytes and leaves the header alone, so the header still promises all 1000
// frames.
std::string truncatedAudio(std::string_view name, int encoding)
{
    const std::string bytes = bytesOf(writeAudio(name, noise(2, 1000), encoding));
    return writeBytes(name, bytes.substr(0, bytes.size() - 500));
}

std::string withoutSampleRate(std::string_view name)
{
    std::string bytes = bytesOf(writeAudio(name, noise(2, 100)));
    // The sample rate lies 12 bytes after the start of "fmt ": 4 for the name, 4 for the size, 2
    // for the format and 2 for the channels.
    bytes.replace(bytes.find("fmt ") + 12, 4, 4, '\0');
    return writeBytes(name, bytes);
}

// A set is sorted, so two listings compare equal whatever order the system returns them in.
std::set<fs::path> scratchFiles()
{
    return {fs::directory_iterator(scratchFolder()), fs::directory_iterator()};
}

TEST(Render, FailsInOneLineAndLeavesEverythingAsItWas)
{
    const std::string in = writeAudio("in.wav", noise(2, 100));
    const std::string out = writeBytes("out.wav", "precious");
    const std::string text = writeBytes("text.wav", "neither audio nor a bank");
    // Each pair holds the arguments after `render` and a part of the expected message. Ranges
    // follow the settings made so far: after Scale=-6 the gain of a band may go from -6 to 6, so
    // 6.01 is refused, and after Scale=0 only 0 is left. In the case with three values for Band1
    // Q, the message has to name the last one, as the first two are valid.
    const std::pair<Arguments, const char*> cases[] = {
        {{file("missing.wav"), out}, "missing.wav: "},
        {{text, out}, "cannot read"},
        {{truncatedAudio("cut.wav", kFloatWav), out}, "cut short"},
        {{truncatedAudio("cut.aif", SF_FORMAT_AIFF | SF_FORMAT_PCM_16), out}, "cut short"},
        {{truncatedAudio("cut.w64", SF_FORMAT_W64 | SF_FORMAT_PCM_16), out}, "cut short"},
        {{truncatedAudio("cut.rf64", SF_FORMAT_RF64 | SF_FORMAT_PCM_16), out}, "cut short"},
        {{truncatedAudio("cut.caf", SF_FORMAT_CAF | SF_FORMAT_PCM_16), out}, "cut short"},
        {{truncatedAudio("cut.au", SF_FORMAT_AU | SF_FORMAT_PCM_16), out}, "cut short"},
        {{writeAudio("surround.wav", noise(3, 10)), out}, "3 channels"},
        {{withoutSampleRate("no rate.wav"), out}, "no rate.wav: its header gives a sample rate of 0"},
        {{scratchFolder().string(), out}, "scratch: it is a folder"},
        {{in, file("no folder/out.wav")}, "cannot write"},
        {{in, scratchFolder().string()}, "cannot write"},
        {{in, out, "--save-bank", file("no folder/bank.tlx")}, "cannot write"},
        {{in, out, "--bank", file("missing.tlx")}, "missing.tlx: "},
        {{in, out, "--bank", text}, "no bank"},
        {{in, out, "--bank", writeBytes("empty.tlx", R"({"presets": [], "ab": []})")}, "no bank"},
        {{in, out, "--bank", writeBytes("unnamed.tlx", R"({"presets": [{"name": "x"}]})")}, "no bank"},
        {{in, out, "--bank", writeBytes("unknown.tlx", R"({"ab": [{"parameters": {"kNothing": 1}}]})")},
         "no bank"},
        {{in, out, "--block", "0"}, "--block"},
        {{in}, "OUT"},
        {setting({"Gain"}, {in, out}), "NAME=VALUE"},
        {setting({"Loudness=1"}, {in, out}), "no control \"Loudness\""},
        {setting({"Gain="}, {in, out}), "not a number"},
        {setting({"Gain=3dB"}, {in, out}), "not a number"},
        {setting({"Gain=nan"}, {in, out}), "not a number"},
        {setting({"Gain=1e300"}, {in, out}), "-36 to 36"},
        {setting({"Band1 Q=0.1", "Band1 Q=50", "Band1 Q=0.099"}, {in, out}), "0.099\" is out of range"},
        {setting({"Scale=-6", "Band1 Gain=6.01"}, {in, out}), "-6 to 6"},
        {setting({"Scale=0", "Band1 Gain=0", "Band1 Gain=1"}, {in, out}), "=1\" is out of range: 0 to 0"},
        {setting({"HPF Order=20"}, {in, out}), "6 to 48 in steps of 6"},
        {setting({"Mode=5"}, {in, out}), "0 to 4"},
        {setting({"Mode=Fast"}, {in, out}), "\"Mode=Fast\" is neither a number nor a choice"},
        {setting({"HPF Order=dB"}, {in, out}), "neither a number nor a choice"},
    };
    // Taken after the table is built, because building it writes the damaged input files.
    const std::set<fs::path> filesBefore = scratchFiles();
    for (auto [arguments, reason] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        arguments.insert(arguments.begin(), "render");
        const Outcome outcome = run(arguments);
        EXPECT_NE(outcome.status, 0);
        EXPECT_THAT(outcome.errors, HasSubstr(reason));
        // The first line end is also the last character, so the message is exactly one line.
        EXPECT_EQ(outcome.errors.find('\n'), outcome.errors.size() - 1);
        EXPECT_TRUE(bytesOf(out) == "precious");
        // Neither a half-written output nor a temporary file may stay behind.
        EXPECT_EQ(scratchFiles(), filesBefore);
    }
}

TEST(Render, CompressedFilesKeepTheirLengthAndAreRefusedWhenCutShort)
{
    if (!hasCodecs())
        GTEST_SKIP() << "this libsndfile has no codecs";

    for (const std::string name : {"out.flac", "out.ogg"}) {
        SCOPED_TRACE(name);
        for (int frames : {0, 40000}) {
            EXPECT_EQ(run({"render", writeAudio("in.wav", noise(2, frames)), file(name)}).errors, "");
            EXPECT_EQ(run({"render", file(name), file("back.wav")}).errors, "");
            // Only the length is compared, since Ogg Vorbis does not give the samples back
            // exactly.
            EXPECT_EQ(readAudio(file("back.wav")).frames(), frames);
        }
        // These are the bytes of the last pass, the file with 40000 frames, as an empty one would
        // have no audio to cut.
        const std::string bytes = bytesOf(file(name));
        const std::string half = writeBytes(name, bytes.substr(0, bytes.size() / 2));
        EXPECT_THAT(run({"render", half, half}).errors, HasSubstr("cannot read"));
    }
}

/// Sines that another program wrote: `ffmpeg -f lavfi -i sine=duration=1 -ac 2 -c:a libvorbis sine-1s.ogg`
/// and the like. Up to a second or so, all their audio is in one page.
std::string writtenElsewhere(std::string_view name)
{
    return (fs::path(TONALITH_TEST_SOUNDS) / name).string();
}

TEST(Render, ReadsAWholeOggHoweverShortAndRefusesOneWhoseEndIsCut)
{
    if (!hasCodecs())
        GTEST_SKIP() << "this libsndfile has no codecs";

    for (const char* name :
         {"sine-0.1s.ogg", "sine-0.5s-mono.ogg", "sine-1s.ogg", "sine-1.2s.ogg", "sine-2s.ogg"}) {
        SCOPED_TRACE(name);
        // The decoded length is the reference both for the file as it came and for the one that
        // the program encodes itself, so the two encoders are held to the same result.
        const AudioBuffer sine = readAudio(writtenElsewhere(name));
        EXPECT_EQ(run({"render", writeAudio("sine.wav", sine), file("rendered.ogg")}).errors, "");
        for (const std::string& whole : {writtenElsewhere(name), file("rendered.ogg")}) {
            EXPECT_EQ(run({"render", whole, file("back.wav")}).errors, "");
            EXPECT_EQ(readAudio(file("back.wav")).frames(), sine.frames());
        }
    }

    EXPECT_EQ(run({"render", writeAudio("five.wav", noise(2, 5 * 44100)), file("five.ogg")}).errors, "");
    const std::string five = bytesOf(file("five.ogg"));
    const std::string one = bytesOf(writtenElsewhere("sine-1s.ogg"));
    // Each Ogg page starts with "OggS", so cutting at the last one removes exactly the final page
    // and leaves a file made of whole pages. The third cut goes through the inside of a page.
    const std::pair<const char*, std::string> cuts[] = {
        {"the first 70% of five seconds", five.substr(0, five.size() * 7 / 10)},
        {"all but the last page", five.substr(0, five.rfind("OggS"))},
        {"a second in one page, less its last bytes", one.substr(0, one.size() - 100)},
    };
    for (const auto& [cut, bytes] : cuts) {
        SCOPED_TRACE(cut);
        EXPECT_THAT(run({"render", writeBytes("cut.ogg", bytes), file("back.wav")}).errors,
                    HasSubstr("cut.ogg: the file is cut short"));
    }
}

TEST(Snapshot, ShowsTheSettingsAndTheAudioAndIsTheSameEveryTime)
{
    backend::claimScreen();
    const auto picture = [](Arguments arguments) {
        arguments.insert(arguments.begin(), {"snapshot", file("editor.png")});
        EXPECT_EQ(run(arguments).errors, "");
        return bytesOf(file("editor.png"));
    };
    const std::string plain = picture({});
    // After the 8 bytes of signature and 4 of length, a PNG has "IHDR", then width and height with
    // the high byte first: 0x02F8 is 760 and 0x0276 is 630. The length 12 is given because the
    // text contains NULs.
    EXPECT_EQ(plain.substr(12, 12), std::string("IHDR\0\0\x02\xF8\0\0\x02\x76", 12)) << "760 by 630";
    EXPECT_TRUE(picture({}) == plain);
    EXPECT_FALSE(picture({writeAudio("mono.wav", noise(1, 1000))}) == plain);

    const std::string boosted = picture(setting({"Band3 Gain=6"}, {"--save-bank", file("bank.tlx")}));
    EXPECT_FALSE(boosted == plain);
    EXPECT_TRUE(fs::exists(file("bank.tlx")));

    EXPECT_EQ(run({"snapshot", file("editor.png"), file("missing.wav")}).status, 1);
    // The failed run named the same picture, which must still be the one from the last success.
    EXPECT_TRUE(bytesOf(file("editor.png")) == boosted);
    EXPECT_THAT(run({"snapshot", file("no folder/editor.png")}).errors, HasSubstr("cannot write"));
}

TEST(Snapshot, NeverWritesOverTheAudioNorAPictureUnderAnotherKindOfName)
{
    backend::claimScreen();
    const std::string song = writeAudio("song.wav", noise(2, 1000));
    const std::string songNamedAsAPicture = writeAudio("song.png", noise(2, 1000));
    // A second name for the same file: comparing the paths would not reveal that the picture would
    // land on the input.
    fs::create_hard_link(song, file("link.png"));
    const std::pair<Arguments, const char*> cases[] = {
        {{song}, "song.wav: a picture's name must end in .png"},
        {{song, song}, "song.wav: a picture's name must end in .png"},
        {{file("picture.jpg")}, "picture.jpg: a picture's name must end in .png"},
        {{file(".png")}, ".png: the name before .png is empty"},
        {{file(".PNG"), song}, ".PNG: the name before .png is empty"},
        {{songNamedAsAPicture, songNamedAsAPicture}, "song.png: it is the input"},
        {{file("link.png"), song}, "link.png: it is the input"},
    };
    const auto contents = [] {
        std::map<fs::path, std::string> files;
        for (const fs::path& path : scratchFiles())
            files[path] = bytesOf(path.string());
        return files;
    };
    const auto before = contents();
    for (auto [arguments, reason] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        arguments.insert(arguments.begin(), "snapshot");
        // Every refused run also asks for a bank, which must not be written either. It would show
        // up as a new entry in `contents`.
        arguments.insert(arguments.end(), {"--save-bank", file("bank.tlx")});
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, testing::AllOf(testing::StartsWith("tonalith: cannot write "),
                                                   testing::EndsWith(std::string(reason) + "\n")));
        EXPECT_TRUE(contents() == before);
    }
    // The extension counts in capitals too, so ".PNG" was refused above for its empty name alone.
    EXPECT_EQ(run({"snapshot", file("editor.PNG"), song}).errors, "");
}

std::map<fs::path, std::string> scratchContents()
{
    std::map<fs::path, std::string> files;
    // Folders and other special entries count by name alone. A link to a file is followed, so its
    // target's bytes are compared under the link's name as well.
    for (const fs::path& path : scratchFiles())
        files[path] = fs::is_regular_file(path) ? bytesOf(path.string()) : "";
    return files;
}

TEST(SaveBank, NeverTakesThePlaceOfAnotherFile)
{
    backend::claimScreen();
    const std::string song = writeAudio("song.wav", noise(2, 1000));
    const std::string master = writeAudio("master.wav", noise(2, 1000));
    const std::string other = writeAudio("other.wav", noise(2, 1000));
    const std::string picture = writeBytes("picture.png", "\x89PNG a picture");
    const std::string text = writeBytes("notes.txt", "a document");
    // Valid JSON that is no bank, so looking at the syntax alone is not enough to allow the
    // overwriting.
    const std::string json = writeBytes("package.json", R"({"name": "not a bank"})");
    fs::create_hard_link(song, file("hard link.tlx"));
    // Wine may refuse to make links, and the hard link above stands for them there.
    std::error_code noLinks;
    fs::create_symlink(song, file("soft link.tlx"), noLinks);
    fs::create_symlink(master, file("link to master.tlx"), noLinks);
    const std::string render = "render";
    const std::string snapshot = "snapshot";
    // When a file is both input and output, the message calls it the input. "./new.wav" names an
    // output that does not exist yet, so there the paths themselves have to be compared. The case
    // with the missing folder fails over the picture, and its bank must not appear either.
    std::vector<std::pair<Arguments, std::string>> cases = {
        {{render, song, master, "--save-bank", song}, "song.wav: it is the input"},
        {{render, song, song, "--save-bank", song}, "song.wav: it is the input"},
        {{render, song, file("new.wav"), "--save-bank", file("hard link.tlx")},
         "hard link.tlx: it is the input"},
        {{render, song, master, "--save-bank", master}, "master.wav: it is the output"},
        {{render, song, file("new.wav"), "--save-bank", file("./new.wav")}, "new.wav: it is the output"},
        {{render, song, file("new.wav"), "--save-bank", other}, "other.wav: it is not a bank"},
        {{render, song, file("new.wav"), "--save-bank", text}, "notes.txt: it is not a bank"},
        {{render, song, file("new.wav"), "--save-bank", json}, "package.json: it is not a bank"},
        {{render, ":test", file("new.wav"), "--save-bank", picture}, "picture.png: it is not a bank"},
        {{snapshot, picture, song, "--save-bank", song}, "song.wav: it is the input"},
        {{snapshot, picture, song, "--save-bank", picture}, "picture.png: it is the picture"},
        {{snapshot, file("new.png"), "--save-bank", file("new.png")}, "new.png: it is the picture"},
        {{snapshot, file("new.png"), song, "--save-bank", other}, "other.wav: it is not a bank"},
        {{snapshot, file("no folder/new.png"), song, "--save-bank", file("bank.tlx")}, "no folder/new.png: "},
        {{"play", song, "--save-bank", song}, "song.wav: it is the input"},
        {{"play", "--save-bank", picture}, "picture.png: it is not a bank"},
    };
    if (!noLinks) {
        cases.push_back({{render, song, file("new.wav"), "--save-bank", file("soft link.tlx")},
                         "soft link.tlx: it is the input"});
        cases.push_back({{render, song, master, "--save-bank", file("link to master.tlx")},
                         "link to master.tlx: it is the output"});
    }
    // Taken once all files and links exist. No case may change anything, so one copy serves them
    // all.
    const auto before = scratchContents();
    for (const auto& [arguments, reason] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors,
                    testing::AllOf(testing::StartsWith("tonalith: cannot "), HasSubstr(reason)));
        EXPECT_EQ(outcome.errors.find('\n'), outcome.errors.size() - 1);
        EXPECT_TRUE(scratchContents() == before);
    }
}

TEST(SaveBank, WritesOverABankOrWhereNothingIsYet)
{
    backend::claimScreen();
    const std::string song = writeAudio("song.wav", noise(2, 1000));
    const std::string bank = writeBytes("bank.tlx", bankWith(R"("kBand3Gain": 0.75)"));
    // Banks made by `bankWith` differ from saved ones, which begin with "ZIP ", yet both must be
    // recognised as banks and may be replaced.
    const std::string handWritten = writeBytes("hand.tlx", bankWith(R"("kBand3Gain": 0.25)"));
    const Arguments cases[] = {
        {"render", song, file("out.wav"), "--save-bank", bank},
        {"render", song, file("out.wav"), "--bank", bank, "--save-bank", bank},
        {"render", song, file("out.wav"), "--save-bank", handWritten},
        {"render", song, file("out.wav"), "--save-bank", file("new.tlx")},
        {"snapshot", file("picture.png"), song, "--save-bank", file("new.tlx")},
    };
    for (Arguments arguments : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        arguments.insert(arguments.end(), {"--set", "Band4 Gain=3"});
        EXPECT_EQ(run(arguments).errors, "");
        // With "--set" and its value appended, the bank's path is third from the end in every
        // case.
        const std::string saved = bytesOf(arguments[arguments.size() - 3]);
        EXPECT_TRUE(saved.starts_with("ZIP "));
        EXPECT_EQ(run({"render", song, file("out.wav"), "--bank", arguments[arguments.size() - 3]}).status,
                  0);
        // The last two cases both need a place where nothing is yet. Removing a file that does not
        // exist is no error, so the other cases pass here unharmed.
        fs::remove(file("new.tlx"));
    }
}

} // namespace
} // namespace tonalith::test
