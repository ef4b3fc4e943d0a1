/*
 * Draws bullets as flat quads stretched over the length of the shot, with a texture scroll that
 * runs along them. On Reset the base class aims, lets the subclass build its quads and work out
 * its lifetime, then counts that lifetime down in OnUpdate and stops. The lifetime is the time the
 * scroll needs to cover _distance, found by summing its speed curve. The subclasses differ in
 * their quads and in which looks they restart and pause, but share _distance, lifetime and the
 * paused flag.
 */
#include "game/ui/battle/effects/shots/QuadShotFxBehaviours.h"

#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/battle/effects/OverTimeBehaviours.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char EXECUTE_MESH_NAME[] = "GeneratedBulletFxExecute";
constexpr char HEAD_SHOT_MESH_NAME[] = "GeneratedBulletFxHeadShot";

// The smoke's scroll is an optional field, so an empty handle is passed over here and callers need
// no check.
void PauseWarp(const Handle<WarpOverTimeBehaviour>& warp, bool paused)
{
    if (!warp) {
        return;
    }
    if (paused) {
        warp->Pause();
    } else {
        warp->Resume();
    }
}

/// Each behaviour takes the shot's lifetime, with no delay, and starts over.
void Restart(AbstractOverTimeBehaviour* behaviour, float lifetime)
{
    if (!behaviour) {
        return;
    }
    // Both values are written before Reset, so that the behaviour starts over with this shot's
    // length and not that of the last one.
    behaviour->lifetime = lifetime;
    behaviour->delay = 0;
    behaviour->Reset();
}

} // namespace

void AbstractQuadShotFxBehaviour::Reset()
{
    BeginPlay();
    Aim();
    // ResetQuads computes lifetime, so it has to run before the countdown copies it; the other way
    // round, the countdown would hold the time of the previous shot.
    ResetQuads();
    _remainingTime = lifetime;
    _isRunning = true;
    // A shot that was paused when its last run ended would otherwise never count down.
    _isPaused = false;
}

void AbstractQuadShotFxBehaviour::Stop()
{
    // Cleared first, so that OnUpdate does nothing from here on until the next Reset.
    _isRunning = false;
    AbstractAbilityShotFxBehaviour::Stop();
}

void AbstractQuadShotFxBehaviour::OnUpdate()
{
    // The looks run on frame time, and so does the wait for them; a lifetime of 0 stops on the next frame.
    if (!_isRunning || _isPaused) {
        return;
    }
    // The check comes before the subtraction, so the stop falls on the update after the time runs
    // out. With a lifetime of 0.1 and frames of 0.05, two updates count down and the third stops.
    if (_remainingTime <= 0) {
        Stop();
        return;
    }
    _remainingTime -= Time::Delta();
}

void AbstractQuadShotFxBehaviour::SetPositions(Engine::MeshFilter* meshFilter, Vector2 offset, float width,
                                               const char* meshName) const
{
    if (!meshFilter) {
        return;
    }
    // The slot's own mesh, so that a template's mesh is never rewritten for every instance.
    Engine::Mesh& mesh = meshFilter->OwnMesh();
    // Named only while it is still empty, which is on first use; later shots rewrite the vertices
    // and keep the name.
    if (mesh.Vertices().empty()) {
        mesh.name = meshName;
    }
    // The width is split evenly about the line of the shot: a width of 0.4 puts the edges at 0.2
    // and -0.2. The near end stays at the origin and the far end lies _distance along z, shifted
    // by the offset.
    const float half = width * 0.5f;
    std::vector<Engine::Vertex>& vertices = mesh.EditVertices();
    vertices.resize(4);
    vertices[0].position = {0, half, 0};
    vertices[1].position = {offset.x, offset.y + half, _distance};
    vertices[2].position = {0, -half, 0};
    vertices[3].position = {offset.x, offset.y - half, _distance};
    vertices[0].uv = {0, 1};
    vertices[1].uv = {1, 1};
    vertices[2].uv = {0, 0};
    vertices[3].uv = {1, 0};
    for (Engine::Vertex& vertex : vertices) {
        vertex.glow = 1;
    }
    // Two triangles share the edge from vertex 1 to vertex 2. The indices depend on the vertex
    // order above, so the two must change together.
    mesh.EditIndices() = {0, 1, 2, 2, 1, 3};
}

// Does two jobs: returns the seconds that the scroll needs to cover _distance, and writes the
// starting scale and offset into the warp. Only the axis that the warp scrolls along is read and
// written.
float AbstractQuadShotFxBehaviour::ScrollLifetime(WarpOverTimeBehaviour& warp, float distRef) const
{
    const bool alongY = warp.warpDirection == WarpDirection::Y_AXIS;
    const float max = alongY ? warp.ySpeedMax : warp.xSpeedMax;
    const Curve& curve = alongY ? warp.ySpeedCurve : warp.xSpeedCurve;

    // The trapezoid rule in steps of INCREMENT_VALUE, up to a bound: a scroll that stands still never gets there.
    const int maxSteps = static_cast<int>(MAX_LIFETIME / INCREMENT_VALUE);
    // Whole steps are counted, and the time is worked out from them, so rounding errors do not
    // build up in it. A distance of 0 takes no steps and gives 0.
    int steps = 0;
    float covered = 0;
    while (covered < _distance) {
        if (steps >= maxSteps) {
            LiveLogger::LogWarning(fmt::format("[{}] {} scrolls too slowly to cover {} in {} s", TypeName(),
                                               Owner().Name(), _distance, MAX_LIFETIME));
            break;
        }
        const float from = max * curve.Evaluate(steps * INCREMENT_VALUE);
        const float to = max * curve.Evaluate((steps + 1) * INCREMENT_VALUE);
        // Adds the mean of the speeds at both ends of the step times its length. At a steady speed
        // of 10, a distance of 5 takes 0.5 s, rounded up to a whole step.
        covered += (from + to) * INCREMENT_VALUE * 0.5f;
        ++steps;
    }

    if (alongY) {
        // The scale tells how many reference lengths fit into the shot: a distance of 20 with a
        // reference of 10 gives 2. It needs a reference other than 0.
        warp.startingScaleY = _distance / distRef;
        warp.startingOffsetY = -distRef;
    } else {
        warp.startingScaleX = _distance / distRef;
        warp.startingOffsetX = distRef;
    }
    return steps * INCREMENT_VALUE;
}

