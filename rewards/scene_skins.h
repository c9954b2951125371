#pragma once
// The scene's theme manager for a dialog that chooses a theme. Scenes without one (the home
// screens) get a stand-in under the dialog, so that a choice made there is stored all the same
// and the next level starts in it.

namespace bm {

class Component;
class SceneSkinManager;

SceneSkinManager& SceneSkinsFor(Component& dialog);

}  // namespace bm
