/*
 * Fills a popup about one team bonus: its header, the deployed soldiers, the tier descriptions and
 * the list of soldiers who have the bonus. Initialize fetches the models and waits for the popup
 * to start showing; InitializeAfterEnabled then reads the selected bonus from the session model
 * and hands it to SetTeamBonus. The setup steps share _soldiersWithBonus, which has to be built
 * first, and _stringBuilder, a scratch text that its users reset before writing. Pressing a
 * portrait in either group shows an info tooltip, which goes away on release or when the popup is
 * destroyed.
 */
#include "game/ui/deployment/bonuses/TeamBonusPopup.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/SoldierSelectionData.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/deployment/ClickablePortraitWidget.h"
#include "game/ui/deployment/bonuses/TeamBonusWidgets.h"
#include "game/ui/info-tooltips/InfoToolTipService.h"

#include <algorithm>
#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr char TITLE_BACKGROUND[] = "UI/Store/StoreBackgrounds/StoreTile_TitleBackground";
// The part of the localized list title that SetupSoldiersWithBonusTitle replaces with the name of
// the faction or trait.
constexpr char FACTION_OR_TRAIT_PLACEHOLDER[] = "{:FactionOrTrait}";
// A soldier's portrait asset holds several sprites picked by index. The deployed team uses the
// large one, and the list of soldiers with the bonus uses the small one.
constexpr int LARGE_PORTRAIT_SUBASSET = 0;
constexpr int SMALL_PORTRAIT_SUBASSET = 1;

} // namespace

// The setup steps use the Required fields without a test. The lists of portraits and tier
// descriptions may have any length, since the loops over them go by their count.
void TeamBonusPopup::Describe(TypeBuilder<TeamBonusPopup>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("icon", &Self::_icon).Required();
    type.Field("teamPortraitsTitle", &Self::_teamPortraitsTitle).Required();
    type.Field("teamPortraitsTitleBackground", &Self::_teamPortraitsTitleBackground).Required();
    type.Field("teamPortraitsBackground", &Self::_teamPortraitsBackground);
    type.Field("genericBackground", &Self::_genericBackground);
    type.Field("teamPortraits", &Self::_teamPortraits);
    type.Field("tierDesciptions", &Self::_tierDesciptions);
    type.Field("allSoldiersWithBonus", &Self::_allSoldiersWithBonus).Required();
    type.Field("portraitPool", &Self::_portraitPool).Required();
}

// Fetches what the setup steps need but does not fill the popup yet, because the selected bonus is
// read when showing starts. The setup steps dereference these models without a test.
void TeamBonusPopup::Initialize()
{
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _infoToolTipService = GetTesselService<InfoToolTipService>();
    _arenaConfigModel = GetModel<ArenaConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _campaignModel = GetModel<CampaignsConfigModel>();
    _eventModel = GetTesselModel<EventModel>(this);
    _guildConfigModel = GetModel<GuildsConfigModel>();

    showStarted.Add({this, &Self::InitializeAfterEnabled});
    _teamPortraitsTitleBackground->SetSprite(AssetBundlesHelper::LoadSpriteOrFallback(TITLE_BACKGROUND));
    _stringBuilder.clear();
    // The pool has to be ready before the direct call below, which may already take tiles from it.
    _portraitPool->Init();
    // A popup that goes straight to the front has started showing before this hook.
    if (_root->IsActiveSelf()) {
        // This call also removes the subscription made above, so a later showStarted does not fill
        // the popup a second time.
        InitializeAfterEnabled(*this);
    }
}

// Drops the bindings that point at this popup. The showStarted one is still there if the popup is
// destroyed before it was shown.
void TeamBonusPopup::OnDestroy()
{
    showStarted.RemoveAll(this);
    for (const Handle<TeamBonusSoldierPortraitWidget>& portrait : _teamPortraits) {
        if (portrait) {
            portrait->onPortraitPressed.UnbindAll(this);
        }
    }
    // A popup can close while a portrait is held down, so the tooltip is hidden here without
    // waiting for the release.
    if (_infoToolTipService) {
        _infoToolTipService->HideInfoToolTip();
    }
}

/// Runs once: nothing refreshes the popup while it is open.
void TeamBonusPopup::InitializeAfterEnabled(IPopup&)
{
    showStarted.RemoveAll(this);
    // An id that is not in the table gives null, and the popup then keeps the contents it came
    // with.
    const Ref<TeamBonusConfig> config =
        _soldiersConfigModel->teamBonusesById.GetOr(_playerSessionModel->selectedTeamBonus, nullptr);
    if (config) {
        SetTeamBonus(*config, _playerSessionModel->teamBonusActivatedIndex);
    }
}

