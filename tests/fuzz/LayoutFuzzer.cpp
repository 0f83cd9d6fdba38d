// The input is a layout for the equaliser's editor. It is read, built, painted and played with.

#include "core/NameRegistry.h"
#include "editor/framework/Xml.h"
#include "tests/fuzz/Properties.h"
#include "tests/fuzz/Rig.h"
#include "tests/fuzz/User.h"

#include <climits>
#include <random>

/// libFuzzer's own mutations.
extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t capacity);

namespace tonalith::test {
namespace {

std::string escaped(std::string_view text)
{
    std::string result;
    for (const char byte : text) {
        const bool isMarkup = std::string_view("<&\"\r").find(byte) != std::string_view::npos;
        result += isMarkup ? "&#" + std::to_string(byte) + ';' : std::string(1, byte);
    }
    return result;
}

std::string printXml(const XmlNode& node, int depth)
{
    require(depth < kMaxXmlDepth, "the depth is bounded");
    std::string text = '<' + node.name;
    // An attribute without quotes, and so without a value, is written so too.
    for (const XmlAttribute& attribute : node.attributes)
        text += ' ' + attribute.name + (attribute.quoted ? "=\"" + escaped(attribute.value) + '"' : "=");
    text += '>' + escaped(node.text);
    for (const XmlNode& child : node.children)
        text += printXml(child, depth + 1);
    return text + "</" + node.name + '>';
}

/// Answers whether to build the text. Building takes a thousand times as long as reading, so the search is
/// left free to try the reader alone, under a root of another name.
bool checkReader(std::string_view text)
{
    const XmlDocument document = parseXml(text);
    if (document.root.name.empty()) {
        require(!document.error.empty(), "a text without an element is an error");
        return false;
    }
    const XmlDocument copy = parseXml(printXml(document.root, 0));
    require(copy.error.empty() && copy.root == document.root, "a printed tree reads as the same");
    return document.root.name == "ui";
}

/// The text of each of the editor's layouts.
std::string givenLayout;

class GivenLayoutEditor final : public PlugEd {
public:
    using PlugEd::PlugEd;

private:
    std::string_view findLayout(std::string_view /*layoutName*/) const override { return givenLayout; }
};

/// An editor that stays open, and shows nothing between two inputs.
struct Desk {
    Desk() { rig.editor().open(window.handle()); }

    void show(std::string_view layout)
    {
        givenLayout = layout;
        switchTo(kLayoutGraph);
    }

    /// Takes the views away in the middle of whatever they were doing.
    void clear()
    {
        givenLayout.clear();
        switchTo(kLayoutKnobs); // The user may have gone to either of these.
        switchTo(kLayoutFull);
        rig.checkAtRest();
        for (const os::MouseButton button : {os::MouseButton::left, os::MouseButton::right})
            window.release({}, {}, button);
        rig.startFrom(firstBank);
    }

    void switchTo(int page)
    {
        const std::string state = R"({"settings": {"currentPage": )" + std::to_string(page) + "}}";
        rig.editor().loadEditorState(parseJSON(state).value(), true);
        rig.playFrame();
    }

    TestWindow window;
    Rig rig{[](Plug& core) { return std::make_unique<GivenLayoutEditor>(core); }};
    const std::string firstBank = rig.core().copyChunk(false);
};

void fuzz(std::string_view input)
{
    if (!checkReader(input))
        return;

    static const BitmapCacheUser keepsImages;
    static std::optional<Desk> desk(std::in_place);
    const int reports = desk->rig.reports();
    desk->show(input);
    require(desk->rig.reports() == reports, "showing a layout changes nothing");

    User user(desk->rig, desk->window, std::hash<std::string_view>()(input));
    user.play();
    desk->rig.playFrame();
    desk->clear();
    if (user.mayHaveLinked())
        desk.emplace();
}

/// Gives one attribute another tag or an awkward number, which changes to single bytes seldom do.
std::string withOtherValue(std::string text, std::minstd_rand& random)
{
    constexpr std::array kNumbers{0, 1, 2, 3, 7, 9, 64, 101, 400, 700, 4096, 1 << 24, INT_MAX};
    const std::size_t sign = text.find('=', random() % (text.size() + 1));
    if (sign == std::string::npos)
        return text;

    const std::size_t start = sign + 1;
    std::string value = (random() % 4 == 0 ? "-" : "") + std::to_string(kNumbers[random() % kNumbers.size()]);
    if (text[start] == 'k') {
        const auto tag = random() % 2 == 0 ? random() % kNumParams
                                           : kGUIEQGraph + random() % (kGUIMeterReadout - kGUIEQGraph + 1);
        value = nameRegistry().nameForValue(static_cast<int>(tag)).value();
    }
    return text.replace(start, text.find_first_of(" />", start) - start, value);
}

} // namespace
} // namespace tonalith::test

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t capacity,
                                               unsigned seed)
{
    std::minstd_rand random(seed);
    if (random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, capacity);
    return tonalith::test::withOtherValue({data, size}, random).copy(data, capacity);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    tonalith::test::fuzz({data, size});
    return 0;
}
