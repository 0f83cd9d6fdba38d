#pragma once

#include "editor/framework/CDIB.h"
#include "platform/gui/CControl.h"

#include <cstdint>

namespace tonalith {

/// The base of the controls that draw in software: copy the background into the work bitmap, draw there,
/// and have the kit show that. A subclass that is to blend in fills the background in its `attached`, with
/// `grabParentBackground`.
class nControl : public CControl {
protected:
    nControl(CControlListener* listener, const CRect& size, std::int32_t tag)
        : CControl(size, listener, tag), backgroundBitmap_(size), workBitmap_(size)
    {
    }

    CDIB backgroundBitmap_;
    CDIB workBitmap_;
};

} // namespace tonalith
