#pragma once

#include "editor/framework/LayoutElement.h"

namespace tonalith {

class Plug;
class VGEditor;

/// Makes the view of one of the equaliser's own layout elements. Null for any other.
ViewPointer createEqualiserView(const LayoutElement& element, VGEditor& editor, Plug& core);

} // namespace tonalith
