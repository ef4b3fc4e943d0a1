#pragma once

#include "base/math/Vector.h"
#include "base/tasks/Task.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Base {
class Routine;
}

namespace Engine {
class Renderer;
class SceneObject;
} // namespace Engine

namespace Halberd {

class ArenaConfig;
class ArenaModel;
class ArenaPresetView;

/// Lights its arena with the preset that the battle chose: loads the preset's scene beside the arena, makes it the
/// active scene, installs its light maps, re-points the arena's light-mapped renderers at them and publishes its
/// render settings. The preset scenes stay loaded, and their views cached, until the arena scene goes.
class ArenaPresetManagerView final : public VantorComplientView
{
    DECLARE_TYPE(ArenaPresetManagerView, VantorComplientView);

public:
    /// A light-mapped renderer of the arena as it was baked.
    struct RendererInfo
    {
        static void Describe(TypeBuilder<RendererInfo>& type);

        Handle<Renderer> renderer;
        /// Among the light maps of its own bake.
        int lightmapIndex = 0;
        Vector4 lightmapOffsetScale{1.0f, 1.0f, 0.0f, 0.0f};
    };

    static void Describe(TypeBuilder<ArenaPresetManagerView>& type);

    /// An index beyond the scene names stands for the first preset.
    void Load(int index);
    void SetCurrentPresetActive(bool on);

    /// Records the light-mapped renderers of the loaded scenes, for the presets baked with them. Only for preparing an
    /// arena.
    void SaveRendererInfo();

    static ArenaPresetView* LookForArenaPresetView(const std::vector<Ref<SceneObject>>& roots);

    /// By ArenaPresetType.
    std::vector<std::string> sceneNames;
    std::vector<RendererInfo> rendererInfos;

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

private:
    void InitializationComplete();
    void OnArenaEntering(ArenaConfig& arena);
    Task<> LoadRoutine(int index);
    void LoadRendererInfo(const std::vector<RendererInfo>& infos) const;
    void AnnouncePreset(const ArenaPresetView* preset) const;

    Handle<ArenaModel> _arenaModel;
    std::vector<Handle<ArenaPresetView>> _arenaPresetViews;
    int _currentIndex = -1;
    Handle<Routine> loadRoutine;
};

} // namespace Halberd
