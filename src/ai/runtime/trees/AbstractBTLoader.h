#pragma once

#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/trees/ActionBehaviourNode.h"
#include "ai/runtime/trees/EventBehaviourNode.h"

namespace Quillon {

/// A catalogue of tree nodes. Load registers a prototype of each under the path by which files name it, and replaces
/// what an earlier catalogue registered there.
class AbstractBTLoader
{
public:
    virtual ~AbstractBTLoader() = default;

    virtual void Load() = 0;

    template <class T>
    static void LoadBTAction(std::string key)
    {
        Provider<ActionBehaviourNode>::Instance().Register(std::move(key), TypeOf<T>().template Create<T>());
    }

    template <class T>
    static void LoadBTDecorator(std::string key)
    {
        Provider<AbstractBehaviourNodeDecorator>::Instance().Register(std::move(key), TypeOf<T>().template Create<T>());
    }

    template <class T>
    static void LoadBTEvent(std::string key)
    {
        Provider<EventBehaviourContent>::Instance().Register(std::move(key), TypeOf<T>().template Create<T>());
    }
};

} // namespace Quillon
