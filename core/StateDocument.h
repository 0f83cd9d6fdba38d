#pragma once

#include "core/JSON.h"
#include "core/Programs.h"

#include <optional>
#include <span>

// Programs and A/B slots as they stand in the JSON text of a saved state.

namespace tonalith {

/// A root with "parameters" and "name".
JSONNode writeProgram(const ProgramRecord& program);
/// A root with "presets" and "ab".
JSONNode writeBank(const Programs& records);
/// Appends a "settings" with only the current slot and program, for a bank that no editor adds its own to.
void writeSelection(JSONNode& root, int slot, int program);
/// Takes the current slot out of the "settings", whoever wrote them, so that loading recalls no slot.
void forgetCurrentSlot(JSONNode& root);
/// Appends the mark of a state whose filter orders reach 48 dB per octave.
void writeFormatMark(JSONNode& root);

/// Reads a state that may be old, incomplete or hostile. What it does not give keeps its value.
class StateReader {
public:
    /// `root` must outlive the reader.
    explicit StateReader(const JSONNode& root);

    bool isProgram() const;
    void readProgram(ProgramRecord& program) const { readNamed(root_, program); }

    /// Whether a program of "presets" or a slot of "ab" sets a parameter. A state with neither has nothing
    /// to load, even where it has the arrays: without "ab" it would only fill every slot with the current
    /// program.
    bool isBank() const;
    bool hasPrograms() const { return programs_ != nullptr; }
    bool hasABSlots() const { return abSlots_ != nullptr; }
    void readPrograms(std::span<ProgramRecord> programs) const;
    void readABSlots(std::span<ProgramRecord> slots) const;

    /// Nothing unless the state names one that exists.
    std::optional<int> currentProgram() const;
    std::optional<int> currentABSlot() const;

private:
    void readNamed(const JSONNode& object, ProgramRecord& program) const;
    void readParameters(const JSONNode& object, ParameterValues& values) const;
    double convertLoadedValue(int index, double value) const;
    std::optional<int> readIndex(std::string_view key, int count) const;

    const JSONNode& root_;
    const JSONNode* programs_;
    const JSONNode* abSlots_;
    bool has48_;
};

} // namespace tonalith
