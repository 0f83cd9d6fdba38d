/*
 * Plays a stream through SDL's audio callback. Making a Speaker starts the audio subsystem, opens
 * the default device in the stream's format and sets it going; from then on SDL's audio thread
 * calls fill() until the destructor closes the device. Standard error is muted only while
 * openSpeaker() runs.
 */
#include "app/devices/Devices.h"
#include "app/devices/linux/Subsystem.h"

#include <fcntl.h>
#include <unistd.h>

namespace tonalith::app {
namespace {

constexpr const char* kNoDevice = "there is no sound device";

/// Discards what goes to the standard error stream, where the sound libraries list all that they try.
class MutedErrors {
public:
    MutedErrors()
    {
        if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }

    ~MutedErrors()
    {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;

private:
    // Taken before the constructor's body redirects the stream, so that the destructor can put it
    // back.
    int original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

class Speaker final : public Device {
public:
    explicit Speaker(SoundStream stream) : stream_(std::move(stream))
    {
        SDL_AudioSpec wanted{};
        wanted.freq = stream_.sampleRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = static_cast<Uint8>(stream_.channels);
        wanted.samples = static_cast<Uint16>(stream_.blockFrames);
        wanted.callback = fill;
        // SDL keeps this address, so stream_ must stay where it is while the device is open.
        wanted.userdata = &stream_;

        // With no change allowed, SDL converts to whatever the device needs.
        device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
        if (device_ == 0)
            failWithReason(kNoDevice);
        // SDL opens a device paused.
        SDL_PauseAudioDevice(device_, SDL_FALSE);
    }

    // This runs before the members are destroyed, so the callback has ended by the time stream_
    // goes.
    ~Speaker() override { SDL_CloseAudioDevice(device_); }

private:
    static void fill(void* stream, Uint8* bytes, int size)
    {
        // SDL gives the size in bytes: 4096 bytes are 1024 samples, or 512 stereo frames.
        static_cast<SoundStream*>(stream)->fill({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    }

    // Declared first, so that it starts before the device is opened and stops after it is closed.
    Subsystem audio_{SDL_INIT_AUDIO, kNoDevice};
    SoundStream stream_;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace

std::unique_ptr<Device> openSpeaker(SoundStream stream)
{
    const MutedErrors muted;
    return std::make_unique<Speaker>(std::move(stream));
}

} // namespace tonalith::app
