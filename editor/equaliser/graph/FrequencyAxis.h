#pragma once

namespace tonalith {

/// The graph's logarithmic horizontal axis. It shows an octave or more between 20 Hz and half the sample
/// rate.
class FrequencyAxis {
public:
    static constexpr double kLowestFrequency = 20;

    /// Starts with the whole range in view.
    FrequencyAxis(int width, float sampleRate);

    /// A new sample rate moves the right edge to half of it. Answers whether it was new.
    bool trackSampleRate(float sampleRate);

    int width() const { return width_; }
    double nyquist() const { return nyquist_; }
    double minFrequency() const { return minFrequency_; }
    double maxFrequency() const { return maxFrequency_; }

    /// Both carry on beyond the edges.
    double frequencyAt(double x) const;
    double xOf(double hz) const;

    /// These go as far towards `hz` as the limits allow. Panning keeps the number of octaves in view.
    void moveLeftEdge(double hz);
    void moveRightEdge(double hz);
    void panTo(double centreHz);

    bool operator==(const FrequencyAxis&) const = default;

private:
    int width_;
    double nyquist_ = 0;
    double minFrequency_ = kLowestFrequency;
    double maxFrequency_ = 0;
};

} // namespace tonalith
