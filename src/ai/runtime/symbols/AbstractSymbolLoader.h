#pragma once

#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/symbols/AbstractEnumSymbol.h"

namespace Quillon {

/// A catalogue of the enumerations that symbols may hold, each under the "enumKey" by which files name it.
class AbstractSymbolLoader
{
public:
    virtual ~AbstractSymbolLoader() = default;

    virtual void Load() = 0;

    template <class T>
    static void LoadSymbol(std::string key)
    {
        Provider<AbstractEnumSymbol>::Instance().Register(std::move(key), TypeOf<T>().template Create<T>());
    }
};

} // namespace Quillon
