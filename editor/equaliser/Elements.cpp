/*
 * Builds the equaliser's views from layout elements by looking up the element's kind in a table of
 * builder functions. Each builder takes the element, which carries size, tag, listener and
 * attributes, and the owners, from which it uses what its view needs. The builders share one
 * signature so that they fit the table, even where the owners go unused.
 */
#include "editor/equaliser/Elements.h"

#include "editor/equaliser/CEQKnob.h"
#include "editor/equaliser/CEQSlider.h"
#include "editor/equaliser/CPresetMenu.h"
#include "editor/equaliser/SetupWindow.h"
#include "editor/equaliser/graph/EQGraph.h"
#include "editor/equaliser/meter/nVU.h"
#include "editor/framework/BitmapCache.h"

namespace tonalith {
namespace {

// The texts and sliders use this cached image as their font, while the graph, the meter and the
// program menu take the one named in the layout.
constexpr int kFontImage = 101;
constexpr int kKnobImage = 700;

// Holds references only, so both objects must outlive the call that builds a view.
struct Owners {
    VGEditor& editor;
    Plug& core;
};

ViewPointer graph(const LayoutElement& e, Owners owners)
{
    return std::make_unique<EQGraph>(e.size, e.listener, e.tag, owners.core, e.getBitmapAttribute("font"));
}

ViewPointer meter(const LayoutElement& e, Owners /*owners*/)
{
    return makeControl<nVU>(e, e.getBitmapAttribute("font"));
}

ViewPointer knob(const LayoutElement& e, Owners /*owners*/)
{
    return makeControl<CEQKnob>(e, e.getIntAttribute("band"), getCachedBitmap(kKnobImage));
}

ViewPointer valueText(const LayoutElement& e, Owners owners)
{
    // The editor makes this text an editable value; textDisplay passes none and so gets plain
    // text.
    return makeControl<CEQText>(e, getCachedBitmap(kFontImage), &owners.editor, CEQText::Style::numberAndUnit,
                                e.getIntAttribute("band"));
}

ViewPointer textDisplay(const LayoutElement& e, Owners /*owners*/)
{
    auto display = makeControl<CEQText>(e, getCachedBitmap(kFontImage));
    display->setMouseEnabled(false);
    return display;
}

ViewPointer textLabel(const LayoutElement& e, Owners /*owners*/)
{
    auto label = std::make_unique<CTextLabel>(e.size, e.text());
    label->setFontColor(kWhiteColour);
    label->setTransparency(true);
    return label;
}

// The direction is a template argument, so one body yields two plain functions for the table. It
// is merged into the style bits from the layout.
template <std::int32_t direction>
ViewPointer slider(const LayoutElement& e, Owners owners)
{
    return std::make_unique<CEQSlider>(e.size, e.listener, e.tag, e.handleOffset,
                                       e.getIntAttribute("rangehandle"), e.getBitmapAttribute("handle"),
                                       e.background(), e.offset, e.getIntAttribute("style") | direction,
                                       getCachedBitmap(kFontImage), owners.editor);
}

ViewPointer presetMenu(const LayoutElement& e, Owners /*owners*/)
{
    return makeControl<CPresetMenu>(e, e.getBitmapAttribute("font"), e.background());
}

ViewPointer setupWindow(const LayoutElement& e, Owners owners)
{
    return std::make_unique<SetupWindow>(e.size, e.listener, owners.core);
}

// The names are those used in the layout, so a renamed row no longer finds its elements.
constexpr ElementKind<Owners> kEqualiserElements[] = {
    {"EQGraph", graph},
    {"nVU", meter},
    {"CEQKnob", knob},
    {"CEQText", valueText},
    {"TextDisplay", textDisplay},
    {"TextLabel", textLabel},
    {"CEQVSlider", slider<kVertical>},
    {"CEQHSlider", slider<kHorizontal>},
    {"CPresetMenu", presetMenu},
    {"SetupWindow", setupWindow},
};

} // namespace

ViewPointer createEqualiserView(const LayoutElement& element, VGEditor& editor, Plug& core)
{
    Owners owners{editor, core};
    return createFromTable(kEqualiserElements, element, owners);
}

} // namespace tonalith
