#pragma once

#include "base/tasks/Task.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Component.h"
#include "game/ui/sandbox/StandaloneSoldierSpawnerView.h"

namespace Halberd {

/// Restores a prepared composition of the sandbox, a text resource, shortly after the soldiers' world exists: the
/// arena, the template and every soldier with its cover, switches and target.
class SandboxSnapShotLauncherView final : public Component
{
    DECLARE_TYPE(SandboxSnapShotLauncherView, Component);

public:
    /// Game seconds between the world's arrival and the reading, for the arena and the spawner to settle.
    static constexpr float SETTLE_SECONDS = 3;

    static void Describe(TypeBuilder<SandboxSnapShotLauncherView>& type);

    /// Starts the restore.
    void EnvironmentReady();

private:
    void OnStart() override;
    void OnDestroy() override;
    void EnvironmentAdded(int layerId);
    Task<> Restore();

    Ref<Engine::TextAsset> _snapShot;
    Handle<StandaloneSoldierSpawnerView> _spawnerView;
    bool _isWaitingForWorld = false;
};

} // namespace Halberd
