#pragma once

#include "ai/runtime/symbols/AbstractSymbolLoader.h"

namespace Halberd {

/// The game's enumerations that tree and state-machine files may give as symbol values, each under the key by which
/// files name it. Files hold the keys as they are spelt, the odd one of the fire type included.
class ProtoSymbolLibrary final : public Quillon::AbstractSymbolLoader
{
public:
    void Load() override;
};

} // namespace Halberd
