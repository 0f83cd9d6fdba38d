#pragma once

#include "editor/framework/LayoutElement.h"

#include <cstdint>
#include <functional>
#include <span>

namespace tonalith {

/// Turns the elements of one layout into views.
///
/// Views keep bitmaps of their own size, so an element is skipped when it is larger than any screen or
/// would take the area of the layout's views beyond many screens.
class LayoutBuilder {
public:
    using Factory = std::function<ViewPointer(const LayoutElement&)>;

    /// `createControl` is asked for every element that is not built in, and may answer null.
    LayoutBuilder(CControlListener* listener, Factory createControl);

    /// Builds the elements into `parent`, in order. One that makes no view is skipped with its children.
    void buildViews(std::span<const XmlNode> elements, CViewContainer* parent);

private:
    ViewPointer createView(const LayoutElement& element);

    CControlListener* listener_;
    Factory createControl_;
    std::int64_t builtArea_ = 0;
};

} // namespace tonalith
