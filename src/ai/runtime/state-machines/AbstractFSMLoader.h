#pragma once

#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/state-machines/AbstractFSMAction.h"
#include "ai/runtime/state-machines/AbstractFSMConnection.h"

namespace Quillon {

/// A catalogue of state-machine pieces. Load registers a prototype of each under the path by which files name it, and
/// replaces what an earlier catalogue registered there.
class AbstractFSMLoader
{
public:
    virtual ~AbstractFSMLoader() = default;

    virtual void Load() = 0;

    template <class T>
    static void LoadFSMAction(std::string key)
    {
        Provider<AbstractFSMAction>::Instance().Register(std::move(key), TypeOf<T>().template Create<T>());
    }

    template <class T>
    static void LoadFSMConnection(std::string key)
    {
        Provider<AbstractFSMConnection>::Instance().Register(std::move(key), TypeOf<T>().template Create<T>());
    }

    template <class T>
    static void LoadFSMFlavour(std::string key)
    {
        Provider<AbstractFSMFlavour>::Instance().Register(std::move(key), TypeOf<T>().template Create<T>());
    }
};

} // namespace Quillon
