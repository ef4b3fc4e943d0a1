#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/pools/BattlePoolObjects.h"
#include "game/data/pools/GenericPool.h"
#include "game/net/bridge/VantorComplientService.h"

namespace Quillon {
class SmartObjectController;
}

namespace Halberd {

class ArenaModel;
class CoverComponent;

/// Dresses the battle's template: each cover placeholder of the arena becomes a pooled cover of its size, and the
/// arena's smart-object anchors are switched on for the battle and off after it.
class BattleTemplateService final : public VantorComplientService
{
    DECLARE_TYPE(BattleTemplateService, VantorComplientService);

public:
    /// Placeholders that are missing, have no size or no cover of their size are logged and left.
    void ReplaceCoversByAssets(const std::vector<Handle<CoverComponent>>& covers);

    /// Gives the placed covers back to the pool, and disposes of the pool.
    void FreeCovers();

    void EndBattle();

    void EnableAnchors(SceneObject& anchorRoot);
    void DisableAnchors(SceneObject& anchorRoot);

    /// The covers placed in the current battle.
    const std::vector<Ref<CoverPoolObject>>& currentCovers() const { return _currentCovers; }

private:
    void Start() override;
    void OnCustomTesselReady() override;
    SceneObject& CoversRoot();

    Handle<ArenaModel> _arenaModel;
    Handle<SceneObject> _coversRoot;
    std::vector<Ref<CoverPoolObject>> _currentCovers;
    GenericPool<CoverPoolObject> _coverPool;
    OrderedMap<int, std::vector<Handle<Quillon::SmartObjectController>>> _arenaIdToAnchors;
};

} // namespace Halberd
