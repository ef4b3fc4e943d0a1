#pragma once

#include "base/object/Handle.h"
#include "base/object/Object.h"
#include "base/object/Ref.h"

#include <deque>
#include <string>

namespace Engine {
class SceneObject;
class Template;
} // namespace Engine

namespace Halberd {

class AbstractFxBehaviour;

/// The idle instances of one effect template, oldest first. An instance leaves the pool when it is fetched and comes
/// back, hidden, when it is stored; only idle instances are destroyed by `Clear`.
class FxPool final : public Object
{
public:
    /// In the editor, the instances of a template are grouped under an object named after it with this suffix.
    static constexpr char ROOT_SUFFIX[] = "_FXROOT";

    /// Makes `initialCapacity` hidden instances up front; none when it is below 1. Instances go beneath `parent`,
    /// when there is one.
    FxPool(std::string fxTemplatePath, Ref<Engine::Template> fxTemplate, int initialCapacity,
           Handle<Engine::SceneObject> parent = nullptr);

    /// The oldest idle instance, made when none is idle. It comes back as it was stored, inactive: the caller resets
    /// and activates it.
    AbstractFxBehaviour& Fetch();

    /// Hides the instance and queues it; an instance that is already idle is left where it is.
    void Store(AbstractFxBehaviour& fxBehaviour);

    /// Destroys the idle instances and forgets the template.
    void Clear();

    const std::string& fxTemplatePath() const { return _fxTemplatePath; }
    int IdleCount() const { return static_cast<int>(_fxBehaviours.size()); }

    /// Instances made so far, idle or out.
    int CreatedCount() const { return _createdCount; }

private:
    AbstractFxBehaviour& InternalInstanciate();

    Handle<Engine::SceneObject> _parent;
    Handle<Engine::SceneObject> _fxRoot;
    std::deque<Handle<AbstractFxBehaviour>> _fxBehaviours;
    Ref<Engine::Template> _fxTemplate;
    int _initialCapacity = 0;
    int _createdCount = 0;
    std::string _fxTemplatePath;
};

} // namespace Halberd
