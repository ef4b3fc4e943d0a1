/*
 * Turns the mission's gating rules and the player's soldiers into display data for the selection
 * list. PrepareSelectionData is the entry point: it converts the gating configs into texts and
 * icons, then walks the pick-team order and sorts the soldiers outside the team by hard-rule
 * result and unlock state. Rules and team are read from the shared state context at call time, so
 * the result is a snapshot that must be built again after either changes. The player's order and
 * progression come from models that the constructor fetches through InitTesselModels.
 */
#include "game/battle/deployment/modules/TDSoldierSelectionModule.h"

#include "base/log/Console.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/ids/StatIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

Ref<Sprite> LoadIcon(std::string_view path)
{
    return GameAccessor::Assets().Load<Sprite>(path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

/// Who is waiting for an upgrade before fitting, shown after everybody else.
struct DeferredPortrait
{
    Ref<SoldierProgression> progression;
    int softGatingFitCount = 0;
    GatingHelper::GatingResultType result{};
};

} // namespace

TDSoldierSelectionModule::TDSoldierSelectionModule(Handle<TeamDeploymentStateContext> context)
    : _stateContext(context),
      _soldiersConfigModel(GetModel<SoldiersConfigModel>()),
      _itemsConfigModel(GetModel<ItemsConfigModel>())
{
    InitTesselModels();
}

void TDSoldierSelectionModule::InitTesselModels()
{
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

SoldierSelectionData TDSoldierSelectionModule::PrepareSelectionData() const
{
    return {.gatingData = PrepareGatingData(), .portraitData = PreparePortraitData(_stateContext->soldierTeamData)};
}

// Rules that are absent give nullopt, while a present but empty list gives an empty vector, so
// callers can tell the two apart.
std::optional<std::vector<GatingData>> TDSoldierSelectionModule::PrepareGatingData() const
{
    if (!_stateContext->gatingConfigs) {
        return std::nullopt;
    }
    std::vector<GatingData> gatingData;
    for (const GatingConfig& gating : *_stateContext->gatingConfigs) {
        gatingData.push_back(CreateGatingData(gating));
    }
    return gatingData;
}

GatingData TDSoldierSelectionModule::CreateGatingData(const GatingConfig& gating) const
{
    const SoldiersConfigModel& soldiers = *_soldiersConfigModel;
    const ItemsConfigModel& items = *_itemsConfigModel;
    // Type, icon and type name are filled before the switch, so they are set for NONE too; the
    // switch adds only what differs per type.
    GatingData data{.type = gating.type, .paramType = gating.paramType};
    data.paramIcon = LoadIcon(GatingHelper::GetGatingIconPath(gating.paramType, gating.paramValue, soldiers, items));
    data.paramTypeName = Unicode::ToUpper(GatingHelper::GetGatingParamTypeText(gating, soldiers, items));

    switch (gating.type) {
    case GatingType::SOFT:
        // A points bonus wins over a stat bonus: with bonusPointsPercent 20 the stat fields are
        // not read at all. Only at 0 or below must bonusStatIndex name a stat that has a
        // description.
        if (gating.bonusPointsPercent > 0) {
            data.paramName = "GATING_BONUS_POINTS"_key.ToUpper();
            data.gatingBonus = gating.bonusPointsPercent;
        } else {
            const StatType stat = StatIdHelper::IdToStatEnum().At(gating.bonusStatIndex);
            const StatDescripton& description = soldiers.statDescriptionsById.At(static_cast<int>(stat));
            data.paramName = LocalizationKey(description.nameKey).ToUpper();
            data.gatingBonus = gating.bonusStatPercent;
        }
        break;
    // A hard rule grants no bonus, so it names the required value and leaves gatingBonus
    // untouched.
    case GatingType::HARD:
        data.paramName =
            Unicode::ToUpper(GatingHelper::GetGatingParamText(gating.paramType, gating.paramValue, soldiers, items));
        break;
    case GatingType::NONE:
        break;
    }
    return data;
}

// Splits the soldiers three ways: unlocked and fitting, locked, and unlocked but in need of an
// upgrade. The first two go straight into the result and the third waits in deferred. With the
// order 7, 3, 9, 4, where 3 needs an upgrade and 9 is locked, the result is 7, 9, 4, 3.
std::vector<PortraitData> TDSoldierSelectionModule::PreparePortraitData(const SoldierTeamData& teamData) const
{
    const PlayerProgressionModel& player = *_playerProgressionModel;
    const SoldiersConfigModel& soldiers = *_soldiersConfigModel;
    std::vector<PortraitData> portraits;
    std::vector<DeferredPortrait> deferred;

    for (const uint32_t soldierId : _playerSessionModel->pickTeamSortedSoldierIds) {
        if (teamData.HasSoldier(soldierId)) {
            continue;
        }
        const Ref<SoldierProgression>* found = player.soldierIdToSoldierProgression.Find(soldierId);
        // A sorted id without progression is logged and skipped, so one missing entry does not
        // cost the player the rest of the list.
        if (!found) {
            Console::Warning(fmt::format("Enable to find the progression of soldier id {}", soldierId));
            continue;
        }
        const Ref<SoldierProgression>& progression = *found;
        const int softFit = GetSoftGatingFitCount(*progression);
        const GatingHelper::GatingResultType result = GetHardGatingResult(*progression, _stateContext->gatingConfigs);
        // Only soldiers that no upgrade can make fit are dropped. A locked soldier stays in the
        // list whether its result is FIT or not.
        if (result == GatingHelper::GatingResultType::CANNOT_FIT) {
            continue;
        }

        if (progression->unlocked && result == GatingHelper::GatingResultType::FIT) {
            portraits.push_back(CreatePortraitData(progression, softFit, false, {}));
        } else if (progression->unlocked) {
            // Neither FIT nor CANNOT_FIT is left here, so this soldier is owned but has to be
            // upgraded first. Appending keeps the pick-team order among the deferred ones.
            deferred.push_back({progression, softFit, result});
        } else {
            const SoldierConfig& config = *soldiers.soldiersById.At(soldierId);
            // A soldier without a token entry counts as having 0 tokens, which reads as FIND as
            // soon as the cost is above 0.
            const uint32_t* tokenId = _itemsConfigModel->tokenIdsBySoldierId.Find(soldierId);
            const int tokens = tokenId ? player.GetItemQuantity(*tokenId) : 0;
            const int cost = SoldierConfigHelper::GetNextRankTokenCost(soldiers, *progression, GameMode::CAMPAIGN);
            // Text and canUnlock must follow the same comparison. At a cost of 100, 60 tokens give
            // FIND and canUnlock false, while exactly 100 give ACTIVATE and true. The rank shown
            // is the start rank of the soldier's tier, not the rank in the progression.
            const CouldFit couldFit{
                .upgradeText = tokens < cost ? "FIND"_key.ToUpper() : "ACTIVATE"_key.ToUpper(),
                .rank = soldiers.tiersById.At(config.tierId).startRank,
                .isUnlocked = false,
                .canUnlock = tokens >= cost,
                .fitGatingResult = result,
            };
            portraits.push_back(CreatePortraitData(progression, softFit, true, couldFit));
        }
    }

    for (const DeferredPortrait& entry : deferred) {
        // These soldiers are already owned, so both unlock flags are true and the rank is the
        // current one from the progression; no token count is involved.
        const CouldFit couldFit{
            .upgradeText = "UPGRADE"_key.ToUpper(),
            .rank = entry.progression->rank,
            .isUnlocked = true,
            .canUnlock = true,
            .fitGatingResult = entry.result,
        };
        portraits.push_back(CreatePortraitData(entry.progression, entry.softGatingFitCount, true, couldFit));
    }
    return portraits;
}

int TDSoldierSelectionModule::GetSoftGatingFitCount(const SoldierProgression& progression) const
{
    // Checked before the config lookup because the rules are dereferenced below; without rules
    // there is nothing to count.
    if (!_stateContext->gatingConfigs) {
        return 0;
    }
    const SoldierConfig& config = *_soldiersConfigModel->soldiersById.At(progression.soldierId);
    return GatingHelper::GetFitCount(progression, *_stateContext->gatingConfigs, config, GatingType::SOFT);
}

GatingHelper::GatingResultType
TDSoldierSelectionModule::GetHardGatingResult(const SoldierProgression& progression,
                                              const std::optional<std::vector<GatingConfig>>& gatings) const
{
    // The rules come in as a parameter, unlike in GetSoftGatingFitCount, so a caller can test a
    // soldier against a list other than the context's.
    if (!gatings) {
        return GatingHelper::GatingResultType::FIT;
    }
    const SoldierConfig& config = *_soldiersConfigModel->soldiersById.At(progression.soldierId);
    return GatingHelper::SoldierMatchesGating(progression, *gatings, config, GatingType::HARD);
}

PortraitData TDSoldierSelectionModule::CreatePortraitData(const Ref<SoldierProgression>& progression,
                                                          int softGatingFitCount, bool couldFitHardGating,
                                                          CouldFit couldFit) const
{
    const SoldiersConfigModel& soldiers = *_soldiersConfigModel;
    const SoldierConfig& config = *soldiers.soldiersById.At(progression->soldierId);
    // One matching soft rule is enough for gotBuff. The initializers must stay in the order in
    // which PortraitData declares its fields, as C++ requires for designated initializers.
    PortraitData portrait{
        .progression = progression,
        .levelText = "LABEL_LEVEL"_key.Get() + " " + std::to_string(progression->soldierLevel),
        .portrait = LoadIcon(config.portrait),
        .gotBuff = softGatingFitCount > 0,
        .couldFitHardGating = couldFitHardGating,
        .couldFit = std::move(couldFit),
    };
    // Role, faction, trait and faction bonus are optional: a lookup that finds nothing leaves that
    // icon unset, and the portrait is still returned.
    if (const SoldierLayerConfig* subRole = soldiers.layersById.Find(config.subRoleId)) {
        portrait.soldierRoleIcon = LoadIcon(subRole->icon);
    }
    if (const SoldierLayerConfig* faction = soldiers.layersById.Find(config.factionId)) {
        portrait.soldierFactionIcon = LoadIcon(faction->icon);
    }
    if (const Ref<TeamBonusConfig> trait =
            SoldierConfigHelper::GetTeamBonusConfig(config, soldiers, TeamBonusType::TRAIT)) {
        portrait.soldierTraitIcon = LoadIcon(trait->iconPath);
    }
    // Separate from the faction icon above: that one comes from the faction's layer, this one from
    // the team bonus the faction grants.
    if (const Ref<TeamBonusConfig> faction =
            SoldierConfigHelper::GetTeamBonusConfig(config, soldiers, TeamBonusType::FACTION)) {
        portrait.soldierFactionBonusIcon = LoadIcon(faction->iconPath);
    }
    return portrait;
}

} // namespace Halberd
