/*
 * Runs the areas drawn on the ground: their growth, blinking and draw order, and the extra
 * behaviour of some of them. `AreaAnimation` is the helper that animated areas call after their
 * shape's own initialize, reset and stop, so it finds the area already set up. The ring effect
 * works on particles instead of a mesh and shows as many circles as its radius reaches. The
 * fire-support effect builds one strip per assisting position and keeps a marker at each end; its
 * setters mark the mesh dirty, and `InitializeMesh` rebuilds it.
 */
#include "game/ui/battle/effects/areas/AreaFxBehaviours.h"

#include "ai/runtime/agents/Agent.h"
#include "base/math/Rotation.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/battle/effects/OverTimeBehaviours.h"
#include "game/ui/battle/effects/ParticleSystemFxComponents.h"
#include "game/ui/battle/effects/TargetFxComponents.h"
#include "game/ui/battle/effects/soldiers/BlinkFx.h"

namespace Halberd {

void AreaAnimation::Initialize(AbstractAreaFxBehaviour& area, Handle<ScaleOverTimeBehaviour> scale, bool blinks,
                               bool growthSetsLifetime)
{
    _scale = scale;
    // A null `_blink` means that the area does not blink; the other methods skip it.
    _blink = blinks ? area.Owner().GetComponent<BlinkFxComponent>() : nullptr;
    // A template's lifetime of -1 thus gives the growth's less a second; a fetched one is positive and stays.
    if (growthSetsLifetime && area.lifetime < 0 && _scale) {
        area.lifetime += _scale->lifetime;
    }
}

// Runs after the shape's reset. The blink gets its starting time counted from the launch: a
// lifetime of 5 with a lead of 0.5 gives 4.5.
void AreaAnimation::Reset(AbstractAreaFxBehaviour& area, float blinkLead, int drawPriority)
{
    if (_scale) {
        _scale->Reset();
    }
    if (_blink) {
        _blink->Reset(area.Owner(), area.lifetime - blinkLead);
    }
    _renderer = area.Owner().GetComponentInChildren<Engine::MeshRenderer>();
    // An area can be reset again without a stop between. The flag keeps it to one push, to match
    // the single pop in `Stop`.
    if (_renderer && !_isRegistered) {
        ShaderModel::PushAreaOfEffectRenderer(*_renderer, drawPriority);
        _isRegistered = true;
    }
}

void AreaAnimation::Stop()
{
    if (_blink) {
        _blink->Stop();
    }
    if (_renderer && _isRegistered) {
        ShaderModel::PopAreaOfEffectRenderer(*_renderer);
    }
    // Cleared even when the renderer is gone, so that the next reset registers the area again.
    _isRegistered = false;
}

void AreaAnimation::Pause()
{
    if (_scale) {
        _scale->Pause();
    }
    if (_blink) {
        _blink->Pause();
    }
}

void AreaAnimation::Resume()
{
    if (_scale) {
        _scale->Resume();
    }
    if (_blink) {
        _blink->Resume();
    }
}

void StickyBombAreaFxBehaviour::Initialize()
{
    AnimatedAreaFxBehaviour::Initialize();
    _fellowTargetPositionXZFxComponent = Owner().GetComponent<FellowTargetPositionXZFxComponent>();
}

void StickyBombAreaFxBehaviour::Reset()
{
    AnimatedAreaFxBehaviour::Reset();
    // The following starts only after the base reset has placed the area. Without a target the
    // area stays where it was placed.
    if (_fellowTargetPositionXZFxComponent && targetedAgent) {
        _fellowTargetPositionXZFxComponent->Reset(*targetedAgent, Vector2(0.0f));
    }
}

void StickyBombAreaFxBehaviour::Stop()
{
    // Keeps the object alive until the method returns, whatever the base stop releases, because a
    // member is still read after it.
    const Ref<StickyBombAreaFxBehaviour> keep = this;
    AnimatedAreaFxBehaviour::Stop();
    if (_fellowTargetPositionXZFxComponent) {
        _fellowTargetPositionXZFxComponent->Stop();
    }
}

// Runs after the cone's reset and replaces the turn that it left.
void PiercingRoundAreaFxBehaviour::Reset()
{
    AnimatedAreaFxBehaviour::Reset();
    // Pointed from the source through the target; without both bodies it keeps the cone's own turn.
    if (sourceAgent && sourceAgent->actor && targetedAgent && targetedAgent->actor) {
        const Vector3 back = sourceAgent->actor->position - targetedAgent->actor->position;
        // The height is dropped so that the cone stays level. If one body stands right above the
        // other, nothing is left to normalize, and the turn is not changed.
        const Vector3 flat(back.x, 0, back.z);
        if (Math::LengthSquared(flat) > 0) {
            // The vector points from the target back to the source, so it is matched with the
            // backward axis. With the source at the origin and the target at z = 5, it is (0, 0,
            // -1), which already is backward, and the cone keeps facing the target.
            Owner().transform.SetLocalRotation(Math::FromToRotation(-Math::FORWARD, Math::Normalize(flat)));
        }
    }
}

void QuenrixAreaFxBehaviour::Describe(TypeBuilder<QuenrixAreaFxBehaviour>& type)
{
    type.Field("overridePosition", &Self::overridePosition);
    type.Field("circles", &Self::_circles);
}

void QuenrixAreaFxBehaviour::Initialize()
{
    _particleSystemFxComponent = Owner().GetComponent<ParticleSystemFxComponent>();
}

void QuenrixAreaFxBehaviour::Reset()
{
    if (const float* given = FxParameterAt<float>(parameters, 0)) {
        radius = *given;
    }
    // Works out a negative lifetime once, before the base reset; later resets find the stored
    // result and keep it.
    if (lifetime < 0 && _particleSystemFxComponent) {
        lifetime = _particleSystemFxComponent->ComputeLifetime();
    }
    AbstractInGameFxBehaviour::Reset();
    if (overridePosition) {
        Owner().transform.SetLocalPosition(GetPosition());
    }
    // Sets the world rotation, not the local one, so the rings lie flat whatever the parent's
    // turn.
    Owner().transform.SetRotation(Math::FromEuler(-90, 0, 0));
    if (_circles.size() >= 2) {
        // Circle 0 is not switched here. A radius of 4 shows circles 1 and 2, which need 3 and 4,
        // and hides circle 3, which needs 5.
        for (size_t k = 1; k < _circles.size(); ++k) {
            if (_circles[k]) {
                _circles[k]->Owner().SetActive(radius >= RADIUS_ORIGIN + static_cast<float>(k) * RADIUS_PER_CIRCLE);
            }
        }
    }
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Reset();
    }
}

