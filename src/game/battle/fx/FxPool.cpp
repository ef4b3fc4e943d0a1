/*
 * Lends out the instances of one template through a queue of handles, taking from the front and
 * returning to the back. An instance that is out is not tracked here until Store receives it. The
 * constructor and a fetch that finds nothing idle share one creation path, which needs the
 * template, so nothing can be made after Clear.
 */
#include "game/battle/fx/FxPool.h"

#include "base/math/Rotation.h"
#include "base/object/Global.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/fx/AbstractFxBehaviour.h"

#include <filesystem>

namespace Halberd {

FxPool::FxPool(std::string fxTemplatePath, Ref<Engine::Template> fxTemplate, int initialCapacity,
               Handle<Engine::SceneObject> parent)
    : _parent(parent),
      _fxTemplate(std::move(fxTemplate)),
      _initialCapacity(initialCapacity),
      _fxTemplatePath(std::move(fxTemplatePath))
{
    for (int i = 0; i < _initialCapacity; ++i) {
        AbstractFxBehaviour& made = InternalInstanciate();
        // Queued instances are hidden, here as in Store.
        made.Owner().SetActive(false);
        _fxBehaviours.emplace_back(&made);
    }
}

AbstractFxBehaviour& FxPool::InternalInstanciate()
{
    Engine::SceneObject* parent = _parent.Get();
    if (Global<SharedSymbols>().IS_IN_EDITOR) {
        // The group is made with the first instance and shared by the later ones. A template path
        // ending in "Hit.prefab" names it "Hit_FXROOT".
        if (!_fxRoot) {
            const std::string name = std::filesystem::path(_fxTemplatePath).stem().string() + ROOT_SUFFIX;
            _fxRoot = &Engine::SceneObject::Create(name, parent);
        }
        parent = _fxRoot.Get();
    }
    Engine::SceneObject& made = Engine::Instantiate(*_fxTemplate, Vector3(0), Math::IDENTITY, parent);
    ++_createdCount;
    // A template without an effect at its root is an authoring fault: this throws.
    AbstractFxBehaviour& fxBehaviour = made.RequireComponent<AbstractFxBehaviour>();
    // Set once, at creation, so the id stays the same through later fetches.
    fxBehaviour.uniqueId = made.InstanceId();
    return fxBehaviour;
}

AbstractFxBehaviour& FxPool::Fetch()
{
    // Instances destroyed with their scene while idle are passed over.
    while (!_fxBehaviours.empty()) {
        const Handle<AbstractFxBehaviour> oldest = _fxBehaviours.front();
        _fxBehaviours.pop_front();
        if (oldest) {
            return *oldest;
        }
    }
    return InternalInstanciate();
}

void FxPool::Store(AbstractFxBehaviour& fxBehaviour)
{
    const Handle<AbstractFxBehaviour> handle = &fxBehaviour;
    // Queued twice, one instance would be handed to two owners.
    if (std::ranges::find(_fxBehaviours, handle) != _fxBehaviours.end()) {
        return;
    }
    fxBehaviour.Owner().SetActive(false);
    _fxBehaviours.push_back(handle);
}

void FxPool::Clear()
{
    // The queue is emptied before anything is destroyed, so a call back into the pool during
    // destruction cannot disturb this loop.
    for (const Handle<AbstractFxBehaviour>& idle : std::exchange(_fxBehaviours, {})) {
        if (idle) {
            idle->Owner().Destroy();
        }
    }
    _fxTemplate = nullptr;
    if (_fxRoot) {
        _fxRoot->Destroy();
        _fxRoot = nullptr;
    }
}

} // namespace Halberd
