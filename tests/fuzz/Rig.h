#pragma once

#include "core/Plug.h"
#include "editor/equaliser/PlugEd.h"

#include <map>
#include <string>

namespace tonalith::test {

/// An instance with its editor and empty settings, in a host that checks what it is told. The sanitizers
/// make an instance dear, so a fuzzer keeps its rig and undoes what each input has done.
class Rig {
public:
    explicit Rig(const EditorFactory& createEditor = createPlugEd);

    Plug& core() { return core_; }
    PlugEd& editor() { return dynamic_cast<PlugEd&>(*core_.getEditor()); }
    ParameterValues values() const;

    /// How many values and gestures the host has heard of.
    int reports() const { return reports_; }

    /// Lets a display frame pass, with a block of audio whose output must be finite.
    void playFrame();

    /// Lets frames pass until more than `milliseconds` have gone by.
    void playFor(int milliseconds);

    /// Requires that the values are in range and that no gesture is under way.
    void checkAtRest() const;

    /// Empties the settings, the edit history and the meters, and loads `bank`.
    void startFrom(std::string_view bank);

private:
    void hear(HostOpcode opcode, int index, float value);

    int reports_ = 0;
    std::map<int, int> openGestures_;
    Plug core_;
};

} // namespace tonalith::test
