#pragma once

#include "framework/data/ConfigModel.h"
#include "framework/tessel/AbstractStateModel.h"

namespace Quillon {
class Archetype;
}

namespace Halberd {

/// The archetypes from which soldiers are assembled.
class ArchetypesConfigModel final : public ConfigModel
{
    DECLARE_TYPE(ArchetypesConfigModel, ConfigModel);

public:
    void Reset() override {}

    OrderedMap<std::string, Ref<Quillon::Archetype>> archetypesByPath;
};

/// Holds nothing. It becomes READY once the archetypes are loaded.
class ArchetypeModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(ArchetypeModel, AbstractStateModel);
};

} // namespace Halberd
