#pragma once

#include "host/CTemplateNoUIProcess.h"

#include <atomic>

namespace tonalith {

/// The most latency that the host makes up for in real time.
inline constexpr int kMaxReportedLatency = 4095;

/// The real-time process.
class CTemplateNoUIProcessRTAS final : public CTemplateNoUIProcess, public CEffectProcessRTAS {
public:
    /// `reportedLatency` is the answer to the first latency query.
    CTemplateNoUIProcessRTAS(PlugFactory plugFactory, int reportedLatency);

    void render(const float* const* inputs, float* const* outputs, int frames) noexcept override;

    /// The latency as it was at the previous query, and 0 if the process was bypassed then.
    int getLatency() override;

    void setClipIndicator(bool on) override;

private:
    void fetchMeterValues(std::span<MeterReading> readings) override;
    void passThrough(const float* const* inputs, float* const* outputs, int frames) noexcept;

    std::atomic<int> reportedLatency_;
};

} // namespace tonalith
