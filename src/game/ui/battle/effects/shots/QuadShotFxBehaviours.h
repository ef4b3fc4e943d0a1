#pragma once

#include "game/ui/battle/effects/shots/ShotFxBehaviours.h"

namespace Engine {
class MeshFilter;
}

namespace Halberd {

class AlphaOverTimeBehaviour;
class WarpOverTimeBehaviour;

/// A shot drawn at once as a vertical ribbon from the muzzle to the target, whose texture scrolls along it. Its
/// lifetime is the time the scroll needs to cover the distance; it ends and stops once that has passed.
class AbstractQuadShotFxBehaviour : public AbstractAbilityShotFxBehaviour
{
    DECLARE_TYPE(AbstractQuadShotFxBehaviour, AbstractAbilityShotFxBehaviour);

public:
    /// Seconds of scroll a step of the lifetime's sum.
    static constexpr float INCREMENT_VALUE = 0.01f;
    /// The longest scroll a shot waits for, in seconds.
    static constexpr float MAX_LIFETIME = 60;

    static void Describe(TypeBuilder<AbstractQuadShotFxBehaviour>& type) {}

    void Reset() override;
    void Stop() override;

protected:
    /// Shapes the meshes and restarts the looks over time, with the lifetime set.
    virtual void ResetQuads() = 0;

    /// Writes the ribbon of `_distance` and `width` into the slot's own mesh, made once per instance.
    void SetPositions(Engine::MeshFilter* meshFilter, Vector2 offset, float width, const char* meshName) const;

    /// Seconds for the warp's scroll to cover `_distance`; sets its start to the distance's scale of `distRef`.
    float ScrollLifetime(WarpOverTimeBehaviour& warp, float distRef) const;

    void OnUpdate() override;

    /// Seconds of frame time until the shot stops.
    float _remainingTime = 0;
    bool _isRunning = false;
    bool _isPaused = false;
};

/// An executing shot: a bullet ribbon and a wider smoke ribbon, both scrolling, and a fade.
class BulletFxExecuteBehaviour final : public AbstractQuadShotFxBehaviour
{
    DECLARE_TYPE(BulletFxExecuteBehaviour, AbstractQuadShotFxBehaviour);

public:
    static constexpr float DIST_REF = 1;
    static constexpr float SMOKE_DIST_REF = 10;

    static void Describe(TypeBuilder<BulletFxExecuteBehaviour>& type);

    void Pause() override;
    void Resume() override;
    float ComputeLifetime() override;

protected:
    void ResetQuads() override;

private:
    float _bulletWidth = 1;
    float _smokeWidth = 3;
    Handle<AlphaOverTimeBehaviour> _alphaOverTimeBehaviour;
    Handle<Engine::MeshFilter> _bulletMeshFilter;
    Handle<Engine::MeshFilter> _smokeMeshFilter;
    Handle<WarpOverTimeBehaviour> _bulletWarpOverTimeBehaviour;
    Handle<WarpOverTimeBehaviour> _smokeWarpOverTimeBehaviour;
};

/// A head shot: one scrolling ribbon.
class BulletFxHeadShotBehaviour final : public AbstractQuadShotFxBehaviour
{
    DECLARE_TYPE(BulletFxHeadShotBehaviour, AbstractQuadShotFxBehaviour);

public:
    static constexpr float DIST_REF = 1;

    static void Describe(TypeBuilder<BulletFxHeadShotBehaviour>& type);

    void Pause() override;
    void Resume() override;
    float ComputeLifetime() override;

protected:
    void ResetQuads() override;

private:
    float _bulletWidth = 1;
    Handle<Engine::MeshFilter> _meshFilter;
    Handle<WarpOverTimeBehaviour> _warpOverTimeBehaviour;
};

} // namespace Halberd