void BulletFxExecuteBehaviour::Describe(TypeBuilder<BulletFxExecuteBehaviour>& type)
{
    type.Field("bulletWidth", &Self::_bulletWidth);
    type.Field("smokeWidth", &Self::_smokeWidth);
    type.Field("alphaOverTimeBehaviour", &Self::_alphaOverTimeBehaviour);
    type.Field("bulletMeshFilter", &Self::_bulletMeshFilter);
    type.Field("smokeMeshFilter", &Self::_smokeMeshFilter);
    type.Field("bulletWarpOverTimeBehaviour", &Self::_bulletWarpOverTimeBehaviour).Required();
    type.Field("smokeWarpOverTimeBehaviour", &Self::_smokeWarpOverTimeBehaviour);
}

void BulletFxExecuteBehaviour::ResetQuads()
{
    // Bullet and smoke lie on the same line without offset and differ only in width. An empty mesh
    // filter is skipped.
    SetPositions(_bulletMeshFilter.Get(), {0, 0}, _bulletWidth, EXECUTE_MESH_NAME);
    SetPositions(_smokeMeshFilter.Get(), {0, 0}, _smokeWidth, EXECUTE_MESH_NAME);
    // The scroll's start is set before the looks restart from it, so that each shot scrolls over its own length.
    lifetime = ComputeLifetime();
    Restart(_bulletWarpOverTimeBehaviour.Get(), lifetime);
    Restart(_smokeWarpOverTimeBehaviour.Get(), lifetime);
    Restart(_alphaOverTimeBehaviour.Get(), lifetime);
}

float BulletFxExecuteBehaviour::ComputeLifetime()
{
    // Without the bullet's scroll there is nothing to measure, so the shot gets no time and the
    // smoke's start is left alone.
    if (!_bulletWarpOverTimeBehaviour) {
        return 0;
    }
    WarpOverTimeBehaviour& bullet = *_bulletWarpOverTimeBehaviour;
    // The bullet alone decides the length of the shot; the smoke only has its start set to match
    // and is given the same lifetime.
    const float seconds = ScrollLifetime(bullet, DIST_REF);
    // The smoke scrolls the way the bullet does, whichever way its own is set.
    if (WarpOverTimeBehaviour* smoke = _smokeWarpOverTimeBehaviour.Get()) {
        if (bullet.warpDirection == WarpDirection::Y_AXIS) {
            smoke->startingScaleY = _distance / SMOKE_DIST_REF;
            smoke->startingOffsetY = -SMOKE_DIST_REF;
        } else {
            smoke->startingScaleX = _distance / SMOKE_DIST_REF;
            smoke->startingOffsetX = 1;
        }
    }
    return seconds;
}

// The fade goes on through a pause; only the scrolls hold.
void BulletFxExecuteBehaviour::Pause()
{
    // The flag holds the countdown in OnUpdate. Without it the shot would stop while its scrolls
    // stand still.
    _isPaused = true;
    PauseWarp(_bulletWarpOverTimeBehaviour, true);
    PauseWarp(_smokeWarpOverTimeBehaviour, true);
}

void BulletFxExecuteBehaviour::Resume()
{
    _isPaused = false;
    PauseWarp(_bulletWarpOverTimeBehaviour, false);
    PauseWarp(_smokeWarpOverTimeBehaviour, false);
}

void BulletFxHeadShotBehaviour::Describe(TypeBuilder<BulletFxHeadShotBehaviour>& type)
{
    type.Field("bulletWidth", &Self::_bulletWidth);
    type.Field("meshFilter", &Self::_meshFilter);
    type.Field("warpOverTimeBehaviour", &Self::_warpOverTimeBehaviour).Required();
}

void BulletFxHeadShotBehaviour::ResetQuads()
{
    // The lifetime comes before the restart, which passes it on, and computing it also sets the
    // scroll's start. The mesh depends only on the distance and the width, so it can follow last.
    lifetime = ComputeLifetime();
    Restart(_warpOverTimeBehaviour.Get(), lifetime);
    SetPositions(_meshFilter.Get(), {0, 0}, _bulletWidth, HEAD_SHOT_MESH_NAME);
}

float BulletFxHeadShotBehaviour::ComputeLifetime()
{
    return _warpOverTimeBehaviour ? ScrollLifetime(*_warpOverTimeBehaviour, DIST_REF) : 0;
}

void BulletFxHeadShotBehaviour::Pause()
{
    _isPaused = true;
    PauseWarp(_warpOverTimeBehaviour, true);
}

void BulletFxHeadShotBehaviour::Resume()
{
    // The countdown goes on with the time it had left, in step with the scroll.
    _isPaused = false;
    PauseWarp(_warpOverTimeBehaviour, false);
}

} // namespace Halberd
