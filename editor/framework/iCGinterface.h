#pragma once

#include "platform/gui/CView.h"

#include <memory>
#include <span>

namespace tonalith {

/// Marks the containers that the control registry walks into.
class iCGinterface {
public:
    virtual ~iCGinterface() = default;

    /// The children, in the order in which they were added.
    virtual std::span<const std::unique_ptr<CView>> getViewList() const = 0;
};

} // namespace tonalith