// The list of soldiers comes first because two later steps read it: SetupHeader takes the
// faction's name from its first entry, and SetupPortraits draws a tile for its soldiers. The
// activated index affects the title colour and the tier descriptions, not the list.
void TeamBonusPopup::SetTeamBonus(const TeamBonusConfig& config, int activatedIndex)
{
    InitSoldiersWithBonusList(config);
    SetupHeader(config);
    SetupTeamPortraits(config, activatedIndex);
    SetupDescriptions(config, activatedIndex);
    SetupSoldiersWithBonusTitle(config);
    SetupPortraits(_soldiersWithBonus, [this](uint32_t soldierId) { return IsUnlocked(soldierId); });
}

/// Locked soldiers are listed too, after the unlocked ones.
void TeamBonusPopup::InitSoldiersWithBonusList(const TeamBonusConfig& config)
{
    _soldiersWithBonus.clear();
    for (const Ref<SoldierProgression>& progression : _playerSessionModel->allSoldiers) {
        if (progression && HasBonus(progression->soldierId, config)) {
            _soldiersWithBonus.push_back(progression->soldierId);
        }
    }
    // The stable sort keeps the order of allSoldiers within each group. If 4 and 2 are locked and
    // 7 and 9 unlocked, the order 4, 7, 2, 9 becomes 7, 9, 4, 2.
    std::stable_sort(_soldiersWithBonus.begin(), _soldiersWithBonus.end(),
                     [this](uint32_t left, uint32_t right) { return IsUnlocked(left) && !IsUnlocked(right); });
}

void TeamBonusPopup::SetupHeader(const TeamBonusConfig& config)
{
    _stringBuilder.clear();
    if (config.bonusType == TeamBonusType::FACTION) {
        // Any soldier in the list would do for the name, since they were picked by the same
        // faction id. With an empty list there is nobody to ask, and the subtitle is the general
        // faction label alone.
        if (!_soldiersWithBonus.empty()) {
            const SoldierLayerConfig& faction = _soldiersConfigModel->GetSoldierFaction(_soldiersWithBonus.front());
            _stringBuilder += Localization::Get(faction.name);
            _stringBuilder += " ";
        }
        _stringBuilder += "SOLDIER_FORMATION_BONUS_FACTION"_key.Get();
    } else {
        _stringBuilder += "SOLDIER_FORMATION_BONUS_TRAIT"_key.Get();
    }
    _title->SetHeader(config.LocalizedBonusName(), _stringBuilder);
    _icon->SetTeamBonusIcon(AssetBundlesHelper::LoadSpriteOrFallback(config.iconPath), config.bonusType);
}

// Shows the soldiers of the loadout that belongs to the current battle context. Without a context
// or a loadout the deployed list stays empty, so the portraits are cleared and the count reads 0.
void TeamBonusPopup::SetupTeamPortraits(const TeamBonusConfig& config, int activatedIndex)
{
    std::vector<uint32_t> deployed;
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (context) {
        const uint32_t referenceId =
            MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), *_campaignModel);
        const Ref<PlayerLoadout> loadout = _playerProgressionModel->GetPlayerLoadout(context->mode, referenceId, 0);
        if (loadout) {
            deployed = loadout->selectedSoldierByGridIndex.Values();
        }
    }

    // Limits the loop to what both lists can supply. With 3 soldiers deployed and 5 portraits,
    // slots 0 to 2 are filled and slots 3 and 4 are cleared below.
    const int shown = std::min(Count(deployed), Count(_teamPortraits));
    int withBonus = 0;
    for (int slot = 0; slot < shown; ++slot) {
        TeamBonusSoldierPortraitWidget& portrait = *_teamPortraits[slot];
        const uint32_t soldierId = deployed[slot];
        // A soldier without a config counts as not having the bonus, and GetPortrait gives it the
        // fallback sprite, so an unknown id still fills its slot.
        const bool hasBonus = HasBonus(soldierId, config);
        portrait.SetPortrait(soldierId, GetPortrait(soldierId), hasBonus);
        // Unbinding first keeps a repeated setup from leaving an older binding of this popup on
        // the portrait.
        portrait.onPortraitPressed.UnbindAll(this);
        portrait.onPortraitPressed.Bind({this, &Self::OnTeamPortraitPressed});
        withBonus += hasBonus ? 1 : 0;
    }
    for (int slot = shown; slot < Count(_teamPortraits); ++slot) {
        _teamPortraits[slot]->ClearPortrait();
        _teamPortraits[slot]->onPortraitPressed.UnbindAll(this);
    }
    SetTeamPortraitsTitle(withBonus, GetTeamBonusColorIndex(config, activatedIndex));
}

