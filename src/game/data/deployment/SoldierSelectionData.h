#pragma once

#include "base/math/Color.h"
#include "game/data/campaigns/GatingConfig.h"
#include "game/helpers/soldiers/GatingHelper.h"

#include <optional>

namespace Engine {
class Sprite;
}

namespace Halberd {

class SoldierProgression;

/// One of the mission's gating rules, as it is shown.
struct GatingData
{
    GatingType type{};
    GatingParamType paramType{};
    std::string paramTypeName;
    std::string paramName;
    Ref<Sprite> paramIcon;
    std::optional<float> gatingBonus;
};

/// Whether a soldier meets the mission's hard gating, or what it would take.
struct CouldFit
{
    std::string upgradeText;
    int rank = 0;
    bool isUnlocked = false;
    bool canUnlock = false;
    GatingHelper::GatingResultType fitGatingResult{};
};

/// One soldier's tile in the collection.
struct PortraitData
{
    Ref<SoldierProgression> progression;
    std::string levelText;
    Ref<Sprite> portrait;
    Ref<Sprite> soldierRoleIcon;
    Ref<Sprite> soldierFactionIcon;
    Ref<Sprite> soldierTraitIcon;
    Ref<Sprite> soldierFactionBonusIcon;
    bool gotBuff = false;
    Color buffColor;
    bool couldFitHardGating = false;
    CouldFit couldFit;
};

/// The collection from which the pick-team screen offers soldiers.
struct SoldierSelectionData
{
    /// None when the mission has no gating rules.
    std::optional<std::vector<GatingData>> gatingData;
    std::vector<PortraitData> portraitData;
};

} // namespace Halberd
