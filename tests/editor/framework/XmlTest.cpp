/*
 * Checks the XML parser by what `parseXml` returns for whole texts: the node tree, the decoded
 * text and values, and the error with its line. A broken text yields an error and a tree together,
 * so the tests also look at what is left of the tree. Inputs include UTF-16, entities that refer
 * to one another, and very deep nesting.
 */
#include "editor/framework/Xml.h"

#include <gmock/gmock.h>

#include <string>

namespace tonalith {
namespace {

using testing::EndsWith;

std::string repeated(std::string_view piece, int count)
{
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

TEST(Xml, ReadsALayoutInDocumentOrder)
{
    // Text before the first markup is dropped, and the XML declaration sets `standalone` without
    // being listed as an instruction.
    const XmlDocument document =
        parseXml("junk<?xml version='1.0' standalone = 'yes'?><?note keep me?>\n"
                 "<ui>one<b x=0 y=12/><!-- a - b --><a t = 'q\"'><c /></a >two<b/></ui>");
    EXPECT_EQ(document.error, "");
    EXPECT_TRUE(document.standalone);
    ASSERT_EQ(document.instructions.size(), 1U);
    EXPECT_EQ(document.instructions[0].target + '|' + document.instructions[0].text, "note|keep me");

    // Text around child elements is joined, so "one" and "two" become "onetwo". Unquoted values
    // are entries of their own with an empty value; the third field marks a quoted one.
    const XmlNode expected{"ui",
                           {},
                           "onetwo",
                           {{"b", {{"x", ""}, {"0", ""}, {"y", ""}, {"12", ""}}, "", {}},
                            {"a", {{"t", "q\"", true}}, "", {{"c", {}, "", {}}}},
                            {"b", {}, "", {}}}};
    EXPECT_EQ(document.root, expected);
}

TEST(Xml, DecodesTextAndAttributeValues)
{
    // The first declaration of an entity wins, and f may be declared after its use in e: &e; gives
    // P and then <f. The bare %p; ends the reading of declarations, which leaves `late` unknown.
    // The default for n adds no attribute to the node.
    const std::string doctype = "<!DOCTYPE a [<!ELEMENT a ANY><!-- <!ENTITY e 'no'> --><!ENTITY % p 'P'>"
                                "<!ENTITY e '%p;&f;'><!ENTITY e 'second'><!ENTITY f '&lt;f'>"
                                "<!ENTITY far SYSTEM 'far.xml'>"
                                "<!ATTLIST a v CDATA #FIXED 'x' k (l|m) #IMPLIED n NOTATION (o) 'o'>"
                                "%p;<!ENTITY late 'unread'>] >";
    // In text, \r\n and a lone \r become \n. In a value each whitespace character becomes a space,
    // and k, which is no CDATA, is also trimmed and its runs collapsed: " a  b " is "a b".
    // &amp;lt; is decoded just once, to &lt;.
    const struct {
        std::string written, asText, asValue, asTokens;
    } cases[] = {
        {"A&amp;B\\n", "A&B\\n", "A&B\\n", "A&B\\n"},
        {" a\t\r\nb\r", " a\t\nb\n", " a  b ", "a b"},
        {"&#x41;&#233;&#x20AC;", "A\u00E9\u20AC", "A\u00E9\u20AC", "A\u00E9\u20AC"},
        {"&amp;lt;&e;", "&lt;P<f", "&lt;P<f", "&lt;P<f"},
    };
    for (const auto& c : cases) {
        const XmlDocument document =
            parseXml(doctype + "<a v='" + c.written + "' k='" + c.written + "'>" + c.written + "</a>");
        EXPECT_EQ(document.root,
                  (XmlNode{"a", {{"v", c.asValue, true}, {"k", c.asTokens, true}}, c.asText, {}}))
            << c.written << document.error;
    }

    // References that cannot be resolved stay as written. CDATA is not decoded either, but its \r
    // still becomes \n.
    const std::string untouched = "&#0;&#65 &#99999999999;&far;&late;%p;&";
    EXPECT_EQ(parseXml(doctype + "<a>" + untouched + "<![CDATA[<&lt;\r]]></a>").root.text,
              untouched + "<&lt;\n");
}

TEST(Xml, ReadsUtf16OfEitherByteOrder)
{
    std::string little, big;
    // The leading U+FEFF gives the byte order, as FF FE or FE FF. U+1F3B5 takes two units, a
    // surrogate pair.
    for (const char16_t unit : std::u16string(u"\uFEFF<a t='\u00E9'>\U0001F3B5</a>")) {
        little += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
        big += {static_cast<char>(unit >> 8), static_cast<char>(unit)};
    }
    const XmlNode expected = parseXml("<a t='\u00E9'>\U0001F3B5</a>").root;
    EXPECT_EQ(parseXml(little).root, expected);
    EXPECT_EQ(parseXml(big).root, expected);
}

TEST(Xml, NamesEachErrorAndItsLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "1]: root tag missing"},
        {"no\nmarkup", "2]: root tag missing"},
        {"<a/>\n<b/>", "2]: markup outside of root element"},
        {"<a x=\"1>", "1]: missing \""},
        {"<a x='1>", "1]: missing '"},
        {"<a/ >", "1]: missing >"},
        {"<a></a", "1]: missing >"},
        {"<ui>\n\n</UI>", "3]: unexpected closing tag </UI>"},
        {"<a><!-- x -- y --></a>", "1]: unclosed <!--"},
        {"<a><![CDATA[x]]", "1]: unclosed <![CDATA["},
        {"<!DOCTYPE a [<!ELEMENT a ANY>", "1]: unclosed <!DOCTYPE"},
        {"<?xml >", "1]: unclosed <?"},
        {"<a>< b/></a>", "1]: unexpected <"},
        {"<ui><a>", "1]: unclosed tag <a>"},
        {"<!DOCTYPE a [<!ENTITY x '&y;'>\n<!ENTITY y '&x;'>]><a/>", "2]: circular entity declaration &y;"},
        {"<!DOCTYPE a [<!ATTLIST a]><a/>", "1]: unclosed <!ATTLIST"},
        {"<!DOCTYPE a [<!ATTLIST a x CDATA oops>]><a/>", "1]: malformed <!ATTLIST"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(parseXml(text).error, "[error near line " + error) << text;

    // The 500-letter name does not fit, so the message is cut to 127 characters.
    EXPECT_EQ(parseXml("<" + std::string(500, 'a') + ">").error.size(), 127U);
    // Elements finished before the error are kept; b, whose tag never ends, is not.
    EXPECT_EQ(parseXml("<ui><a/><b x='").root, (XmlNode{"ui", {}, "", {{"a", {}, "", {}}}}));
}

TEST(Xml, HostileTextsCannotExhaustStackOrMemory)
{
    EXPECT_THAT(parseXml(repeated("<a>", 100000)).error, EndsWith("elements nested too deeply"));

    // e0 is empty and each further entity holds ten of the one before, so &e11; stands for 10^11
    // references that yield no text. A limit on the length of the result alone would never stop
    // it.
    std::string bomb = "<!DOCTYPE a [<!ENTITY e0 ''>";
    for (int i = 1; i < 12; ++i)
        bomb +=
            "<!ENTITY e" + std::to_string(i) + " '" + repeated("&e" + std::to_string(i - 1) + ";", 10) + "'>";
    EXPECT_THAT(parseXml(bomb + "]><a>&e11;</a>").error, EndsWith("entities expand too far"));

    // Nothing grows or runs in a circle here; it is the depth of 5000 entities, each inside the
    // last, that has to be limited.
    std::string chain = "<!DOCTYPE a [";
    for (int i = 0; i < 5000; ++i)
        chain += "<!ENTITY e" + std::to_string(i) + " '&e" + std::to_string(i + 1) + ";'>";
    EXPECT_THAT(parseXml(chain + "]><a>&e0;</a>").error, EndsWith("entities expand too far"));
}

} // namespace
} // namespace tonalith
