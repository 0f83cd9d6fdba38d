/*
 * Runs each program as a child process and reports the child's CPU time as the benchmark's own.
 * The benchmarks build a command line, and measure runs it once per iteration. All files lie in
 * one scratch folder, and ffmpeg makes the inputs there on first need, so even the benchmarks of
 * our own renderer depend on it. Registration happens while kRegistered is initialised, before
 * main.
 */
#include "bench/Bars.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

// The whole program against the whole of FFmpeg: the CPU time, start-up and files included, to equalise two
// minutes of 48 kHz stereo float WAV in blocks of 512 frames, in double precision.

namespace tonalith::bench {
namespace {

namespace fs = std::filesystem;
using Command = std::vector<std::string>;

// Each repetition is a single run of the command, and the bars use the best of them.
constexpr int kRepetitions = 5;

/// Six bands of one section and three pass filters of two, for each of the two programs.
constexpr const char* kNineBands[] = {
    "HPF2 Bypass=0", "HPF2 Frequency=20", "HPF2 Order=24", "HPF Bypass=0",        "HPF Frequency=30",
    "HPF Order=24",  "Band1 Gain=3",      "Band2 Gain=-2", "Band3 Gain=-4",       "Band4 Gain=2",
    "Band5 Gain=-3", "Band6 Gain=4",      "LPF Bypass=0",  "LPF Frequency=18000", "LPF Order=24",
};
// The same curve as above, written as single sections. Each pass filter becomes two, with the Q
// values 0.541 and 1.307 that together make a fourth-order Butterworth filter. That gives 4
// high-pass, 6 band and 2 low-pass sections.
constexpr const char* kTwelveBiquads[] = {
    "highpass=f=20:w=0.541",
    "highpass=f=20:w=1.307",
    "highpass=f=30:w=0.541",
    "highpass=f=30:w=1.307",
    "lowshelf=f=80:g=3",
    "equalizer=f=130:w=0.707:g=-2",
    "equalizer=f=450:w=0.707:g=-4",
    "equalizer=f=2000:w=0.707:g=2",
    "equalizer=f=8000:w=0.707:g=-3",
    "highshelf=f=12000:g=4",
    "lowpass=f=18000:w=0.541",
    "lowpass=f=18000:w=1.307",
};

/// A folder for the audio files and the preferences, so that the user's own play no part.
struct Scratch {
    // The subfolder must exist before render writes the preferences, as opening a file does not
    // create its folder.
    Scratch() { fs::create_directories(folder / "Quorvane/Tonalith"); }
    ~Scratch() { fs::remove_all(folder); }

