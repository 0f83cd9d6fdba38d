/*
 * Keeps the editor's settings as relaxed values and moves them to and from the JSON member
 * "settings". Loading changes the values one at a time, so another thread may see some old and
 * some new.
 */
#include "editor/equaliser/EditorState.h"

#include "core/JSON.h"
#include "core/PlugBase.h"

#include <utility>

namespace tonalith {
namespace {

int wholeNumber(const JSONNode& member)
{
    // Any other type counts as 0, so a text under "currentPage" selects kLayoutFull.
    return member.type == kJSONNumber ? member.valueInt : 0;
}

void readSwitch(const JSONNode& settings, std::string_view key, Relaxed<bool>& on)
{
    // Whatever is not a JSON false switches on, even the number 0.
    if (const JSONNode* member = getJSONObjectItem(settings, key))
        on = member->type != kJSONFalse;
}

} // namespace

void EditorState::selectPage(int page)
{
    // The layout tables hold kNumLayouts entries, so the page must stay within 0 to 2 to index
    // them.
    if (page >= 0 && page < kNumLayouts)
        currentPage = static_cast<EditorLayout>(page);
}

void EditorState::save(JSONNode& root, bool isPreset, const PlugBase& core) const
{
    JSONNode settings = createJSONObject();
    if (!isPreset) {
        addJSONItemToObject(settings, "currentAB", createJSONNumber(core.getCurrentABSlot()));
        addJSONItemToObject(settings, "currentPreset", createJSONNumber(core.getProgram()));
        addJSONItemToObject(settings, "lastAB", createJSONNumber(lastAB));
    }
    addJSONItemToObject(settings, "currentPage", createJSONNumber(currentPage.get()));
    addJSONItemToObject(settings, "analyserState", createJSONBool(analyserOn));
    addJSONItemToObject(settings, "prePost", createJSONBool(meterPreEQ));
    addJSONItemToObject(root, "settings", std::move(settings));
}

void EditorState::load(const JSONNode& root, bool isPreset)
{
    const JSONNode* settings = getJSONObjectItem(root, "settings");
    if (settings == nullptr)
        return;

    // A preset's lastAB is ignored even if present.
    const JSONNode* slot = isPreset ? nullptr : getJSONObjectItem(*settings, "lastAB");
    if (slot != nullptr && isABSlot(wholeNumber(*slot)))
        lastAB = wholeNumber(*slot);
    if (const JSONNode* page = getJSONObjectItem(*settings, "currentPage"))
        selectPage(wholeNumber(*page));
    readSwitch(*settings, "analyserState", analyserOn);
    readSwitch(*settings, "prePost", meterPreEQ);
}

} // namespace tonalith
