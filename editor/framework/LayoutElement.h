#pragma once

#include "editor/framework/Xml.h"
#include "platform/gui/CControl.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace tonalith {

/// The value of the attribute with that name in any letter case, whether it was written in quotes or not.
std::optional<std::string_view> findAttribute(const XmlAttributes& attributes, std::string_view name);

/// An element of a layout, as the maker of its view sees it. Its texts last only as long as the build.
struct LayoutElement {
    /// Reads the attributes that every element has.
    LayoutElement(const XmlNode& element, CControlListener* controlListener);

    std::optional<std::string_view> getStringAttribute(std::string_view name) const;

    /// The number that the value starts with, or else 0.
    std::int32_t getIntAttribute(std::string_view name) const;
    std::uint32_t getHexAttribute(std::string_view name) const;

    /// True for "true" in any letter case, and for a number other than 0.
    bool getBoolAttribute(std::string_view name) const;

    /// The cached image with that number. Null for 0.
    SharedBitmap getBitmapAttribute(std::string_view name) const;

    /// The tag that the value names, or else `kNoTag`.
    std::int32_t getTagAttribute(std::string_view name) const;

    /// The two attributes that many kinds of element have.
    SharedBitmap background() const { return getBitmapAttribute("background"); }
    std::string_view text() const { return getStringAttribute("txt").value_or(""); }

    const XmlNode& node;
    CControlListener* listener;
    CRect size; ///< From x, y, width and height.
    std::int32_t tag;
    CPoint offset;       ///< From xoff and yoff.
    CPoint handleOffset; ///< From offsetx and offsety.
};

using ViewPointer = std::unique_ptr<CView>;

/// Makes a control whose constructor starts with the size, the listener and the tag.
template <typename Control, typename... Arguments>
std::unique_ptr<Control> makeControl(const LayoutElement& element, const Arguments&... arguments)
{
    return std::make_unique<Control>(element.size, element.listener, element.tag, arguments...);
}

/// A row of a table of elements. `Context` is whatever else their makers need.
template <typename... Context>
struct ElementKind {
    std::string_view name;
    ViewPointer (*create)(const LayoutElement& element, Context... context);
};

/// Whether two names are the same but for the case of their ASCII letters.
bool sameName(std::string_view a, std::string_view b);

/// Has the row of `kinds` with the element's name make its view. Null when there is no such row.
template <typename Table, typename... Context>
ViewPointer createFromTable(const Table& kinds, const LayoutElement& element, Context&... context)
{
    for (const auto& kind : kinds) {
        if (sameName(kind.name, element.node.name))
            return kind.create(element, context...);
    }
    return nullptr;
}

/// The elements that every editor knows: the kit's controls, and `CGViewContainer`. Null for any other.
ViewPointer createBuiltInView(const LayoutElement& element);

/// The framework's further elements, for an editor's `createControl` to offer: nCGViewContainer, nPage,
/// nDraggablePage, nPageSelect, nHighlightSheet, SOptionMenu, CopyToMenu, CMovieButton3 and BandButton.
ViewPointer createFrameworkView(const LayoutElement& element);

} // namespace tonalith
