#pragma once

#include "game/app/scenes/SceneService.h"

namespace Halberd {

/// The scene service inside the editor, which can open a bundle's scene only all at once. Such a scene is loaded in the
/// frame after the request, and reported in the one after that.
class SceneServiceForEditor final : public SceneService
{
    DECLARE_TYPE(SceneServiceForEditor, SceneService);

public:
    void Update() override;

private:
    void LoadScene(const std::string& name) override;

    OrderedSet<std::string> _requestedScenes;
    OrderedSet<std::string> _loadedScenes;
};

} // namespace Halberd
