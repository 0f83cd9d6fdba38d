#pragma once

#include "editor/framework/VGEditor.h"
#include "platform/effect/AudioEffect.h"
#include "platform/gui/CFrame.h"
#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace tonalith::test {

/// An editor that opens the layout it is given, with all the framework's elements.
class LayoutEditor : public VGEditor {
public:
    using VGEditor::buildFromText;
    using VGEditor::removeAllViews;
    using VGEditor::requestUpdate;
    using VGEditor::VGEditor;

    /// `elements` are the children of the layout's root.
    void show(void* window, const std::string& elements)
    {
        openLayout(window, "missing");
        buildFromText("<ui>" + elements + "</ui>");
    }

    std::vector<std::pair<int, float>> shown;
    std::vector<int> updates;

private:
    ViewPointer createControl(const LayoutElement& element) override { return createFrameworkView(element); }

    void showParameter(int index, float value) override
    {
        shown.emplace_back(index, value);
        VGEditor::showParameter(index, value);
    }

    void showUpdate(int topic) override { updates.push_back(topic); }
};

/// An effect that notes what its editor reports, and echoes it.
class EchoingEffect : public AudioEffect {
public:
    EchoingEffect() : AudioEffect({}, 0, 0) {}

    void setParameter(int index, float value) override
    {
        reports.emplace_back(index, value);
        editor.setParameter(index, value);
    }

    bool beginEdit(int /*index*/) override { return ++openGestures != 0; }
    bool endEdit(int /*index*/) override { return --openGestures != 0; }

    std::vector<std::pair<int, float>> reports;
    int openGestures = 0;
    LayoutEditor editor{*this};
};

class EditorRig : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(effect.openGestures, 0); }

    void show(const std::string& elements) { editor.show(window.handle(), elements); }

    /// What was reported since the last call.
    std::vector<std::pair<int, float>> reports() { return std::exchange(effect.reports, {}); }

    /// Whether the window, after an idle, shows in `area` the image with that number from `offset`.
    bool shows(const CRect& area, int image, CPoint offset);

    TestWindow window;
    EchoingEffect effect;
    LayoutEditor& editor = effect.editor;
};

/// The pixels of `area`, row by row, without their alpha.
std::vector<Pixel> cut(const os::Surface& picture, const CRect& area);

} // namespace tonalith::test
