#pragma once

#include "platform/workstation/Records.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tonalith {

/// [window thread] A node of the tree that stands for the plug-in in the host's window. It owns its
/// children.
class CCustomView {
public:
    virtual ~CCustomView() = default;

    HostRect getBounds() const noexcept { return bounds_; }
    void setBounds(const HostRect& bounds) noexcept { bounds_ = bounds; }
    void setSize(std::int16_t width, std::int16_t height) noexcept { bounds_ = {0, 0, height, width}; }

    /// Only an open view is drawn by its parent.
    void setOpen(bool open) noexcept { open_ = open; }

    CCustomView& addChild(std::unique_ptr<CCustomView> child);

    virtual void draw(const HostRect& area);

private:
    HostRect bounds_{};
    bool open_ = false;
    std::vector<std::unique_ptr<CCustomView>> children_;
};

/// A root that shows nothing but its children.
class CNoResourceView final : public CCustomView {};

using ViewFactory = std::unique_ptr<CCustomView> (*)();

/// [window thread]
void registerCustomViewKind(std::string_view kind, ViewFactory factory);

/// [window thread] Adds the view of a description "!Kind[arguments]" to `parent`. Throws when the kind
/// is not registered.
CCustomView& buildViewFromDescription(std::string_view description, const HostRect& bounds,
                                      CCustomView& parent);

} // namespace tonalith
