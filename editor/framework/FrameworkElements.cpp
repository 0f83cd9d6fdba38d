/*
 * Creates the framework's own views from layout elements. `createFrameworkView` passes an element
 * to the table, whose rows pair an element name with a function that reads the attributes its view
 * needs and constructs it. The functions are private to this unit, so the table is the only way to
 * them.
 */
#include "editor/framework/LayoutElement.h"
#include "editor/framework/Menus.h"
#include "editor/framework/MovieButtons.h"
#include "editor/framework/Pages.h"

namespace tonalith {
namespace {

ViewPointer container(const LayoutElement& e)
{
    return std::make_unique<nCGViewContainer>(e.size, e.getBoolAttribute("hide"));
}

// Both page classes take the same constructor arguments, so the table instantiates this once for
// each.
template <typename Page>
ViewPointer page(const LayoutElement& e)
{
    return std::make_unique<Page>(e.size, e.background(), e.tag, e.getIntAttribute("pagenumber"));
}

ViewPointer pageSelect(const LayoutElement& e)
{
    return makeControl<nPageSelect>(e, e.getIntAttribute("val"));
}

ViewPointer highlightSheet(const LayoutElement& e)
{
    return std::make_unique<nHighlightSheet>(e.size, e.tag, e.getIntAttribute("num"),
                                             e.getIntAttribute("band"), e.getBitmapAttribute("highlight"));
}

// Takes over a finished menu of either kind, fills it and passes it on as a plain view. Without a
// `txt` attribute it keeps the entries it was constructed with.
ViewPointer withEntries(std::unique_ptr<COptionMenu> menu, const LayoutElement& e)
{
    if (const auto entries = e.getStringAttribute("txt"))
        fillOptionMenu(*entries, *menu);
    return menu;
}

ViewPointer optionMenu(const LayoutElement& e)
{
    return withEntries(makeControl<SOptionMenu>(e, e.background(), e.getTagAttribute("alttag")), e);
}

ViewPointer copyToMenu(const LayoutElement& e)
{
    return withEntries(makeControl<CopyToMenu>(e, e.background()), e);
}

ViewPointer movieButton(const LayoutElement& e)
{
    return makeControl<CMovieButton3>(e, e.background());
}

ViewPointer bandButton(const LayoutElement& e)
{
    return makeControl<CBandButton>(e, e.background(), e.getIntAttribute("num"), e.getTagAttribute("alttag"));
}

// The strings are the names used in layouts and need not match the class: "BandButton" makes a
// `CBandButton`. Renaming a class therefore leaves its string alone.
constexpr ElementKind<> kFrameworkElements[] = {
    {"nCGViewContainer", container},
    {"nPage", page<nPage>},
    {"nDraggablePage", page<nDraggablePage>},
    {"nPageSelect", pageSelect},
    {"nHighlightSheet", highlightSheet},
    {"SOptionMenu", optionMenu},
    {"CopyToMenu", copyToMenu},
    {"CMovieButton3", movieButton},
    {"BandButton", bandButton},
};

} // namespace

ViewPointer createFrameworkView(const LayoutElement& element)
{
    return createFromTable(kFrameworkElements, element);
}

} // namespace tonalith
