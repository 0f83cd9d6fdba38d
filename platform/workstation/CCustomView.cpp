#include "platform/workstation/CCustomView.h"

#include "platform/workstation/CDAEError.h"

#include <map>
#include <string>

namespace tonalith {
namespace {

/// By the text that begins a description of the kind.
std::map<std::string, ViewFactory>& viewFactories()
{
    static std::map<std::string, ViewFactory> factories;
    return factories;
}

} // namespace

CCustomView& CCustomView::addChild(std::unique_ptr<CCustomView> child)
{
    return *children_.emplace_back(std::move(child));
}

void CCustomView::draw(const HostRect& area)
{
    for (const auto& child : children_) {
        if (child->open_)
            child->draw(area);
    }
}

void registerCustomViewKind(std::string_view kind, ViewFactory factory)
{
    viewFactories()[std::string("!").append(kind)] = factory;
}

CCustomView& buildViewFromDescription(std::string_view description, const HostRect& bounds,
                                      CCustomView& parent)
{
    const auto found = viewFactories().find(std::string(description.substr(0, description.find('['))));
    if (found == viewFactories().end())
        throw CDAEError(kErrNotFound);
    CCustomView& view = parent.addChild(found->second());
    view.setBounds(bounds);
    return view;
}

} // namespace tonalith