    fs::path folder = fs::temp_directory_path() / ("tonalith-bench-" + std::to_string(getpid()));
};

std::string scratchFile(std::string_view name)
{
    // Made on the first call and removed with its contents when the program exits normally.
    static const Scratch scratch;
    return scratch.folder / name;
}

/// The seconds that the command spent on all its threads, its own and the kernel's. Nothing if it failed.
std::optional<double> cpuTimeOf(Command command)
{
    // The spawn call wants pointers to writable characters and a null at the end. The command is
    // therefore taken by value, and must not change once its pointers have been collected.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::string config = "XDG_CONFIG_HOME=" + scratchFile("");
    std::string data = "XDG_DATA_HOME=" + scratchFile("");
    // This is the child's whole environment. Nothing else that the user has set reaches it.
    char* environment[] = {config.data(), data.data(), nullptr};

    pid_t child = 0;
    int status = 0;
    rusage usage{};
    // A status other than 0 covers both a failing exit code and death by a signal. The usage
    // belongs to this child, not to everything run so far.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environment) != 0 ||
        wait4(child, &status, 0, &usage) != child || status != 0)
        return std::nullopt;
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec * 1e-6; };
    // User time plus system time: 1 s and 250000 µs in one, and 0.5 s in the other, make 1.75 s.
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Command ffmpeg(Command arguments, const std::string& output)
{
    // ffmpeg applies options to the file that follows them, so the sample format must stand
    // directly before the output. With -nostdin it does not read the terminal, and with -y it
    // overwrites without asking.
    arguments.insert(arguments.begin(), {"ffmpeg", "-nostdin", "-v", "error", "-y"});
    arguments.insert(arguments.end(), {"-c:a", "pcm_f32le", output});
    return arguments;
}

/// A stereo file of that many frames, made on first need.
std::string noiseFile(int frames)
{
    // The name is the frame count, so benchmarks that ask for the same length share one file.
    const std::string path = scratchFile(std::to_string(frames) + ".wav");
    // Two mono sources with different seeds are merged, so the channels differ. The fixed seeds
    // repeat the same noise in each run.
    const std::string graph = "anoisesrc=r=48000:a=0.1:seed=1[l];anoisesrc=r=48000:a=0.1:seed=2[r];"
                              "[l][r]amerge,atrim=end_sample=" +
                              std::to_string(frames);
    if (!fs::exists(path))
        cpuTimeOf(ffmpeg({"-filter_complex", graph}, path));
    return path;
}

std::string input()
{
    return noiseFile(120 * 48000);
}

void measure(benchmark::State& state, const Command& command)
{
    for ([[maybe_unused]] auto iteration : state) {
        // Each run then creates its output instead of replacing an older one, so the first does
        // not differ from the rest.
        fs::remove(scratchFile("out.wav"));
        const std::optional<double> seconds = cpuTimeOf(command);
        // The library requires the loop to be left after an error. The run is then marked as
        // failed, and the bars ignore it.
        if (!seconds)
            return state.SkipWithError("the command failed");
        state.SetIterationTime(*seconds);
    }
}

void render(benchmark::State& state, int mode, int firLengthOption)
{
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // child reads it. It is rewritten for each benchmark, since an earlier one may have left
    // another length.
    std::ofstream(scratchFile("Quorvane/Tonalith/globals")) << R"({"FFT IR Len":)" << firLengthOption << '}';
    // Making the input here does not distort the result, because only the child that runs this
    // command is timed.
    Command command{TONALITH_PROGRAM, "render", input(), scratchFile("out.wav"), "--block", "512"};
    for (const char* assignment : kNineBands)
        command.insert(command.end(), {"--set", assignment});
    command.insert(command.end(), {"--set", "Mode=" + std::to_string(mode)});
    measure(state, command);
}

// Converts to double precision and cuts the audio into blocks of 512 frames, as the --block option
// does for the other program. With p=0 the last block is not padded.
const std::string kDoubleBlocks = "aformat=sample_fmts=dblp,asetnsamples=n=512:p=0";

void ffmpegBiquads(benchmark::State& state)
{
    std::string graph = kDoubleBlocks;
    // Each filter is appended as ",highpass=f=20:w=0.541:precision=f64", which makes one chain
    // that starts with the conversion.
    for (const char* biquad : kTwelveBiquads)
        graph.append(",").append(biquad).append(":precision=f64");
    measure(state, ffmpeg({"-i", input(), "-filter_complex", graph, "-filter_complex_threads", "1"},
                          scratchFile("out.wav")));
}

void ffmpegFir(benchmark::State& state, int taps)
{
    // Input 0 is the audio and input 1 the impulse response, a noise file with as many frames as
    // there are taps.
    const std::string graph = "[0]" + kDoubleBlocks + "[in];[in][1]afir=minp=64:precision=double";
    measure(state, ffmpeg({"-i", input(), "-i", noiseFile(taps), "-filter_complex", graph,
                           "-filter_complex_threads", "1"},
                          scratchFile("out.wav")));
}

bool registerBenchmarks()
{
    constexpr int kDigital = 0;
    constexpr int kLinearPhase = 4;
    // The values after the function are handed to it behind the state. Manual time is needed, as
    // the work happens in a child whose CPU time the library does not see.
    for (auto* entry : {benchmark::RegisterBenchmark("RenderDigital", render, kDigital, 1),
                        benchmark::RegisterBenchmark("RenderFFmpegBiquads", ffmpegBiquads),
                        benchmark::RegisterBenchmark("RenderLinearPhase8k", render, kLinearPhase, 1),
                        benchmark::RegisterBenchmark("RenderFFmpegFir8k", ffmpegFir, 8192),
                        benchmark::RegisterBenchmark("RenderLinearPhase128k", render, kLinearPhase, 3),
                        benchmark::RegisterBenchmark("RenderFFmpegFir128k", ffmpegFir, 131072)})
        entry->UseManualTime()->Iterations(1)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);

    // The names must match those registered above exactly, or the bar is silently left out. A
    // limit of 0.6 allows 60 percent of the other program's time: 1.2 s against 2 s just meets it.
    addBar({"Rendering a file in Digital, against FFmpeg's 12 biquads", "RenderDigital",
            "RenderFFmpegBiquads", 0.6});
    addBar({"Rendering a file in Linear Phase, 8192 taps, against FFmpeg's afir", "RenderLinearPhase8k",
            "RenderFFmpegFir8k", 0.45});
    addBar({"Rendering a file in Linear Phase, 131072 taps, against FFmpeg's afir", "RenderLinearPhase128k",
            "RenderFFmpegFir128k", 0.45});
    return true;
}

// Exists for its initialiser, which registers everything before main runs the benchmarks.
const bool kRegistered = registerBenchmarks();

} // namespace
} // namespace tonalith::bench