/// Every tier up to the one reached is highlighted.
void TeamBonusPopup::SetupDescriptions(const TeamBonusConfig& config, int activatedIndex)
{
    for (int tier = 0; tier < Count(_tierDesciptions); ++tier) {
        // Tiers count from 1 while the list counts from 0. An activated index of 2 highlights
        // tiers 1 and 2 and leaves tier 3 off; an index of 0 highlights none.
        const int thresholdIndex = tier + 1;
        const TeamBonusTierStateEnum state = thresholdIndex <= activatedIndex ? TeamBonusTierStateEnum::Highligted
                                                                              : TeamBonusTierStateEnum::Disactivated;
        _tierDesciptions[tier]->SetTierDescription(thresholdIndex, config, *_soldiersConfigModel, state);
    }
}

void TeamBonusPopup::SetupSoldiersWithBonusTitle(const TeamBonusConfig& config)
{
    // The name is put in upper case before it goes into the title, so the rest of the localized
    // text keeps its own case.
    _stringBuilder = Strings::Replace("FORMATION_BONUS_INFO_ALL_SOLDIERS"_key.Get(), FACTION_OR_TRAIT_PLACEHOLDER,
                                      Unicode::ToUpper(GetLocKey(config)));
    _allSoldiersWithBonus->SetText(_stringBuilder);
}

