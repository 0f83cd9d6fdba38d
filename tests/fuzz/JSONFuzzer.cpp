// The input is a JSON text.

#include "tests/fuzz/Properties.h"

#include <cmath>

namespace tonalith::test {
namespace {

/// Answers the number of nodes.
int checkTree(const JSONNode& node, int depth)
{
    // A container may lie at depths 0 to kMaxJSONDepth - 1, and a scalar inside the deepest one
    // lies a level below that.
    const bool isContainer = node.type == kJSONArray || node.type == kJSONObject;
    require(isContainer ? depth < kMaxJSONDepth : node.children.empty(), "the depth is bounded");
    require((node.key + node.valueString).find('\0') == std::string::npos, "no text holds a zero byte");
    // The bound keeps the number within a 32-bit int. The whole form drops the fraction towards
    // zero, so -2.7 must give -2.
    if (node.type == kJSONNumber && std::abs(node.valueDouble) < 2e9)
        require(node.valueInt == std::trunc(node.valueDouble), "a number's two forms agree");

    int nodes = 1;
    for (const JSONNode& child : node.children)
        nodes += checkTree(child, depth + 1);
    return nodes;
}

void fuzz(std::string_view text)
{
    const std::optional<JSONNode> document = parseJSON(text);
    if (!document)
        return;
    // The text `[1,2]` has five bytes and makes three nodes. This bound keeps a small input from
    // growing into a large tree.
    require(checkTree(*document, 0) <= std::ssize(text), "every node takes a byte at least");

    for (const JSONLayout layout : {JSONLayout::compact, JSONLayout::formatted}) {
        const std::string printed = printJSON(*document, layout);
        const std::optional<JSONNode> copy = parseJSON(printed);
        require(copy && isPrintedCopy(*document, *copy), "a printed document reads as the same");
        // A bare number is left out by the test for children, since 12 cut short is still the
        // valid document 1.
        if (!document->children.empty())
            require(!parseJSON({printed.data(), printed.size() - 1}), "a document cut short is refused");
    }
}

} // namespace
} // namespace tonalith::test

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    tonalith::test::fuzz({data, size});
    return 0;
}
