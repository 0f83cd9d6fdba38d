/*
 * Renders offline audio by handing the records' buffers to the core in one call for the whole
 * block.
 */
#include "host/CTemplateNoUIProcessAS.h"

#include "platform/workstation/CDAEError.h"

#include <array>

namespace tonalith {

int CTemplateNoUIProcessAS::render(std::span<ChannelRecord> inputs, std::span<ChannelRecord> outputs)
{
    if (inputs.empty() || outputs.empty())
        return 0;

    // Read first, because the loop sets the input counts to 0.
    const int frames = inputs.front().count;
    if (frames < 0)
        throw CDAEError(kErrUnexpected);

    // A slot past the output count stays null.
    std::array<const float*, kMaxChannels> inputSlots{};
    std::array<float*, kMaxChannels> outputSlots{};
    for (int channel = 0; channel < getOutputCount(); ++channel) {
        inputSlots[channel] = inputs[channel].samples;
        outputSlots[channel] = outputs[channel].samples;
        inputs[channel].count = 0;
        outputs[channel].count = frames;
    }
    plugIn().processReplacing(inputSlots.data(), outputSlots.data(), frames);
    return frames;
}

} // namespace tonalith
