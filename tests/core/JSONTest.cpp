/*
 * Parses short JSON texts and compares what is printed again, then checks the limits on depth and
 * size, member lookup and the reading of typed numbers. The reprinting tests share one helper that
 * turns a refusal into a marker string, so accepted and refused texts are compared alike.
 */
#include "core/JSON.h"

#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace tonalith::test {
namespace {

using namespace std::string_view_literals;

// Not valid JSON, so no printed document can equal it.
constexpr std::string_view kRefused = "(refused)";

std::string reprinted(std::string_view text, JSONLayout layout = JSONLayout::compact)
{
    const std::optional<JSONNode> document = parseJSON(text);
    return document ? printJSON(*document, layout) : std::string(kRefused);
}

TEST(JSON, ReadsAndPrintsEveryKindOfValue)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" \t\n{ \"a\" : [ null , true,false ] , \"a\":{ } } and more", R"({"a":[null,true,false],"a":{}})"},
        {"[1e3,-0.5,012,1.5E-2,2e+1,-0]", "[1000,-0.500000,12,0.015000,20,0]"},
        {"[1e10,-3e9,1.0000000005e9,1e-7,1e61,1e999]",
         "[10000000000,-3000000000,1.000000e+09,1.000000e-07,1.000000e+61,null]"},
        {R"("\"\\\/\b\f\n\r\t\q\u0001")", R"("\"\\/\b\f\n\r\tq\u0001")"},
        {R"("\u0041\u00e9\u20AC\ud83d\ude00")", "\"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
        {R"("a\u0000b\udc00c\ud800d\ud800\u0041e\u12")", R"("abcdeu12")"},
        {R"("open\)", R"("open")"},
        {"\"cut\0here\""sv, R"("cut")"},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(reprinted(text), printed);
}

TEST(JSON, RefusesWhatIsMalformedOrBoundless)
{
    for (const std::string_view text : {"", ".5", "nul", "[1", "[1 2]", "[1,]", "[1.]", "[001]", "{a:1}",
                                        R"({"a" 1})", R"({"a":1,})", R"({"a":})"})
        EXPECT_EQ(reprinted(text), kRefused) << text;

    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parseJSON(nested(64)));
    EXPECT_FALSE(parseJSON(nested(65)));
    // A million levels must be stopped by the depth limit and not by an exhausted stack.
    EXPECT_FALSE(parseJSON(nested(1'000'000)));

    // One zero, and then one more for each node allowed, puts the array over the limit.
    std::string wide = "[0";
    for (int i = 0; i < kMaxJSONNodes; ++i)
        wide += ",0";
    EXPECT_FALSE(parseJSON(wide + "]"));
}

TEST(JSON, TheFormattedLayoutIsTheOneInSavedFiles)
{
    EXPECT_EQ(reprinted(R"({"a":[{"b":{"c":1,"d":{}}},2],"e":{},"f":[]})", JSONLayout::formatted),
              "{\n\t\"a\":\t[{\n\t\t\t\"b\":\t{\n\t\t\t\t\"c\":\t1,\n\t\t\t\t\"d\":\t{\n\t\t\t}\n\t\t\t}"
              "\n\t\t}, 2],\n"
              "\t\"e\":\t{\n},\n\t\"f\":\t[]\n}");
}

TEST(JSON, FindsTheFirstMemberInAnyLetterCaseAndLimitsIntegers)
{
    const JSONNode root =
        parseJSON(R"({"bigger":0,"Big":1e39,"big":2,"low":-1e39,"nan":0e999,"list":[7]})").value();
    // The first match in document order wins, so Big hides big, and its 1e39 is limited to the
    // largest integer.
    EXPECT_EQ(getJSONObjectItem(root, "BIG")->valueInt, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(getJSONObjectItem(root, "low")->valueInt, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(getJSONObjectItem(root, "nan")->valueInt, 0);
    EXPECT_EQ(getJSONObjectItem(*getJSONObjectItem(root, "list"), ""), nullptr);
}

TEST(Numbers, ReadsTheLeadingNumberOfATypedText)
{
    EXPECT_EQ(readNumber(" +1.5e3 Hz"), 1500);
    EXPECT_EQ(readNumber("-.5dB"), -0.5);
    EXPECT_EQ(readNumber("1.5."), 1.5);
    for (const std::string_view text : {"", " ", "x1", "+-1", "nan", "-inf", "1e999"})
        EXPECT_EQ(readNumber(text), std::nullopt) << text;
}

} // namespace
} // namespace tonalith::test