void QuenrixAreaFxBehaviour::Stop()
{
    // Held because the notification or the base stop may release the effect while its particles
    // still have to be stopped.
    const Ref<QuenrixAreaFxBehaviour> keep = this;
    NotifyEnded();
    AbstractInGameFxBehaviour::Stop();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Stop();
    }
}

void QuenrixAreaFxBehaviour::Pause()
{
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Pause();
    }
}

void QuenrixAreaFxBehaviour::Resume()
{
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Resume();
    }
}

void FireSupportDurationFxBehaviour::Describe(TypeBuilder<FireSupportDurationFxBehaviour>& type)
{
    type.Field("mainPositionTemplate", &Self::_mainPositionTemplate).Required();
    type.Field("assistingPositionTemplate", &Self::_assistingPositionTemplate).Required();
}

void FireSupportDurationFxBehaviour::SetMainPosition(Vector3 position)
{
    _mainPosition = position;
    _isDirty = true;
}

void FireSupportDurationFxBehaviour::SetAssistingPositions(Ref<PositionList> positions)
{
    // The list is never null, since the other methods use it without a check; a null argument
    // becomes an empty list.
    _assistingPositions = positions ? std::move(positions) : New<PositionList>();
    _isDirty = true;
}

// A reset puts the threshold back to 0, so a raise must come after it.
void FireSupportDurationFxBehaviour::SetFireSupportThreshold(int threshold)
{
    _fireSupportThreshold = threshold;
    _isDirty = true;
    InitializeMesh();
}

void FireSupportDurationFxBehaviour::InitializeMesh()
{
    // `PrepareMesh` comes before the test of `_isDirty`, because it sets that flag for a mesh
    // without vertices.
    Engine::Mesh* mesh = PrepareMesh(GENERATED_DOUBLE_QUAD_MESH_NAME);
    if (!mesh || !_isDirty) {
        return;
    }
    mesh->Clear();
    const std::vector<Vector3>& assisting = _assistingPositions->items;
    // With nobody assisting, the mesh stays empty and dirty, so the next call tries again.
    if (assisting.empty()) {
        return;
    }
    std::vector<Engine::Vertex>& vertices = mesh->EditVertices();
    std::vector<uint32_t>& indices = mesh->EditIndices();
    // A threshold of 0 gives 0.25 to each side of the centre line, and 3 gives 1.
    const float halfWidth = WIDTH * static_cast<float>(_fireSupportThreshold + 1);
    for (size_t k = 0; k < assisting.size(); ++k) {
        // Vertices are relative to the main position. With d = (4, 0, 0) and a threshold of 0, the
        // strip runs from x = 0.5 to 3.5, half a unit short of both ends, and from z = -0.25 to
        // 0.25.
        const Vector3 d = assisting[k] - _mainPosition;
        const Vector3 u = Math::LengthSquared(d) > 0 ? Math::Normalize(d) : Vector3(0.0f);
        const Vector3 across(u.z, 0, -u.x);
        // Straight above or below the main position, the strip has no width.
        const Vector3 s = Math::LengthSquared(across) > 0 ? Math::Normalize(across) * halfWidth : Vector3(0.0f);
        const std::array<std::pair<Vector3, Vector2>, 4> corners = {
            {{s + 0.5f * u, {0, 0}}, {-s + 0.5f * u, {0, 1}}, {s + d - 0.5f * u, {1, 0}}, {-s + d - 0.5f * u, {1, 1}}}};
        for (const auto& [position, uv] : corners) {
            Engine::Vertex vertex;
            vertex.position = position;
            vertex.uv = uv;
            vertex.color = _color;
            vertex.normal = {0, 1, 0};
            vertices.push_back(vertex);
        }
        // Each strip adds four vertices to the cleared mesh, so strip k starts at 4k. Its two
        // triangles share the edge from i + 1 to i + 2.
        const auto i = static_cast<uint32_t>(4 * k);
        indices.insert(indices.end(), {i, i + 1, i + 2, i + 3, i + 2, i + 1});
    }
    _isDirty = false;
}

