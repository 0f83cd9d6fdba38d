#pragma once

#include "host/CTemplateNoUIProcess.h"

namespace tonalith {

/// The offline process.
class CTemplateNoUIProcessAS final : public CTemplateNoUIProcess, public CEffectProcessAS {
public:
    explicit CTemplateNoUIProcessAS(PlugFactory plugFactory) : CTemplateNoUIProcess(plugFactory) {}

    void prepareOfflinePass() override { plugIn().resume(); }
    int render(std::span<ChannelRecord> inputs, std::span<ChannelRecord> outputs) override;

    /// The true latency of the settings as they stand, however long: the host takes it out of the file.
    int getLatency() override { return plugIn().settleLatency(); }

private:
    /// Nobody watches an offline pass, so its meters stay at 0.
    void fetchMeterValues(std::span<MeterReading> /*readings*/) override {}
};

} // namespace tonalith
