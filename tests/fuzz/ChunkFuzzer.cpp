// The input is a saved state. Its last byte may choose by which road it arrives, and otherwise it is a bank
// file.

#include "core/StateChunk.h"
#include "host/HostChunk.h"
#include "platform/workstation/CDAEError.h"
#include "platform/workstation/Records.h"
#include "tests/fuzz/Properties.h"
#include "tests/fuzz/Rig.h"

#include <cmath>

namespace tonalith::test {
namespace {

enum Road : char { kProgram = 1, kHostRecord, kCompressed };

bool loadRecord(Plug& core, std::string_view record)
{
    try {
        HostChunk(core).read(record);
        return true;
    } catch (const CDAEError&) {
        return false;
    }
}

bool load(Plug& core, std::string_view input)
{
    if (input.ends_with(kHostRecord))
        return loadRecord(core, input);
    if (input.ends_with(kCompressed))
        return core.loadChunk(packStateChunk(std::string(input), 1), false);
    return core.loadChunk(input, input.ends_with(kProgram));
}

std::string saveRecord(Plug& core)
{
    HostChunk chunk(core);
    std::string record(chunk.measure(), '\0');
    chunk.write(record);
    return record;
}

std::string_view bankIn(std::string_view record)
{
    return record.substr(kHostChunkHeaderSize);
}

/// Takes the rig away from the defaults, so that a load which resets something shows. Answers its record.
std::string prepare(Rig& rig)
{
    rig.startFrom(R"({"presets": [{"name": "First"}, {"name": "Second", "parameters": {"kGain": 0.25}}],
                      "settings": {"currentPreset": 1, "currentAB": 2, "lastAB": 5, "prePost": true}})");
    rig.core().setParameter(kBand2Q, 0.75f);
    return saveRecord(rig.core());
}

/// `other` holds whatever the last input left, and a saved state must replace all of that.
void checkSaving(Rig& rig, Rig& other)
{
    require(other.core().loadChunk(rig.core().copyChunk(true), true), "a saved program loads");
    require(other.core().getProgramName() == rig.core().getProgramName(), "a program keeps its name");

    const std::string record = saveRecord(rig.core());
    // A state that names no slot leaves the instance that loads it on the slot that it was on.
    other.core().recallABSlot(rig.core().getCurrentABSlot());
    require(loadRecord(other.core(), record), "a saved state loads");
    for (int index = 0; index < kNumParams; ++index)
        require(std::abs(other.core().getParameter(index) - rig.core().getParameter(index)) < 1e-6f,
                "a saved state gives what was heard");

    const std::string again = saveRecord(other.core());
    require(again == record ||
                isPrintedCopy(parseJSON(bankIn(record)).value(), parseJSON(bankIn(again)).value()),
            "a loaded state saves as the same");
}

void fuzz(std::string_view input)
{
    static Rig rig;
    static Rig other;
    static const std::string before = prepare(rig);

    const int reports = rig.reports();
    if (!load(rig.core(), input)) {
        require(saveRecord(rig.core()) == before, "a refused state changes nothing");
        require(rig.reports() == reports, "the host hears nothing of a refused state");
        return;
    }

    rig.playFrame();
    rig.checkAtRest();
    checkSaving(rig, other);
    rig.startFrom(bankIn(before));
}

} // namespace
} // namespace tonalith::test

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    tonalith::test::fuzz({data, size});
    return 0;
}
