/*
 * Handles the effects that belong to a battle's surroundings. EnvironmentFxBehaviour keeps one
 * object for each of four environments and switches on the one that matches the arena entered.
 * EnvironmentFxSpawnerView creates its listed effects once, under its owner, if the device
 * settings allow them. SceneryFxView ties the particle systems of its children to the pausing and
 * resuming of an environment, waiting for one to be added if there is none yet. The first and the
 * last bind to events in Initialize and unbind in OnDestroy.
 */
#include "game/ui/battle/effects/EnvironmentFxViews.h"

#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/math/Rotation.h"
#include "engine/assets/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/device/DeviceParamsProviderModel.h"

#include <algorithm>

namespace Halberd {

using Quillon::Environment;
using Quillon::EnvironmentManager;

void BundleSceneObject::Describe(TypeBuilder<BundleSceneObject>& type)
{
    type.Field("Template", &BundleSceneObject::Template);
    type.Field("Path", &BundleSceneObject::Path);
    type.Field("Bundle", &BundleSceneObject::Bundle);
}

void EnvironmentFxBehaviour::Describe(TypeBuilder<EnvironmentFxBehaviour>& type)
{
    type.Field("urbanTemplate", &Self::urbanTemplate);
    type.Field("desertTemplate", &Self::desertTemplate);
    type.Field("snowTemplate", &Self::snowTemplate);
    type.Field("forestTemplate", &Self::forestTemplate);
}

void EnvironmentFxBehaviour::Initialize()
{
    _arenaModel = GetModel<ArenaModel>();
    for (BundleSceneObject* entry : {&urbanTemplate, &desertTemplate, &snowTemplate, &forestTemplate}) {
        CheckTemplateData(*entry);
    }
    // It is all or nothing: with a single entry missing, or no arena model, the behaviour never
    // listens for arenas and switches nothing on.
    if (!AreAllSceneObjectPresent() || !_arenaModel) {
        return;
    }
    _arenaModel->currentArenaEntered.SetBound({this, &Self::OnArenaEntered}, true);
    // An arena may already have been entered before the binding above, and its event would not be
    // heard, so the current one is applied directly.
    if (const Ref<ArenaConfig>& arena = _arenaModel->CurrentArena()) {
        OnArenaEntered(*arena);
    }
}

void EnvironmentFxBehaviour::CheckTemplateData(BundleSceneObject& entry)
{
    // An object already assigned is kept and its path ignored. Otherwise the loaded template is
    // copied under the owner and kept inactive until an arena asks for it. The bundle name serves
    // only for the warning below.
    if (!entry.Template && !entry.Path.empty()) {
        if (const Ref<Engine::Template> original = Engine::Resources::Load<Engine::Template>(entry.Path)) {
            Engine::SceneObject& instance = Engine::Instantiate(*original, &Owner());
            instance.SetActive(false);
            entry.Template = &instance;
        }
    }
    if (!entry.Template) {
        LiveLogger::LogWarning("[" + TypeName() + "] " + Owner().Name() + " has no effect at " + entry.Path + " (" +
                               entry.Bundle + ")");
    }
}

bool EnvironmentFxBehaviour::AreAllSceneObjectPresent() const
{
    return urbanTemplate.Template && desertTemplate.Template && snowTemplate.Template && forestTemplate.Template;
}

void EnvironmentFxBehaviour::OnArenaEntered(ArenaConfig& arena)
{
    // All go first, so that an unknown environment shows nothing.
    for (const BundleSceneObject* entry : {&urbanTemplate, &desertTemplate, &snowTemplate, &forestTemplate}) {
        if (entry->Template) {
            entry->Template->SetActive(false);
        }
    }
    if (Engine::SceneObject* target = GetTargetSceneObject(arena.environment)) {
        target->SetActive(true);
    }
}

// The match is exact, including case: "Snow" finds its object, while "snow" gives null and leaves
// all four hidden.
Engine::SceneObject* EnvironmentFxBehaviour::GetTargetSceneObject(const std::string& environment) const
{
    if (environment == "Urban") {
        return urbanTemplate.Template.Get();
    }
    if (environment == "Desert") {
        return desertTemplate.Template.Get();
    }
    if (environment == "Snow") {
        return snowTemplate.Template.Get();
    }
    if (environment == "Forest") {
        return forestTemplate.Template.Get();
    }
    return nullptr;
}

void EnvironmentFxBehaviour::OnDestroy()
{
    if (_arenaModel) {
        _arenaModel->currentArenaEntered.Unbind({this, &Self::OnArenaEntered});
    }
}

void EnvironmentFxSpawnerView::Describe(TypeBuilder<EnvironmentFxSpawnerView>& type)
{
    type.Field("templates", &Self::_templates);
    type.Field("positions", &Self::_positions);
    type.Field("rotations", &Self::_rotations);
    type.Field("scales", &Self::_scales);
}

void EnvironmentFxSpawnerView::Initialize()
{
    const Handle<DeviceParamsProviderModel> device = GetModel<DeviceParamsProviderModel>();
    // Without the device model, or with its flag off, nothing is created.
    if (device && device->fxEnvironment) {
        InstantiateTemplates();
    }
}

void EnvironmentFxSpawnerView::InstantiateTemplates()
{
    // The four lists belong together by index, so the shortest one sets the count. With 5
    // templates, 5 positions, 3 rotations and 5 scales, 3 effects are created and the warning is
    // logged. Surplus places beyond the number of templates are ignored without a warning.
    const size_t placed = std::min({_templates.size(), _positions.size(), _rotations.size(), _scales.size()});
    if (placed < _templates.size()) {
        LiveLogger::LogWarning("[" + TypeName() + "] " + Owner().Name() + " places " +
                               std::to_string(_templates.size()) + " effects with fewer places, turns or scales");
    }
    for (size_t i = 0; i < placed; ++i) {
        // An empty slot is skipped but still uses up its index, so the later templates keep their
        // own places.
        if (!_templates[i]) {
            continue;
        }
        Engine::SceneObject& instance = Engine::Instantiate(*_templates[i], &Owner());
        // Position, rotation and scale are all relative to the owner, so the effects move with it.
        instance.transform.SetLocalPosition(_positions[i]);
        instance.transform.SetLocalRotation(Math::FromEuler(_rotations[i]));
        instance.transform.SetLocalScale(_scales[i]);
        _spawnedSceneObjects.emplace_back(&instance);
    }
}

void SceneryFxView::Initialize()
{
    for (const Ref<Engine::SceneObject>& child : Owner().Children()) {
        // Children without a particle system are passed over, and the owner's own is not gathered.
        // Systems nested below a child are reached through INCLUDE when it is paused or played.
        if (auto* particles = child->GetComponent<Engine::ParticleSystem>()) {
            _childParticleSystems.emplace_back(particles);
        }
    }
    if (const Ref<Environment> world = EnvironmentManager::Instance().GetEnvironment(0)) {
        BindEnvironment(*world);
        return;
    }
    // Tells OnDestroy that the binding to the manager is still in place.
    _isEnvironmentAwaited = true;
    EnvironmentManager::Instance().environmentAdded.SetBound({this, &Self::OnEnvironmentAdded}, true);
}

void SceneryFxView::OnEnvironmentAdded(int layerId)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    // One environment is enough: unbinding here keeps later additions from replacing the one being
    // followed. The first one announced is taken, whatever its layer.
    worlds.environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    _isEnvironmentAwaited = false;
    if (const Ref<Environment> world = worlds.GetEnvironment(layerId)) {
        BindEnvironment(*world);
    }
}

void SceneryFxView::BindEnvironment(Environment& world)
{
    // Kept so that OnDestroy can unbind from this same environment.
    _environment = &world;
    world.paused.SetBound({this, &Self::OnEnvironmentPaused}, true);
    world.resumed.SetBound({this, &Self::OnEnvironmentResumed}, true);
}

void SceneryFxView::OnEnvironmentPaused(Environment&)
{
    for (const Handle<Engine::ParticleSystem>& particles : _childParticleSystems) {
        if (particles) {
            particles->Pause(Engine::ChildSystems::INCLUDE);
        }
    }
}

void SceneryFxView::OnEnvironmentResumed(Environment&)
{
    for (const Handle<Engine::ParticleSystem>& particles : _childParticleSystems) {
        if (particles) {
            particles->Play(Engine::ChildSystems::INCLUDE);
        }
    }
}

void SceneryFxView::OnDestroy()
{
    // The view is either still waiting for an environment or already bound to one, and each case
    // undoes only its own bindings.
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    }
    if (_environment) {
        _environment->paused.Unbind({this, &Self::OnEnvironmentPaused});
        _environment->resumed.Unbind({this, &Self::OnEnvironmentResumed});
    }
}

} // namespace Halberd
