#pragma once

#include "ai/runtime/archetypes/AbstractWatcherLoader.h"

namespace Halberd {

/// The game's archetype watchers, under the names by which archetype files list them. Files rely on the names as they
/// are spelt.
class ProtoWatcherLibrary final : public Quillon::AbstractWatcherLoader
{
public:
    void Load() override;
};

} // namespace Halberd
