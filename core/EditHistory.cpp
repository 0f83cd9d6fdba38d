#include "core/EditHistory.h"

#include <algorithm>

namespace tonalith {

void EditHistory::beginEdit(int index)
{
    undoStack_.push_back({index, parameters_.normalised(index)});
}

void EditHistory::endEdit(int index)
{
    const auto newest = std::find_if(undoStack_.rbegin(), undoStack_.rend(),
                                     [index](const EditRecord& edit) { return edit.index == index; });
    if (newest != undoStack_.rend() && newest->value == parameters_.normalised(index))
        undoStack_.erase(std::next(newest).base());
}

void EditHistory::clear()
{
    undoStack_.clear();
    redoStack_.clear();
}

std::optional<EditRecord> EditHistory::step(Stack& from, Stack& to)
{
    if (from.empty())
        return std::nullopt;
    const EditRecord edit = from.back();
    to.push_back({edit.index, parameters_.normalised(edit.index)});
    from.pop_back();
    return edit;
}

} // namespace tonalith
