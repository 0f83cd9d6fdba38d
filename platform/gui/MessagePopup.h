#pragma once

#include "platform/gui/Overlay.h"

#include <string>
#include <string_view>

namespace tonalith {

/// One line that tells the user of a failure, in the middle of the frame, until the next click or key.
class MessagePopup : public Overlay {
public:
    MessagePopup(CFrame& frame, std::string_view text);

    /// The text as given. One that is wider than the frame is shown cut short.
    const std::string& getText() const { return text_; }

    CRect getPaintedArea() const override;
    void draw(CDrawContext& context) override;
    void cancel() override;
    void onMouseDown(CPoint where, CButtonState buttons) override;

    /// The message stays, or it could be gone before it was read.
    void onKeyboardLost() override {}

private:
    std::string text_;
    std::string shownText_;
    CRect panel_;
};

} // namespace tonalith