// Draws a pooled tile for each id that has a progression. The predicate picks the soldiers who
// keep the plain tile; the others get the look for soldiers who are not highlighted. The ids must
// be present in soldiersById, which the list built by InitSoldiersWithBonusList ensures, since
// HasBonus rejects ids without a config.
void TeamBonusPopup::SetupPortraits(const std::vector<uint32_t>& soldierIds,
                                    const std::function<bool(uint32_t)>& isHighlighted)
{
    const SoldiersConfigModel& soldiers = *_soldiersConfigModel;
    int used = 0;
    for (int index = 0; index < Count(soldierIds); ++index) {
        const uint32_t soldierId = soldierIds[index];
        const Ref<SoldierProgression> progression =
            _playerProgressionModel->soldierIdToSoldierProgression.GetOr(soldierId, nullptr);
        // The list comes from the session model and the progression from another model, so an id
        // can be missing here. It is logged and skipped, and the remaining soldiers are still
        // drawn.
        if (!progression) {
            LiveLogger::LogWarning(fmt::format("Enable to find the progression of soldier id {0}", soldierId));
            continue;
        }
        const SoldierConfig& config = *soldiers.soldiersById.At(soldierId);
        const Ref<TeamBonusConfig> traitBonus =
            SoldierConfigHelper::GetTeamBonusConfig(config, soldiers, TeamBonusType::TRAIT);
        const Ref<TeamBonusConfig> factionBonus =
            SoldierConfigHelper::GetTeamBonusConfig(config, soldiers, TeamBonusType::FACTION);

        ClickablePortraitWidget& tile = _portraitPool->GetTile(
            index, {.onClicked = {this, &Self::OnAllSoldiersPortraitClicked},
                    .onPressed = ClickablePortraitWidget::PressHandler{this, &Self::OnAllSoldiersPortraitPressed}});
        used = index + 1;
        // Buffs play no part in this popup, so the tile is told there is none and gets a fully
        // transparent buff colour.
        const PortraitData portrait{
            .progression = progression,
            .levelText = "LABEL_LEVEL"_key.Get() + " " + std::to_string(progression->soldierLevel),
            .portrait = Assets().LoadSubassetByIndex<Sprite>(config.portrait, SMALL_PORTRAIT_SUBASSET,
                                                             AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
            .soldierRoleIcon = AssetBundlesHelper::LoadSpriteOrFallback(soldiers.GetSoldierSubRole(soldierId).icon),
            .soldierFactionIcon = AssetBundlesHelper::LoadSpriteOrFallback(soldiers.GetSoldierFaction(soldierId).icon),
            .soldierTraitIcon = AssetBundlesHelper::LoadSpriteOrFallback(traitBonus ? traitBonus->iconPath : ""),
            .soldierFactionBonusIcon =
                AssetBundlesHelper::LoadSpriteOrFallback(factionBonus ? factionBonus->iconPath : ""),
            .gotBuff = false,
            .buffColor = Color(0, 0, 0, 0),
        };
        tile.SetPickSoldierTile(portrait, portrait.buffColor);
        if (isHighlighted(soldierId)) {
            continue;
        }
        // A locked soldier has the starting rank of its tier shown. The gating result is fixed to
        // FIT and canUnlock to false, so the tile reports no failed requirement and offers no
        // unlocking from here.
        if (const TierConfig* tier = soldiers.tiersById.Find(config.tierId)) {
            tile.SetCouldFit({.upgradeText = "",
                              .rank = tier->startRank,
                              .isUnlocked = progression->unlocked,
                              .canUnlock = false,
                              .fitGatingResult = GatingHelper::GatingResultType::FIT});
        }
    }
    // Passes one more than the index of the last tile filled, or 0 when no tile was.
    _portraitPool->EndOfRefresh(used);
}

// Two cases end in the same fallback path: a soldier without a config takes it directly, and for a
// known soldier it is handed to the loader along with the portrait.
Ref<Sprite> TeamBonusPopup::GetPortrait(uint32_t soldierId) const
{
    const Ref<SoldierConfig> config = _soldiersConfigModel->soldiersById.GetOr(soldierId, nullptr);
    if (!config) {
        return AssetBundlesHelper::LoadSpriteOrFallback(PORTRAIT_FALLBACK);
    }
    return Assets().LoadSubassetByIndex<Sprite>(config->portrait, LARGE_PORTRAIT_SUBASSET, PORTRAIT_FALLBACK);
}

// Looks the soldier up first and answers false for an unknown id, so callers can pass ids straight
// from a loadout or a progression.
bool TeamBonusPopup::HasBonus(uint32_t soldierId, const TeamBonusConfig& config) const
{
    const Ref<SoldierConfig> soldier = _soldiersConfigModel->soldiersById.GetOr(soldierId, nullptr);
    return soldier && HasBonus(*soldier, config);
}

bool TeamBonusPopup::HasBonus(const SoldierConfig& soldier, const TeamBonusConfig& config)
{
    // A bonus belongs to one layer. Faction bonuses are matched by the soldier's factionId and the
    // other type by expertiseId, so a trait bonus depends on the expertise and ignores the
    // faction.
    const uint32_t layerId = config.bonusType == TeamBonusType::FACTION ? soldier.factionId : soldier.expertiseId;
    return layerId == config.layerIdCrc;
}

/// A colour index outside the three tiers keeps the title's colour.
void TeamBonusPopup::SetTeamPortraitsTitle(int numberOfSoldiers, int activatedIndex)
{
    if (activatedIndex >= 1 && activatedIndex <= 3) {
        _teamPortraitsTitle->SetColor(GetThresholdColor(activatedIndex));
    }
    // The count covers the portraits filled by SetupTeamPortraits, so 3 shown soldiers of whom 2
    // have the bonus give "2".
    _teamPortraitsTitle->SetText(std::to_string(numberOfSoldiers));
}

// Expects a tier from 1 to 3, which SetTeamPortraitsTitle checks before it calls.
Color TeamBonusPopup::GetThresholdColor(int activatedIndex)
{
    return CustomColorHelper::GetTeamBonusTierColor(activatedIndex);
}

// Returns the localized name and not the key. A layer that is not in the table gives an empty
// text, which leaves the title without a name.
std::string TeamBonusPopup::GetLocKey(const TeamBonusConfig& config) const
{
    const SoldierLayerConfig* layer = _soldiersConfigModel->layersById.Find(config.layerIdCrc);
    return layer ? Localization::Get(layer->name) : std::string();
}

// The same list of ids decides both the sort order and the highlighting, so the soldiers sorted to
// the front are the ones with plain tiles.
bool TeamBonusPopup::IsUnlocked(uint32_t soldierId) const
{
    return Contains(_playerSessionModel->unlockedSoldiersIdsSortByPower, soldierId);
}

// The tooltip needs a transform to attach to, so an event without a widget is ignored, whether it
// is a press or a release.
void TeamBonusPopup::OnTeamPortraitPressed(bool pressed, uint32_t soldierId, TeamBonusSoldierPortraitWidget* widget)
{
    if (widget) {
        OnPortraitPressed(pressed, soldierId, widget->Owner().RequireComponent<RectTransform>());
    }
}

// Joins the path of the team portraits in OnPortraitPressed, with the pressed tile as the anchor.
void TeamBonusPopup::OnAllSoldiersPortraitPressed(bool pressed, uint32_t soldierId, ClickablePortraitWidget& widget)
{
    OnPortraitPressed(pressed, soldierId, widget.Owner().RequireComponent<RectTransform>());
}

// The tooltip lasts as long as the press: pressed true requests it beside the anchor, and the
// release hides it.
void TeamBonusPopup::OnPortraitPressed(bool pressed, uint32_t soldierId, RectTransform& anchor)
{
    if (pressed) {
        _infoToolTipService->RequestDisplayTeamBonusToolTip(anchor, soldierId, CanvasRenderMode::SCREEN_SPACE_OVERLAY);
    } else {
        _infoToolTipService->HideInfoToolTip();
    }
}

} // namespace Halberd
