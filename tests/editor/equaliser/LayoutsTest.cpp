#include "core/NameRegistry.h"
#include "editor/framework/LayoutElement.h"
#include "platform/os/Resources.h"

#include <gtest/gtest.h>

namespace tonalith::test {
namespace {

/// Calls `visit` with every element of the tree, and the path of names that leads to it.
template <typename Visit>
void walk(const XmlNode& node, const std::string& path, const Visit& visit)
{
    const std::string here = path + "/" + node.name;
    visit(node, here);
    for (const XmlNode& child : node.children)
        walk(child, here, visit);
}

// A misspelt tag builds a control that answers to nothing, and a wrong image number one that shows nothing.
// Neither stops the editor from opening, so only this finds them.
TEST(Layouts, NameOnlyTagsAndImagesThatExist)
{
    for (const char* layout : {"ui", "uigraph", "uiknobs"}) {
        const std::optional<std::string> text = os::loadResourceText(layout, "xml");
        ASSERT_TRUE(text) << layout;
        const XmlDocument document = parseXml(*text);
        ASSERT_EQ(document.error, "") << layout;

        int tags = 0;
        walk(document.root, layout, [&](const XmlNode& node, const std::string& path) {
            for (const char* attribute : {"tag", "alttag"}) {
                if (const auto name = findAttribute(node.attributes, attribute)) {
                    EXPECT_GE(registryValueForName(*name), 0) << path << " " << attribute << "=" << *name;
                    ++tags;
                }
            }
            for (const char* attribute : {"background", "handle", "highlight", "font"}) {
                if (const auto image = findAttribute(node.attributes, attribute); image && *image != "0") {
                    EXPECT_TRUE(os::findResource(*image, "png")) << path << " " << attribute << "=" << *image;
                }
            }
        });
        EXPECT_GT(tags, 50) << layout;
    }
}

} // namespace
} // namespace tonalith::test
