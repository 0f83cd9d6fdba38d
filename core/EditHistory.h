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
///
/// Any order of calls leaves the stacks sound: an end without its beginning does nothing, and Undo and Redo
/// while a group is open go back and forth among the steps that are finished.
class EditHistory {
public:
    explicit EditHistory(const LiveParameters& parameters) : parameters_(parameters) {}

    void beginEdit(int index);
    /// Forgets a gesture that ends where it began.
    void endEdit(int index);

    /// Groups may nest; the outermost one is the step.
    void beginGroup();
    void endGroup();
    bool isGrouping() const { return groupDepth_ > 0; }
    /// How many groups are open.
    int groupDepth() const { return groupDepth_; }

    /// These answer the values that the caller is to set, and remember the present ones for the way back.
    std::optional<EditStep> undo() { return step(undoStack_, redoStack_); }
    std::optional<EditStep> redo() { return step(redoStack_, undoStack_); }

    bool canUndo() const { return !undoStack_.empty(); }
    bool canRedo() const { return !redoStack_.empty(); }
    /// The history begins again. A group that is open goes on, as the first step.
    void clear();

private:
    using Stack = std::vector<EditStep>;

    std::optional<EditStep> step(Stack& from, Stack& to);
    bool forgetUnchanged(EditStep& step, int index) const;

    const LiveParameters& parameters_;
    Stack undoStack_;
    Stack redoStack_;
    EditStep group_; ///< The step that the open group is making.
    int groupDepth_ = 0;
};

} // namespace tonalith
