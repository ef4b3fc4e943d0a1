/*
 * Keeps the free or in-use state of pooled objects and ties a scene object's visibility to it.
 * Changes go out through one signal, to which the object binds itself on construction. Reposition
 * works on an existing instance, so Instantiate has to come first.
 */
#include "game/data/pools/AbstractPoolObject.h"

#include "ai/foundation/registries/IdCounter.h"
#include "base/math/Rotation.h"
#include "base/text/Crc32.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"

#include <fmt/format.h>

namespace Halberd {

AbstractPoolObject::AbstractPoolObject() : id(Quillon::IdCounter<AbstractPoolObject>::Next())
{
    useStateChanged.Bind({this, [this](AbstractPoolObject&, bool isFree) { OnUseStateChange(isFree); }});
}

int AbstractPoolObject::HashName(std::string_view name)
{
    return static_cast<int>(Crc32::OfBytes(name));
}

void AbstractPoolObject::SetIsFree(bool isFree)
{
    // Freeing an object that is already free raises nothing, and listeners see the new state when
    // they run.
    if (std::exchange(_isFree, isFree) != isFree) {
        // A listener may drop the last reference, so this one holds the object until the signal
        // has run.
        const Ref<AbstractPoolObject> keep = this;
        useStateChanged.Execute(*this, isFree);
    }
}

void AbstractPoolObjectWithSceneObject::Instantiate()
{
    Instantiate(Vector3(0), Math::IDENTITY, nullptr);
}

void AbstractPoolObjectWithSceneObject::Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent)
{
    const Ref<Template> original = GameAccessor::Assets().Load<Template>(TemplatePath());
    if (!original) {
        throw FileError(fmt::format("There is no template at '{}' in the bundle {}", TemplatePath(), BundleName()));
    }
    _instance = &Engine::Instantiate(*original, position, rotation, parent);
}

void AbstractPoolObjectWithSceneObject::Reposition(Vector3 position, Quaternion rotation, SceneObject* parent)
{
    Transform& transform = _instance->transform;
    // Restored after the change of parent, so the scale relative to the parent stays as it was.
    const Vector3 scale = transform.LocalScale();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    _instance->SetParent(parent);
    transform.SetLocalScale(scale);
}

void AbstractPoolObjectWithSceneObject::Dispose()
{
    // The signal goes first, so the Free below only sets the flag and no listener reacts to it.
    AbstractPoolObject::Dispose();
    Free();
    // The handle is emptied before the destruction, so a second Dispose finds nothing to destroy.
    if (const Handle<SceneObject> instance = std::exchange(_instance, nullptr)) {
        instance->Destroy();
    }
}

void AbstractPoolObjectWithSceneObject::OnUseStateChange(bool isFree)
{
    if (_instance) {
        _instance->SetActive(!isFree);
    }
}

} // namespace Halberd
