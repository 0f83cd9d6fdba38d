#pragma once

#include "platform/gui/CControl.h"

#include <cstdint>
#include <utility>

namespace tonalith {

/// Lets a view that is no control of the kit be registered under a tag, and so follow that tag's value.
/// The view overrides the operations that do nothing here with its own.
class iControl {
public:
    virtual ~iControl() = default;

    virtual std::int32_t getTag() const { return tag_; }
    virtual float getValue() const { return value_; }
    virtual void setValue(float value) { value_ = value; }
    virtual void setDirty(bool /*dirty*/) {}
    virtual void setViewSize(const CRect& /*size*/, bool /*invalidate*/) {}
    virtual void setMouseableArea(const CRect& /*area*/) {}
    virtual void setBackground(SharedBitmap /*background*/) {} // NOLINT(performance-unnecessary-value-param)

    /// The size at construction: it does not follow the view.
    const CRect& getViewSize() const { return initialSize_; }

protected:
    iControl(const CRect& size, std::int32_t tag) : tag_(tag), initialSize_(size) {}

private:
    std::int32_t tag_;
    float value_ = 0;
    CRect initialSize_;
};

/// Stands for an `iControl` in the control registry. It is never added to a container.
class iControlWrapper final : public CControl {
public:
    /// `wrapped` must outlive every call.
    explicit iControlWrapper(iControl& wrapped) : CControl(wrapped.getViewSize()), wrapped_(wrapped) {}

    std::int32_t getTag() const override { return wrapped_.getTag(); }
    float getValue() const override { return wrapped_.getValue(); }
    void setValue(float value) override { wrapped_.setValue(value); }
    void setDirty(bool dirty) override { wrapped_.setDirty(dirty); }
    void setViewSize(const CRect& size, bool invalidate) override { wrapped_.setViewSize(size, invalidate); }
    void setMouseableArea(const CRect& area) override { wrapped_.setMouseableArea(area); }
    void setBackground(SharedBitmap background) override { wrapped_.setBackground(std::move(background)); }
    void draw(CDrawContext& /*context*/) override {}

private:
    iControl& wrapped_;
};

} // namespace tonalith
