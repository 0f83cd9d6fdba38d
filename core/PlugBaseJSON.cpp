#include "core/PlugBaseJSON.h"

#include "core/StateChunk.h"
#include "core/StateDocument.h"

#include <utility>

namespace tonalith {

PlugBaseJSON::PlugBaseJSON(audioMasterCallback audioMaster) : PlugBase(std::move(audioMaster))
{
    programsAreChunks();
}

std::span<const std::byte> PlugBaseJSON::getChunk(bool isPreset)
{
    std::string chunk = copyChunk(isPreset);
    const Lock lock(mutex_);
    chunkText_ = std::move(chunk);
    return std::as_bytes(std::span(chunkText_));
}

std::int32_t PlugBaseJSON::setChunk(std::span<const std::byte> chunk, bool isPreset)
{
    const std::string_view bytes(reinterpret_cast<const char*>(chunk.data()), chunk.size());
    return loadChunk(bytes, isPreset) ? static_cast<std::int32_t>(chunk.size()) : 0;
}

std::string PlugBaseJSON::copyChunk(bool isPreset) const
{
    return packStateChunk(printJSON(buildStateJSON(isPreset), JSONLayout::formatted), compressionLevel_);
}

bool PlugBaseJSON::loadChunk(std::string_view chunk, bool isPreset, bool tellHost)
{
    const std::optional<std::string> text = unpackStateChunk(chunk);
    const std::optional<JSONNode> root = text ? parseJSON(*text) : std::nullopt;
    return root && applyStateJSON(*root, isPreset, tellHost);
}

JSONNode PlugBaseJSON::buildStateJSON(bool isPreset) const
{
    const Lock lock(mutex_);

    JSONNode root = isPreset ? writeProgram(records_.programs[getProgram()]) : writeBank(records_);
    if (coreEditor_ != nullptr)
        coreEditor_->saveEditorState(root, isPreset);
    else if (!isPreset)
        writeSelection(root, getCurrentABSlot(), getProgram());

    // After a bank that filled the slots without naming one, the program is heard while the current slot
    // keeps that bank's values, until a recall or a program change. Loading recalls a slot that the state
    // names, so this state names none: it is then heard as now, and every slot is kept as it was loaded.
    if (records_.abSlots[getCurrentABSlot()].values != parameters_.values())
        forgetCurrentSlot(root);
    writeFormatMark(root);
    return root;
}

bool PlugBaseJSON::applyStateJSON(const JSONNode& root, bool isPreset, bool tellHost)
{
    const StateReader state(root);
    if (isPreset ? !state.isProgram() : !state.isBank())
        return false;

    const Lock lock(mutex_);
    if (isPreset)
        applyProgram(state, tellHost);
    else
        applyBank(state, tellHost);
    if (coreEditor_ != nullptr) {
        coreEditor_->programChanged(getProgram());
        coreEditor_->loadEditorState(root, isPreset);
    }
    return true;
}

void PlugBaseJSON::applyProgram(const StateReader& state, bool tellHost)
{
    ProgramRecord& program = records_.programs[getProgram()];
    {
        const std::lock_guard namesLock(namesMutex_);
        state.readProgram(program);
    }
    loadValues(program.values, getCurrentABSlot(), tellHost);
}

void PlugBaseJSON::applyBank(const StateReader& state, bool tellHost)
{
    {
        const std::lock_guard namesLock(namesMutex_);
        state.readPrograms(records_.programs);
    }

    // The saved program and slot become current before anything is loaded, or the load would be mirrored
    // into the ones that were current until now.
    setCurrentProgramIndex(state.currentProgram().value_or(getProgram()));
    const int slot = state.currentABSlot().value_or(getCurrentABSlot());

    ParameterValues heard =
        state.hasPrograms() ? records_.programs[getProgram()].values : parameters_.values();
    heard[kABBank] = abSlotValue(slot);

    auto slots = records_.abSlots;
    for (int i = 0; i < kNumABSlots; ++i) {
        if (i == slot || !state.hasABSlots())
            slots[i].values = heard;
    }
    state.readABSlots(slots);

    // A slot that the bank names is recalled. Otherwise the program is heard, and the slots are as saved.
    const bool recallsSlot = state.currentABSlot().has_value();
    records_.abSlots = slots;
    loadValues(recallsSlot ? slots[slot].values : heard, slot, tellHost);
    if (!recallsSlot)
        records_.abSlots[slot] = slots[slot];
}

} // namespace tonalith
