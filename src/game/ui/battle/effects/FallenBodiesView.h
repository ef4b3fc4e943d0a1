#pragma once

#include "game/ui/battle/effects/FxViews.h"

namespace Halberd {

/// Clears the field for the next wave: when a wave ends and another is to come, the bodies of the enemies who fell in
/// it sink into the ground and go, so that the new enemies, sent to the same covers, never stand inside them. Only
/// the bodies' look goes; the fallen stay in the battle as they were.
class FallenBodiesView final : public HB_AbstractFxView
{
    DECLARE_TYPE(FallenBodiesView, HB_AbstractFxView);

public:
    static void Describe(TypeBuilder<FallenBodiesView>& type);

private:
    void OnSoldierInitialized(Quillon::Agent& agent) override {}
    void OnSoldierRemoved(Quillon::Agent& agent) override {}
    void OnBattleReady() override {}
    void OnBattleWaveEnded() override;
    void OnBattleCleaned() override {}

    void Sink(SceneObject& soldier);

    /// Seconds after the end of the wave before a body starts to sink, and how long it takes.
    float _delay = 0.6f;
    float _duration = 1.2f;
    /// Metres that a body goes down before it is hidden.
    float _depth = 1.2f;
};

} // namespace Halberd
