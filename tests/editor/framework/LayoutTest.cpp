/*
 * Checks how layout text becomes views: reading an element's attributes, building and registering
 * controls, and coping with damaged text or extreme numbers. The attribute tests wrap a parsed
 * root in a LayoutElement and need no window. The others pass text to the editor through `show` or
 * `buildFromText`, then look at the control list, the picture or the reported parameters. Loops
 * that rebuild call `removeAllViews` first, so that no view of the previous round remains.
 */
#include "core/Tags.h"
#include "tests/editor/framework/EditorRig.h"
#include "tests/support/Environment.h"

#include <algorithm>

namespace tonalith::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Key;

using Layout = EditorRig;

TEST(LayoutAttributes, AreReadWithOrWithoutQuotes)
{
    // Only the number at the start of a value counts: ' +30px' is 30 and 'y' is 0. With y=5 and
    // height=7 the bottom edge is 12.
    const XmlDocument document =
        parseXml("<a x=y y=5 WIDTH=' +30px' height='7' xoff=-3 offsety=4 tag=kGUIFlat "
                 "low=kguiflat yes=TRUE two=2 no=maybe hex=0xFFA0b0c0 bare=1f "
                 "big=99999999999 background=101 none=0 txt='a b'/>");
    const LayoutElement e(document.root, nullptr);
    EXPECT_EQ(e.size, (CRect{0, 5, 30, 12}));
    EXPECT_EQ(e.offset, (CPoint{-3, 0}));
    EXPECT_EQ(e.handleOffset, (CPoint{0, 4}));
    // Attribute names ignore case, as WIDTH shows, but tag names do not: kguiflat is no tag.
    EXPECT_THAT((std::vector{e.tag, e.getTagAttribute("low"), e.getTagAttribute("absent")}),
                ElementsAre(kGUIFlat, kNoTag, kNoTag));
    // 2 counts as true, and so does TRUE in capitals; a word such as maybe is false.
    EXPECT_TRUE(e.getBoolAttribute("yes") && e.getBoolAttribute("two"));
    EXPECT_FALSE(e.getBoolAttribute("no") || e.getBoolAttribute("absent"));
    EXPECT_EQ(e.getHexAttribute("hex"), 0xFFA0B0C0);
    EXPECT_EQ(e.getHexAttribute("bare"), 0x1FU);
    // Too large for an int, the number becomes 0 rather than a wrapped or clipped one.
    EXPECT_EQ(e.getIntAttribute("big"), 0);
    EXPECT_EQ(e.background(), getCachedBitmap(101));
    EXPECT_EQ(e.getBitmapAttribute("none"), nullptr);
    EXPECT_EQ(e.text(), "a b");
    // The parser lists an unquoted value as an entry of its own, so the value TRUE must not be
    // found as if it were an attribute's name.
    EXPECT_EQ(e.getStringAttribute("TRUE"), std::nullopt);
}

// An unquoted attribute also has an empty value in the parser's list, with its real value in the
// next entry. An empty quoted value must be told apart from that, or txt would swallow the entry
// that follows it.
TEST(LayoutAttributes, AnEmptyQuotedValueIsAValue)
{
    for (const char* text : {"<a txt='' tag=kGUIFlat x=4 />", "<a x=4 txt=\"\" tag=kGUIFlat />"}) {
        const XmlDocument document = parseXml(text);
        const LayoutElement e(document.root, nullptr);
        EXPECT_EQ(e.getStringAttribute("txt"), std::optional<std::string_view>("")) << text;
        EXPECT_EQ(e.tag, kGUIFlat) << text;
        EXPECT_EQ(e.size.left, 4) << text;
    }
}

struct BuiltIn {
    std::string name;
    std::string attributes;
    // Whether a drag on the element, followed by Enter, makes the editor report its tag.
    bool reportsClick;
};

