/*
 * Walks a layout's elements depth first and adds a view for each to its parent. `createView` tries
 * the built-in kinds, then the caller's factory, and keeps a running total of area that spans all
 * calls on one builder.
 */
#include "editor/framework/LayoutBuilder.h"

#include "platform/gui/CViewContainer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tonalith {
namespace {

constexpr int kMaxViewSide = 4096;
constexpr std::int64_t kMaxLayoutArea = 8'000'000;

} // namespace

LayoutBuilder::LayoutBuilder(CControlListener* listener, Factory createControl)
    : listener_(listener), createControl_(std::move(createControl))
{
}

void LayoutBuilder::buildViews(std::span<const XmlNode> elements, CViewContainer* parent)
{
    for (const XmlNode& node : elements) {
        const LayoutElement element(node, listener_);
        ViewPointer view = createView(element);
        if (!view)
            continue;
        if (!parent) {
            std::fprintf(stderr, "Something very odd happened. name=%s, tag=%d\n", node.name.c_str(),
                         element.tag);
            continue;
        }

        // The parent owns the view before its children are built, so they are added to a container
        // that is already in place.
        if (CViewContainer* container = parent->addView(std::move(view)).asContainer())
            buildViews(node.children, container);
        else if (!node.children.empty())
            std::fputs("XML is wrong! Trying to add child controls to a non ViewContainer class. "
                       "Did you forget a /?\n",
                       stderr);
    }
}

ViewPointer LayoutBuilder::createView(const LayoutElement& element)
{
    const int width = std::abs(element.size.width());
    const int height = std::abs(element.size.height());
    // The side test comes first and bounds the product to 4096 * 4096, which fits an int. A view
    // of 4000 by 2000 uses up the whole area alone.
    if (std::max(width, height) > kMaxViewSide || builtArea_ + width * height > kMaxLayoutArea)
        return nullptr;

    ViewPointer view = createBuiltInView(element);
    if (!view)
        view = createControl_(element);
    // Only elements that yield a view count towards the total.
    if (view)
        builtArea_ += width * height;
    return view;
}

} // namespace tonalith
