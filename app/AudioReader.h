#pragma once

#include "app/AudioSource.h"
#include "app/SoundFile.h"

#include <vector>

namespace tonalith::app {

/// An audio file of any kind that libsndfile reads. One that ends before it should counts as damaged.
class AudioReader final : public AudioSource {
public:
    explicit AudioReader(const std::filesystem::path& path);

    AudioFormat format() const override { return format_; }
    FileInformation information() const override { return information_; }
    int read(AudioBuffer& buffer) override;

private:
    void checkEnd() const;

    std::filesystem::path path_;
    SoundFile file_;
    AudioFormat format_;
    FileInformation information_;
    std::int64_t position_ = 0;
    std::vector<float> interleaved_;
};

} // namespace tonalith::app
