#pragma once

#include "base/math/Rotation.h"
#include "base/signals/Signal.h"
#include "base/types/Type.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Halberd {

/// Something that goes back to a GenericPool instead of being destroyed. It starts in use.
class AbstractPoolObject : public Object
{
    DECLARE_TYPE(AbstractPoolObject, Object);

public:
    AbstractPoolObject();

    /// The key of the objects that are told apart by a name.
    static int HashName(std::string_view name);

    /// The key of the free list to which it returns.
    virtual int TypeHashCode() const = 0;

    bool IsFree() const { return _isFree; }
    void SetIsFree(bool isFree);
    void Free() { SetIsFree(true); }

    /// From now on neither the object nor its listeners hear of changes.
    virtual void Dispose() { useStateChanged.Dispose(); }

    /// Unique among the pooled objects of the process.
    const uint32_t id;

    /// With `isFree`, on a change. The object itself listens first.
    Signal<AbstractPoolObject&, bool> useStateChanged;

protected:
    virtual void OnUseStateChange(bool isFree) = 0;

private:
    bool _isFree = false;
};

/// A pooled object with a scene object, which is hidden while it is free.
class AbstractPoolObjectWithSceneObject : public AbstractPoolObject
{
    DECLARE_TYPE(AbstractPoolObjectWithSceneObject, AbstractPoolObject);

public:
    virtual std::string TemplatePath() const = 0;
    virtual std::string BundleName() const = 0;

    /// At the origin, unturned and without a parent.
    void Instantiate();
    /// Throws when the template cannot be loaded.
    virtual void Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent);
    virtual void Reposition(Vector3 position, Quaternion rotation, SceneObject* parent);
    void Dispose() override;

    /// Empty until it is instantiated.
    const Handle<SceneObject>& Instance() const { return _instance; }

protected:
    void OnUseStateChange(bool isFree) override;

private:
    Handle<SceneObject> _instance;
};

} // namespace Halberd