void FireSupportDurationFxBehaviour::Reset()
{
    // Set before the base reset, which calls `InitializeMesh` and would otherwise build the strips
    // with the last order's width.
    _fireSupportThreshold = 0;
    AbstractAreaFxBehaviour::Reset();
    // The strips are differences between world positions, so the object must not be turned.
    Owner().transform.SetRotation(Math::IDENTITY);

    if (!_mainPositionSceneObject && _mainPositionTemplate) {
        _mainPositionSceneObject = &Engine::Instantiate(*_mainPositionTemplate, &Owner());
    }
    // The main and assisting positions rise by the same amount. The strips depend only on the
    // differences, so they need no rebuild for it.
    _mainPosition.y += OFFSET_Y;
    if (_mainPositionSceneObject) {
        _mainPositionSceneObject->transform.SetPosition(_mainPosition);
    }

    std::vector<Vector3>& assisting = _assistingPositions->items;
    // Markers are reused while their number matches the positions; otherwise all are destroyed and
    // made anew below.
    if (assisting.size() != _assistingPositionSceneObjects.size()) {
        for (const Handle<Engine::SceneObject>& marker : _assistingPositionSceneObjects) {
            if (marker) {
                marker->Destroy();
            }
        }
        _assistingPositionSceneObjects.clear();
    }
    for (size_t k = 0; k < assisting.size(); ++k) {
        // Adds the marker for position k when the list ends just there. Without a template the
        // list stays short, hence the range test below.
        if (k == _assistingPositionSceneObjects.size() && _assistingPositionTemplate) {
            _assistingPositionSceneObjects.emplace_back(&Engine::Instantiate(*_assistingPositionTemplate, &Owner()));
        }
        assisting[k].y += OFFSET_Y;
        if (k < _assistingPositionSceneObjects.size() && _assistingPositionSceneObjects[k]) {
            _assistingPositionSceneObjects[k]->transform.SetPosition(assisting[k]);
        }
    }
}

void FireSupportDurationFxBehaviour::Stop()
{
    const Ref<FireSupportDurationFxBehaviour> keep = this;
    AbstractAreaFxBehaviour::Stop();
    _mainPosition = Vector3(0.0f);
    // Empties the list in place, so whoever shares it sees it empty too.
    _assistingPositions->items.clear();
    _isDirty = true;
    if (_mainPositionSceneObject) {
        _mainPositionSceneObject->Destroy();
    }
    _mainPositionSceneObject = nullptr;
    for (const Handle<Engine::SceneObject>& marker : _assistingPositionSceneObjects) {
        if (marker) {
            marker->Destroy();
        }
    }
    _assistingPositionSceneObjects.clear();
}

// Gathers the markers that still exist, the main one first, for `Pause` and `Resume`; handles that
// have become null are left out.
std::vector<Engine::SceneObject*> FireSupportDurationFxBehaviour::Markers() const
{
    std::vector<Engine::SceneObject*> markers;
    if (_mainPositionSceneObject) {
        markers.push_back(_mainPositionSceneObject.Get());
    }
    for (const Handle<Engine::SceneObject>& marker : _assistingPositionSceneObjects) {
        if (marker) {
            markers.push_back(marker.Get());
        }
    }
    return markers;
}

void FireSupportDurationFxBehaviour::Pause()
{
    for (Engine::SceneObject* marker : Markers()) {
        if (auto* particles = marker->GetComponent<Engine::ParticleSystem>()) {
            particles->Pause(Engine::ChildSystems::INCLUDE);
        }
    }
}

void FireSupportDurationFxBehaviour::Resume()
{
    for (Engine::SceneObject* marker : Markers()) {
        if (auto* particles = marker->GetComponent<Engine::ParticleSystem>()) {
            particles->Play(Engine::ChildSystems::INCLUDE);
        }
    }
}

} // namespace Halberd