std::vector<BuiltIn> builtIns()
{
    // Strings that get extended end in a space, or the next attribute would run into the last
    // value.
    const std::string button = "width=46 height=25 background=808 ";
    const std::string measured = "width=46 height=22 background=808 heightofoneimage=25 ";
    const std::string strip = "width=35 height=25 background=806 ";
    const std::string counted = strip + "subpixmaps=5 heightofoneimage=25 maxpositions=5";
    const std::string track = "width=60 height=60 background=210 handle=400 ";
    const std::string ends = track + "minpos=10 maxpos=50 ";
    const std::string range = track + "rangehandle=56 offsetx=2 offsety=2 ";
    // Element names are matched without regard to case, as the first entry needs.
    return {
        {"cgviewcontainer", button, false},
        {"COnOffButton", button, true},
        {"CParamDisplay", "width=50 height=20", false},
        {"CTextLabel", "width=50 height=20 txt='Label'", false},
        {"CTextEdit", "width=50 height=20 txt='0.5'", true},
        {"COptionMenu", button + "bgclicked=805", false},
        {"CKnob", "width=40 height=40", true},
        {"CAnimKnob", "width=30 height=30 background=700", true},
        {"CAnimKnob2", "width=30 height=30 background=700 subpixmaps=90 heightofoneimage=30", true},
        {"CVerticalSwitch", strip, true},
        {"CVerticalSwitch2", counted, true},
        {"CHorizontalSwitch", "width=58 height=30 background=402", true},
        {"CHorizontalSwitch2",
         "width=58 height=30 background=402 subpixmaps=9 heightofoneimage=58 maxpositions=9", true},
        {"CRockerSwitch", strip, true},
        {"CRockerSwitch2", strip + "heightofoneimage=50 style=2", true},
        {"CMovieBitmap", strip + "yoff=25", false},
        {"CMovieBitmap2", counted, false},
        {"CMovieButton", button, true},
        {"CMovieButton2", measured, true},
        {"CAutoAnimation", strip, true},
        {"CAutoAnimation2", counted, true},
        {"CSlider", ends + "style=1", true},
        {"CSlider2", range + "style=2", true},
        {"CVerticalSlider", ends, true},
        {"CVerticalSlider2", range, true},
        {"CHorizontalSlider", ends, true},
        {"CHorizontalSlider2", range, true},
        {"CKickButton", button, true},
        {"CKickButton2", measured, true},
        {"CSplashScreen", "width=40 height=40 background=103 dleft=71 dright=0 dtop=21 dbottom=0", true},
        {"CVuMeter", "width=17 height=60 on=210 off=600 nbled=6", false},
    };
}

TEST_F(Layout, EveryBuiltInElementDrawsAndAnswersTheMouse)
{
    // Eight cells to a row, 90 pixels apart: i = 10 is column 2, row 1, at 180, 90.
    const auto cellOf = [](int i) { return CRect::fromSize({i % 8 * 90, i / 8 * 90}, 80, 80); };
    const std::vector<BuiltIn> kinds = builtIns();
    std::string layout;
    // Each kind sits in a container of its own, so view i of the frame is kind i, and a kind that
    // cannot be built leaves an empty cell instead of shifting the rest.
    for (int i = 0; i < std::ssize(kinds); ++i)
        layout += "<CGViewContainer width=80 height=80 x=" + std::to_string(cellOf(i).left) +
                  " y=" + std::to_string(cellOf(i).top) + " ><" + kinds[i].name + " x=10 y=10 tag=kGain " +
                  kinds[i].attributes + " /></CGViewContainer>";
    show(layout);
    const os::Surface picture = window.picture();
    savePng(picture, scratchFolder() / "elements.png");

    for (int i = 0; i < std::ssize(kinds); ++i) {
        SCOPED_TRACE(kinds[i].name);
        const auto* cell = editor.getFrame()->getView(i)->asContainer();
        ASSERT_EQ(cell->getNbViews(), 1);
        const std::vector<Pixel> pixels = cut(picture, cellOf(i));
        // At least one pixel must differ from 0, except for CSplashScreen, which shows nothing
        // before a click.
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0) < std::ssize(pixels),
                  kinds[i].name != "CSplashScreen");

        // All kinds share kGain, so the value left by the kind before is reset; from 0 a control
        // has room to rise.
        editor.setParameter(kGain, 0);
        // The view's position is relative to its cell, so the cell's corner is added to get the
        // place in the window.
        const CPoint centre = cell->getView(0)->getViewSize().centre() + cellOf(i).topLeft();
        window.drag({centre.x, centre.y}, {centre.x + 6, centre.y - 4});
        // Closes the text entry that a click on CTextEdit opens.
        window.pressKey(os::Key::enter);
        if (kinds[i].reportsClick)
            EXPECT_THAT(reports(), Contains(Key(kGain)));
        else
            EXPECT_THAT(reports(), ElementsAre());
    }
}

