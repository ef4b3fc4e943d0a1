#pragma once

#include "game/data/arenas/CoverConfig.h"
#include "game/data/pools/AbstractPoolObject.h"

namespace Halberd {

/// A piece of the battle's interface, by its template's name.
class BattleUIPoolObject final : public AbstractPoolObjectWithSceneObject
{
    DECLARE_TYPE(BattleUIPoolObject, AbstractPoolObjectWithSceneObject);

public:
    int TypeHashCode() const override { return HashName(name); }
    std::string TemplatePath() const override;
    std::string BundleName() const override;

    std::string name;
};

/// A cover of the arena, pooled by its configuration.
class CoverPoolObject final : public AbstractPoolObjectWithSceneObject
{
    DECLARE_TYPE(CoverPoolObject, AbstractPoolObjectWithSceneObject);

public:
    int TypeHashCode() const override { return config ? config->id : 0; }
    std::string TemplatePath() const override { return config ? config->path : std::string(); }
    std::string BundleName() const override { return config ? config->bundleName : std::string(); }

    Ref<CoverConfig> config;
};

} // namespace Halberd
