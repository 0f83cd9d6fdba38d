#include "core/EditHistory.h"

#include <algorithm>

namespace tonalith {

void EditHistory::beginEdit(int index)
{
    if (!isGrouping())
        undoStack_.emplace_back();
    undoStack_.back().push_back({index, parameters_.normalised(index)});
}

void EditHistory::endEdit(int index)
{
    const auto isOfIndex = [index](const EditRecord& edit) { return edit.index == index; };
    for (auto step = undoStack_.rbegin(); step != undoStack_.rend(); ++step) {
        const auto newest = std::find_if(step->rbegin(), step->rend(), isOfIndex);
        if (newest == step->rend())
            continue;
        if (newest->value == parameters_.normalised(index))
            step->erase(std::next(newest).base());
        // An open group keeps its step until it closes.
        if (step->empty() && !(isGrouping() && step == undoStack_.rbegin()))
            undoStack_.erase(std::next(step).base());
        return;
    }
}

void EditHistory::beginGroup()
{
    if (groupDepth_++ == 0)
        undoStack_.emplace_back();
}

void EditHistory::endGroup()
{
    if (groupDepth_ == 0 || --groupDepth_ > 0)
        return;
    if (undoStack_.back().empty())
        undoStack_.pop_back();
}

void EditHistory::clear()
{
    undoStack_.clear();
    redoStack_.clear();
    groupDepth_ = 0;
}

std::optional<EditStep> EditHistory::step(Stack& from, Stack& to)
{
    if (from.empty())
        return std::nullopt;

    // The newest edit goes back first, so that of two edits of one parameter the older value is the one left.
    // The way back records them in the order in which they are set now, as a gesture records its own.
    EditStep edits(from.back().rbegin(), from.back().rend());
    from.pop_back();
    EditStep& present = to.emplace_back();
    for (const EditRecord& edit : edits)
        present.push_back({edit.index, parameters_.normalised(edit.index)});
    return edits;
}

} // namespace tonalith
