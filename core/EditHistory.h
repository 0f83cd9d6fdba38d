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

/// The undo and redo stacks of gestures on `parameters`. A new gesture leaves what can be redone in place.
class EditHistory {
public:
    explicit EditHistory(const LiveParameters& parameters) : parameters_(parameters) {}

    void beginEdit(int index);
    /// Forgets a gesture that ends where it began.
    void endEdit(int index);

    /// These answer the value that the caller is to set, and remember the present one for the way back.
    std::optional<EditRecord> undo() { return step(undoStack_, redoStack_); }
    std::optional<EditRecord> redo() { return step(redoStack_, undoStack_); }

    bool canUndo() const { return !undoStack_.empty(); }
    bool canRedo() const { return !redoStack_.empty(); }
    void clear();

private:
    using Stack = std::vector<EditRecord>;

    std::optional<EditRecord> step(Stack& from, Stack& to);

    const LiveParameters& parameters_;
    Stack undoStack_;
    Stack redoStack_;
};

} // namespace tonalith
