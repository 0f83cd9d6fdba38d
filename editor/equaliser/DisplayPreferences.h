#pragma once

namespace tonalith {

class SettingsStore;
class VGEditor;

/// [window thread] Gives each of the editor's controls the preferences that concern its kind.
void applyDisplayPreferences(VGEditor& editor, const SettingsStore& store);

} // namespace tonalith
