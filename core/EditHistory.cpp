#include "core/EditHistory.h"

#include <algorithm>

namespace tonalith {

void EditHistory::beginEdit(int index)
{
    const EditRecord present{index, parameters_.normalised(index)};
    if (isGrouping())
        group_.push_back(present);
    else
        undoStack_.push_back({present});
}

void EditHistory::endEdit(int index)
{
    if (isGrouping() && forgetUnchanged(group_, index))
        return;
    for (auto step = undoStack_.rbegin(); step != undoStack_.rend(); ++step) {
        if (!forgetUnchanged(*step, index))
            continue;
        if (step->empty())
            undoStack_.erase(std::next(step).base());
        return;
    }
}

/// Looks for the newest gesture on the parameter, and forgets it if it changed nothing. False when there
/// was none.
bool EditHistory::forgetUnchanged(EditStep& step, int index) const
{
    const auto newest = std::find_if(step.rbegin(), step.rend(),
                                     [index](const EditRecord& edit) { return edit.index == index; });
    if (newest == step.rend())
        return false;
    if (newest->value == parameters_.normalised(index))
        step.erase(std::next(newest).base());
    return true;
}

void EditHistory::beginGroup()
{
    ++groupDepth_;
}

void EditHistory::endGroup()
{
    if (groupDepth_ == 0 || --groupDepth_ > 0)
        return;
    if (!group_.empty())
        undoStack_.push_back(std::move(group_));
    group_.clear();
}

void EditHistory::clear()
{
    undoStack_.clear();
    redoStack_.clear();
    group_.clear();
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
