#pragma once

#include "core/Parameters.h"

#include <optional>
#include <vector>

namespace tonalith {

/// A normalised value to go back to.
struct EditRecord {
    int index;
    float value;
};

/// What one step of the history puts back, in the order in which to set it.
using EditStep = std::vector<EditRecord>;

/// The undo and redo stacks of gestures on `parameters`. Each gesture is a step of its own, but for those
/// made while a group is open, which together are one. A new gesture leaves what can be redone in place.
class EditHistory {
public:
    explicit EditHistory(const LiveParameters& parameters) : parameters_(parameters) {}

    void beginEdit(int index);
    /// Forgets a gesture that ends where it began.
    void endEdit(int index);

    /// Groups may nest; the outermost one is the step.
    void beginGroup();
    void endGroup();

    /// These answer the values that the caller is to set, and remember the present ones for the way back.
    std::optional<EditStep> undo() { return step(undoStack_, redoStack_); }
    std::optional<EditStep> redo() { return step(redoStack_, undoStack_); }

    bool canUndo() const { return !undoStack_.empty(); }
    bool canRedo() const { return !redoStack_.empty(); }
    void clear();

private:
    using Stack = std::vector<EditStep>;

    bool isGrouping() const { return groupDepth_ > 0; }
    std::optional<EditStep> step(Stack& from, Stack& to);

    const LiveParameters& parameters_;
    Stack undoStack_; ///< While a group is open, its step is the newest.
    Stack redoStack_;
    int groupDepth_ = 0;
};

} // namespace tonalith