TEST_F(Layout, RegistersControlsInDocumentOrderAndSkipsWhatItCannotBuild)
{
    // The capture has to begin before the build, which is when the message is written.
    testing::internal::CaptureStderr();
    // CViewContainer is skipped together with its child, and the unclosed quote at the end costs
    // only the last knob.
    show("<nPage tag=kGUISetup ><CKnob tag=kGain /><CGViewContainer><CKnob tag=kScale "
         "/></CGViewContainer></nPage>"
         "<CViewContainer><CKnob tag=kMode /></CViewContainer>"
         "<CTextLabel tag=kMode ><CKnob tag=kMode /><CKnob tag=kMode /></CTextLabel>"
         "<CKnob tag=kGain /><CKnob tag='kSolo/>");
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::StartsWith("XML is wrong! Trying to add child controls to a non ViewContainer class. "
                            "Did you forget a /?"));

    std::vector<int> tags;
    for (int i = 0; i < editor.getControlCount(); ++i)
        tags.push_back(editor.getControlTag(i));
    // Index 3 is the label: it is registered, but without its kMode tag. The plain CGViewContainer
    // takes no index.
    EXPECT_THAT(tags, ElementsAre(kGUISetup, kGain, kScale, kNoTag, kGain));
    EXPECT_EQ(editor.getControl(0)->getTag(), kGUISetup);
    // The search begins after the given index, so from 4, the last match, it finds nothing.
    EXPECT_EQ(editor.findNextControl(kGain, 1), 4);
    EXPECT_EQ(editor.findNextControl(kGain, 4), -1);
    EXPECT_EQ(editor.getControl(5), nullptr);
    EXPECT_EQ(editor.getTagValue(kMode), -1);
}

TEST_F(Layout, SurvivesEveryTruncation)
{
    // The cuts fall inside a declaration, an entity, a comment, a CDATA section and quoted values.
    const std::string_view layout = R"(<?xml version="1.0"?>
        <!DOCTYPE ui [<!ENTITY slots "A\nB"><!ATTLIST ui kind (full|small) "full">]>
        <ui><nPage x=0 y=0 width=760 height=630 background=201 ><!-- Header --><![CDATA[<]]>
            <nCGViewContainer width=760 height=25 >
                <SOptionMenu width=27 height=25 tag=kGUIABMenu background=802 txt="&slots;&#x43;&amp;" />
                <BandButton x=30 width=58 height=30 tag=kBand1Bypass alttag=kBand1Type background='402'/>
            </nCGViewContainer >
        </nPage></ui>)";
    editor.openLayout(nullptr, "missing");
    // Runs from the empty text to the whole one. Only the whole may parse without an error, yet
    // every piece is built as well.
    for (std::size_t length = 0; length <= layout.size(); ++length) {
        // An exact copy, so that a sanitiser sees any read past the end.
        const std::vector<char> text(layout.begin(), layout.begin() + length);
        ASSERT_EQ(parseXml({text.data(), length}).error.empty(), length == layout.size()) << length;
        editor.removeAllViews();
        editor.buildFromText({text.data(), length});
    }
    // These come from the last pass, which built the whole text.
    EXPECT_EQ(editor.getControlCount(), 4);
}

TEST_F(Layout, AbsurdNumbersDoNoHarm)
{
    // Nothing is expected inside the loops: getting through them without a crash is the test.
    std::vector<std::string> names{"nCGViewContainer", "nPage",      "nDraggablePage", "nHighlightSheet",
                                   "SOptionMenu",      "CopyToMenu", "BandButton",     "nPageSelect"};
    for (const BuiltIn& kind : builtIns())
        names.push_back(kind.name);

    editor.openLayout(window.handle(), "missing");
    // With the largest and the smallest int, a plain sum such as x + width would overflow.
    for (const std::string number : {"2147483647", "-2147483648", "0"}) {
        std::string numbers = " tag=kGain alttag=kMode background=806 handle=400 highlight=300 on=600";
        for (const char* name :
             {"xoff", "yoff", "offsetx", "offsety", "subpixmaps", "heightofoneimage", "maxpositions",
              "minpos", "maxpos", "rangehandle", "nbled", "num", "val", "style", "dleft", "dtop"})
            numbers += std::string(" ") + name + '=' + number;
        for (const std::string& name : names) {
            editor.removeAllViews();
            // The first copy is 20 by 20 at the corner, so the drag hits it; the second takes the
            // extreme number as its place and size too.
            editor.buildFromText("<ui><" + name + " width=20 height=20" + numbers + " /><" + name + " x=" +
                                 number + " width=" + number + " height=" + number + numbers + " /></ui>");
            editor.setParameter(kGain, 1e30f);
            editor.idle();
            window.drag({5, 5}, {15, 15});
            // Ends an entry or popup that the drag may have opened, before the views are removed.
            window.pressKey(os::Key::escape);
        }
    }

    // Each container covers 2 million pixels, 2 billion in all, so building has to stop early:
    // fewer than 10 may reach the frame.
    std::string giants;
    for (int i = 0; i < 1000; ++i)
        giants += "<nCGViewContainer width=2000 height=1000 />";
    show(giants);
    EXPECT_LT(editor.getFrame()->getNbViews(), 10);
}

} // namespace
} // namespace tonalith::test
