#pragma once

#include "framework/tessel/AbstractView.h"

namespace Engine {
class ParticleSystem;
class Template;
} // namespace Engine

namespace Quillon {
class Environment;
}

namespace Halberd {

class ArenaConfig;
class ArenaModel;

/// A scene object set with the scene, or else one to make from the template at `Path` of `Bundle`.
struct BundleSceneObject
{
    static void Describe(TypeBuilder<BundleSceneObject>& type);

    Handle<Engine::SceneObject> Template;
    std::string Path;
    std::string Bundle;
};

/// Shows the ambient effect of the arena's environment, "Urban", "Desert", "Snow" or "Forest", and hides the others.
/// With any of the four missing it stays inert.
class EnvironmentFxBehaviour final : public Tessel::AbstractView
{
    DECLARE_TYPE(EnvironmentFxBehaviour, AbstractView);

public:
    static void Describe(TypeBuilder<EnvironmentFxBehaviour>& type);

    BundleSceneObject urbanTemplate;
    BundleSceneObject desertTemplate;
    BundleSceneObject snowTemplate;
    BundleSceneObject forestTemplate;

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    void CheckTemplateData(BundleSceneObject& entry);
    bool AreAllSceneObjectPresent() const;
    void OnArenaEntered(ArenaConfig& arena);
    /// Exact names only; none for any other.
    Engine::SceneObject* GetTargetSceneObject(const std::string& environment) const;

    Handle<ArenaModel> _arenaModel;
};

/// Places effect templates under itself, each at its own place, turn and scale, on devices that allow ambient effects.
class EnvironmentFxSpawnerView final : public Tessel::AbstractView
{
    DECLARE_TYPE(EnvironmentFxSpawnerView, AbstractView);

public:
    static void Describe(TypeBuilder<EnvironmentFxSpawnerView>& type);

    /// What it placed.
    const std::vector<Handle<Engine::SceneObject>>& SpawnedSceneObjects() const { return _spawnedSceneObjects; }

protected:
    void Initialize() override;

private:
    void InstantiateTemplates();

    std::vector<Ref<Engine::Template>> _templates;
    /// Parallel to the templates: local positions, Euler angles in degrees and scales.
    std::vector<Vector3> _positions;
    std::vector<Vector3> _rotations;
    std::vector<Vector3> _scales;
    std::vector<Handle<Engine::SceneObject>> _spawnedSceneObjects;
};

/// Pauses and plays the particle systems of its children with the AI world, so that scenery freezes in a pause.
/// Children added later are not followed.
class SceneryFxView final : public Tessel::AbstractView
{
    DECLARE_TYPE(SceneryFxView, AbstractView);

public:
    static void Describe(TypeBuilder<SceneryFxView>& type) {}

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    void OnEnvironmentAdded(int layerId);
    void BindEnvironment(Quillon::Environment& world);
    void OnEnvironmentPaused(Quillon::Environment& world);
    void OnEnvironmentResumed(Quillon::Environment& world);

    Handle<Quillon::Environment> _environment;
    std::vector<Handle<Engine::ParticleSystem>> _childParticleSystems;
    bool _isEnvironmentAwaited = false;
};

} // namespace Halberd
