#pragma once

#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"

namespace Quillon {

/// A catalogue of property watchers, each under the path by which archetype files name it.
class AbstractWatcherLoader
{
public:
    virtual ~AbstractWatcherLoader() = default;

    virtual void Load() = 0;

    template <class T>
    static void LoadWatcher(std::string key)
    {
        Provider<AbstractArchetypePropertyWatcher>::Instance().Register(std::move(key),
                                                                        TypeOf<T>().template Create<T>());
    }
};

} // namespace Quillon
