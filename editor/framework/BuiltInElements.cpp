#include "editor/framework/CGViewContainer.h"
#include "editor/framework/LayoutElement.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/CKnob.h"
#include "platform/gui/COptionMenu.h"
#include "platform/gui/CSlider.h"
#include "platform/gui/Pictures.h"
#include "platform/gui/Switches.h"

#include <algorithm>

namespace tonalith {
namespace {

std::int32_t style(const LayoutElement& e)
{
    return e.getIntAttribute("style");
}

int imageCount(const LayoutElement& e)
{
    return e.getIntAttribute("subpixmaps");
}

int imageHeight(const LayoutElement& e)
{
    return e.getIntAttribute("heightofoneimage");
}

SharedBitmap handle(const LayoutElement& e)
{
    return e.getBitmapAttribute("handle");
}

/// A film strip's images are as large as the view, unless the element has one of the later forms.
template <typename Control>
ViewPointer strip(const LayoutElement& e)
{
    return makeControl<Control>(e, e.background(), e.offset);
}

template <typename Control>
ViewPointer measuredStrip(const LayoutElement& e)
{
    return makeControl<Control>(e, imageHeight(e), e.background(), e.offset);
}

template <typename Control>
ViewPointer countedStrip(const LayoutElement& e)
{
    return makeControl<Control>(e, imageCount(e), imageHeight(e), e.background(), e.offset);
}

template <typename Switch>
ViewPointer countedSwitch(const LayoutElement& e)
{
    return makeControl<Switch>(e, imageCount(e), imageHeight(e), e.getIntAttribute("maxpositions"),
                               e.background(), e.offset);
}

template <typename Slider>
ViewPointer sliderBetweenEnds(const LayoutElement& e)
{
    return makeControl<Slider>(e, e.getIntAttribute("minpos"), e.getIntAttribute("maxpos"), handle(e),
                               e.background(), e.offset, style(e));
}

template <typename Slider>
ViewPointer sliderWithRange(const LayoutElement& e)
{
    return makeControl<Slider>(e, e.handleOffset, e.getIntAttribute("rangehandle"), handle(e), e.background(),
                               e.offset, style(e));
}

ViewPointer container(const LayoutElement& e)
{
    return std::make_unique<CGViewContainer>(e.size, e.background(), e.getBoolAttribute("hide"));
}

ViewPointer onOffButton(const LayoutElement& e)
{
    return makeControl<COnOffButton>(e, e.background(), style(e));
}

ViewPointer paramDisplay(const LayoutElement& e)
{
    return std::make_unique<CParamDisplay>(e.size, e.background(), style(e));
}

ViewPointer textLabel(const LayoutElement& e)
{
    return std::make_unique<CTextLabel>(e.size, e.text(), e.background(), style(e));
}

ViewPointer textEdit(const LayoutElement& e)
{
    return makeControl<CTextEdit>(e, e.text(), e.background(), style(e));
}

ViewPointer optionMenu(const LayoutElement& e)
{
    return makeControl<COptionMenu>(e, e.background(), e.getBitmapAttribute("bgclicked"), style(e));
}

ViewPointer knob(const LayoutElement& e)
{
    return makeControl<CKnob>(e, e.background(), handle(e), e.offset);
}

ViewPointer rocker(const LayoutElement& e)
{
    return makeControl<CRockerSwitch>(e, e.background(), e.offset, style(e));
}

ViewPointer measuredRocker(const LayoutElement& e)
{
    return makeControl<CRockerSwitch>(e, imageHeight(e), e.background(), e.offset, style(e));
}

ViewPointer splashScreen(const LayoutElement& e)
{
    const auto [left, right] = std::minmax({e.getIntAttribute("dleft"), e.getIntAttribute("dright")});
    const auto [top, bottom] = std::minmax({e.getIntAttribute("dtop"), e.getIntAttribute("dbottom")});
    return makeControl<CSplashScreen>(e, e.background(), CRect{left, top, right, bottom}.limited(), e.offset);
}

ViewPointer vuMeter(const LayoutElement& e)
{
    return std::make_unique<CVuMeter>(e.size, e.getBitmapAttribute("on"), e.getBitmapAttribute("off"),
                                      e.getIntAttribute("nbled"), style(e));
}

constexpr ElementKind<> kBuiltInElements[] = {
    {"CGViewContainer", container},
    {"COnOffButton", onOffButton},
    {"CParamDisplay", paramDisplay},
    {"CTextLabel", textLabel},
    {"CTextEdit", textEdit},
    {"COptionMenu", optionMenu},
    {"CKnob", knob},
    {"CAnimKnob", strip<CAnimKnob>},
    {"CAnimKnob2", countedStrip<CAnimKnob>},
    {"CVerticalSwitch", strip<CVerticalSwitch>},
    {"CVerticalSwitch2", countedSwitch<CVerticalSwitch>},
    {"CHorizontalSwitch", strip<CHorizontalSwitch>},
    {"CHorizontalSwitch2", countedSwitch<CHorizontalSwitch>},
    {"CRockerSwitch", rocker},
    {"CRockerSwitch2", measuredRocker},
    {"CMovieBitmap", strip<CMovieBitmap>},
    {"CMovieBitmap2", countedStrip<CMovieBitmap>},
    {"CMovieButton", strip<CMovieButton>},
    {"CMovieButton2", measuredStrip<CMovieButton>},
    {"CAutoAnimation", strip<CAutoAnimation>},
    {"CAutoAnimation2", countedStrip<CAutoAnimation>},
    {"CSlider", sliderBetweenEnds<CSlider>},
    {"CSlider2", sliderWithRange<CSlider>},
    {"CVerticalSlider", sliderBetweenEnds<CVerticalSlider>},
    {"CVerticalSlider2", sliderWithRange<CVerticalSlider>},
    {"CHorizontalSlider", sliderBetweenEnds<CHorizontalSlider>},
    {"CHorizontalSlider2", sliderWithRange<CHorizontalSlider>},
    {"CKickButton", strip<CKickButton>},
    {"CKickButton2", measuredStrip<CKickButton>},
    {"CSplashScreen", splashScreen},
    {"CVuMeter", vuMeter},
};

} // namespace

ViewPointer createBuiltInView(const LayoutElement& element)
{
    return createFromTable(kBuiltInElements, element);
}

} // namespace tonalith
