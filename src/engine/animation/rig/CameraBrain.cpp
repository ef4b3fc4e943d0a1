/*
 * Picks the live virtual camera each frame, adds a shot when it has changed, ages the shots, and
 * folds their poses from oldest to newest into the one shown. The list of shots carries a blend
 * from frame to frame, and is emptied when nothing is live.
 */
#include "engine/animation/rig/CameraBrain.h"

#include "engine/animation/rig/VirtualCamera.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Camera.h"

#include <algorithm>

namespace Engine {
namespace {

/// Blends pitch, yaw and roll apart, because the shortest turn between two upright views tilts the horizon on its way.
Quaternion BlendView(Quaternion from, Quaternion to, float weight)
{
    const Vector3 a = Math::ToEuler(from);
    const Vector3 b = Math::ToEuler(to);
    return Math::FromEuler(Math::LerpAngle(a.x, b.x, weight), Math::LerpAngle(a.y, b.y, weight),
                           Math::LerpAngle(a.z, b.z, weight));
}

CameraPose Blend(const CameraPose& from, const CameraPose& to, float weight)
{
    return {Math::Lerp(from.position, to.position, weight), BlendView(from.rotation, to.rotation, weight),
            Math::Lerp(from.fieldOfView, to.fieldOfView, weight)};
}

} // namespace

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type)
{
    type.Field("defaultBlend", &CameraBrain::defaultBlend);
}

Camera* CameraBrain::OutputCamera() const
{
    return GetComponent<Camera>();
}

void CameraBrain::OnEnable()
{
    Global<FrameLoop>().Add(FramePhase::EFFECTS, {this, &CameraBrain::Advance});
}

void CameraBrain::OnDisable()
{
    Global<FrameLoop>().Remove(FramePhase::EFFECTS, {this, &CameraBrain::Advance});
    _shots.clear();
}

void CameraBrain::Advance()
{
    VirtualCamera* live = IsActiveAndEnabled() ? VirtualCamera::FindLive() : nullptr;
    if (!live) {
        // The next live camera then becomes the front shot, whose weight is not read, so it cuts
        // in.
        _shots.clear();
        return;
    }
    if (_shots.empty() || _shots.back().camera != live) {
        _shots.push_back({live, defaultBlend});
    }
    AdvanceShots(Time::Delta());

    // Weights of 0.5 and 0.25 over a front shot give the three positions shares of 0.375, 0.375
    // and 0.25.
    CameraPose pose = _shots.front().pose;
    for (size_t index = 1; index < _shots.size(); ++index) {
        const Shot& shot = _shots[index];
        pose = Blend(pose, shot.pose, shot.blend.WeightAt(shot.elapsed));
    }
    Show(pose);
}

void CameraBrain::AdvanceShots(float seconds)
{
    // The last shot whose blend is over hides those before it. If none is over, this stays 0 and
    // nothing is erased. A cut is over at once, so it drops the older shots in the same frame.
    size_t firstShown = 0;
    for (size_t index = 0; index < _shots.size(); ++index) {
        Shot& shot = _shots[index];
        shot.elapsed += seconds;
        if (shot.blend.IsOverAt(shot.elapsed)) {
            firstShown = index;
        }
    }
    _shots.erase(_shots.begin(), _shots.begin() + firstShown);

    // A camera that shows twice moves only once, and one that has been destroyed stays where it was last seen.
    for (Shot& shot : _shots) {
        // Going from the front, a camera's first shot has moved before a later one copies its
        // pose, as when A gives way to B and back to A.
        const Shot& first = *std::ranges::find(_shots, shot.camera, &Shot::camera);
        if (shot.camera) {
            shot.pose = &first == &shot ? shot.camera->Advance(seconds) : first.pose;
        }
    }
}

void CameraBrain::Show(const CameraPose& pose)
{
    GetTransform().SetPosition(pose.position);
    GetTransform().SetRotation(pose.rotation);
    if (Camera* camera = OutputCamera()) {
        camera->fieldOfView = pose.fieldOfView;
    }
}

} // namespace Engine
