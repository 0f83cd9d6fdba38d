/*
 * Plays a stream through waveOut from a ring of blocks. A thread of high priority fills the next
 * block in turn and queues it; when that block is still queued, the thread sleeps until the device
 * signals wakeUp_. The constructor prepares the blocks before it starts the thread, and the
 * destructor ends the thread before it takes the blocks and the device apart.
 */
#include "app/Failure.h"
#include "app/devices/Devices.h"

#include <windows.h>

#include <mmreg.h>
#include <mmsystem.h>

#include <array>
#include <thread>
#include <vector>

namespace tonalith::app {
namespace {

/// The system's mixer takes about three blocks at a time.
constexpr int kQueuedBlocks = 6;

WAVEFORMATEX formatOf(const SoundStream& stream)
{
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_IEEE_FLOAT;
    format.nChannels = stream.channels;
    format.nSamplesPerSec = stream.sampleRate;
    format.wBitsPerSample = 32;
    // Bytes per frame: 8 for stereo, which at 48000 Hz makes 384000 bytes a second.
    format.nBlockAlign = stream.channels * sizeof(float);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    return format;
}

class Speaker final : public Device {
public:
    explicit Speaker(SoundStream stream) : stream_(std::move(stream))
    {
        const WAVEFORMATEX format = formatOf(stream_);
        const MMRESULT answer = waveOutOpen(&device_, WAVE_MAPPER, &format,
                                            reinterpret_cast<DWORD_PTR>(wakeUp_.get()), 0, CALLBACK_EVENT);
        if (answer != MMSYSERR_NOERROR)
            throw Failure("there is no sound device (error " + std::to_string(answer) + ")");
        for (Block& block : blocks_)
            prepare(block);
        thread_ = std::jthread([this](const std::stop_token& stop) { keepQueueFull(stop); });
    }

    ~Speaker() override
    {
        thread_.request_stop();
        // The thread may be waiting without a time limit, and a stop request alone would not wake
        // it. The request comes first, so that the thread sees it on waking.
        SetEvent(wakeUp_.get());
        thread_.join();
        // Gives back the blocks that are still queued. A queued header cannot be unprepared, nor
        // can the device be closed while it holds one.
        waveOutReset(device_);
        for (Block& block : blocks_)
            waveOutUnprepareHeader(device_, &block.header, sizeof block.header);
        waveOutClose(device_);
    }

private:
    struct Block {
        std::vector<float> samples;
        WAVEHDR header = {};
    };

    void prepare(Block& block)
    {
        block.samples.resize(stream_.blockSamples());
        // The header points into the vector, which must not be resized from here on.
        block.header.lpData = reinterpret_cast<char*>(block.samples.data());
        block.header.dwBufferLength = block.samples.size() * sizeof(float);
        waveOutPrepareHeader(device_, &block.header, sizeof block.header);
    }

    /// The blocks come back in the order in which they were queued. A device that is unplugged ends it.
    void keepQueueFull(const std::stop_token& stop)
    {
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
        for (int next = 0; !stop.stop_requested();) {
            Block& block = blocks_[next];
            // No block is queued at first, so the first pass fills all six without waiting. After
            // that `next` is the oldest block, the first to come back.
            if (block.header.dwFlags & WHDR_INQUEUE) {
                // One signal may stand for several blocks, or for none, so the flag is read again
                // after each wake-up. A signal that comes between that reading and this wait is
                // not lost, as the event stays set until a wait takes it.
                WaitForSingleObject(wakeUp_.get(), INFINITE);
                continue;
            }
            stream_.fill(block.samples);
            if (waveOutWrite(device_, &block.header, sizeof block.header) != MMSYSERR_NOERROR)
                return;
            next = (next + 1) % kQueuedBlocks;
        }
    }

    SoundStream stream_;
    // The event resets itself when a wait ends, and starts unset.
    std::unique_ptr<void, decltype(&CloseHandle)> wakeUp_{CreateEventW(nullptr, FALSE, FALSE, nullptr),
                                                          CloseHandle};
    HWAVEOUT device_ = nullptr;
    std::array<Block, kQueuedBlocks> blocks_;
    std::jthread thread_;
};

} // namespace

std::unique_ptr<Device> openSpeaker(SoundStream stream)
{
    return std::make_unique<Speaker>(std::move(stream));
}

} // namespace tonalith::app
