/*
 * Shows the PvP hub's short leaderboard, with its player slots, and a soldier's portrait.
 * DoPopulate takes one data bundle, fills the top slots from its records, marks the remaining ones
 * as not available, and ends with either the closest player to beat or the elite leaderboard
 * button. A slot remembers its player's id and passes it on when its portrait is clicked, and the
 * board turns that into a profile event. The soldier's portrait works on its own, through plain
 * setters.
 */
#include "game/ui/pvp/PvpHubLeaderboardWidgets.h"

#include "base/Error.h"
#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/PlayerNames.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/buttons/standard/HB_LoadingButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"

namespace Halberd {

using AssetBundlesHelper::LoadSpriteOrNone;

// A player's slot

void PvpHubLeaderboardUserPopulator::Describe(TypeBuilder<PvpHubLeaderboardUserPopulator>& type)
{
    type.Field("portrait", &Self::_portrait).Required();
    type.Field("rankIcon", &Self::_rankIcon).Required();
    // Not required: a slot without a button shows a player but cannot be clicked, and OnCreate
    // checks for that.
    type.Field("portraitButton", &Self::_portraitButton);
    type.Field("level", &Self::_level).Required();
    type.Field("username", &Self::_username).Required();
    type.Field("guildName", &Self::_guildName).Required();
    type.Field("points", &Self::_points).Required();
    type.Field("pointsIcon", &Self::_pointsIcon).Required();
    type.Field("naMark", &Self::_naMark).Required();
    type.Field("objectsNeedToBeHiddenWhileNaMode", &Self::_objectsNeedToBeHiddenWhileNaMode);
}

void PvpHubLeaderboardUserPopulator::OnCreate()
{
    if (_portraitButton) {
        _portraitButton->onClick.Add({this, &Self::ClickOnPortrait});
    }
}

void PvpHubLeaderboardUserPopulator::Populate(Ref<Sprite> portrait, Ref<Sprite> rankIcon, const std::string& level,
                                              const std::string& username, const std::string& guildname,
                                              const std::string& points, Ref<Sprite> pointsIcon,
                                              const std::string& playerId, bool na)
{
    _portrait->SetSprite(std::move(portrait));
    _rankIcon->SetSprite(std::move(rankIcon));
    // An empty text leaves what the label already holds. PopulateNA relies on this and hides
    // objects through the list below instead of blanking the labels.
    if (!level.empty()) {
        _level->SetText(level);
    }
    if (!username.empty()) {
        _username->SetHeader(username);
    }
    if (!guildname.empty()) {
        _guildName->SetHeader(guildname);
    }
    if (!points.empty()) {
        _points->SetText(points);
    }
    // The mark and the listed objects are always opposites, so a slot reused for a real player
    // gets its objects back.
    _naMark->SetActive(na);
    for (const Handle<SceneObject>& object : _objectsNeedToBeHiddenWhileNaMode) {
        object->SetActive(!na);
    }
    _pointsIcon->SetSprite(std::move(pointsIcon));
    // Kept for ClickOnPortrait; a slot that is not available holds an empty id.
    _playerId = playerId;
}

void PvpHubLeaderboardUserPopulator::Populate(Ref<Sprite> portrait, Ref<Sprite> rankIcon, int level,
                                              const std::string& username, const std::string& guildname, int points,
                                              Ref<Sprite> pointIcon, const std::string& playerId)
{
    // Numbers never turn into empty text, so a level or score of 0 is written as "0" and replaces
    // the old value, while an empty name still keeps the old one.
    Populate(std::move(portrait), std::move(rankIcon), std::to_string(level), username, guildname,
             StringFormatHelper::ToThousandSeparatorFormat(points), std::move(pointIcon), playerId, false);
}

void PvpHubLeaderboardUserPopulator::PopulateNA(Ref<Sprite> rankIcon, Ref<Sprite> pointIcon)
{
    // The rank and points icons stay visible in an empty slot, while the portrait's sprite is
    // cleared.
    Populate(nullptr, std::move(rankIcon), "", "", "", "", std::move(pointIcon), "", true);
}

void PvpHubLeaderboardUserPopulator::ClickOnPortrait(int)
{
    // The action bound for an earlier player may still be there. Without this check an empty id
    // would reach OnClickPortrait, which throws on it.
    if (!_naMark->IsActiveSelf()) {
        portraitClickAction.Execute(_playerId);
    }
}

void PvpHubLeaderboardUserPopulator::OnDestroy()
{
    // Drops the slot's hold on its sprites; an image may already be gone when the slot is
    // destroyed.
    for (const Handle<Image>& image : {_portrait, _rankIcon, _pointsIcon}) {
        if (image) {
            image->SetSprite(nullptr);
        }
    }
}

// The board

void PvpHubLeaderboardPopulator::Describe(TypeBuilder<PvpHubLeaderboardPopulator>& type)
{
    type.Field("topPlayers", &Self::_topPlayers);
    type.Field("closestPlayer", &Self::_closestPlayer).Required();
    type.Field("closestPlayerRoot", &Self::_closestPlayerRoot).Required();
    type.Field("eliteLeaderboardRoot", &Self::_eliteLeaderboardRoot).Required();
    type.Field("eliteLeaderboardButton", &Self::_eliteLeaderboardButton).Required();
    type.Field("loadingMarker", &Self::_loadingMarker).Required();
    type.Field("playersListObject", &Self::_playersListObject).Required();
}

Ref<Sprite> PvpHubLeaderboardPopulator::GetTopRankIcon(const PvpHubTopPlayersData& data)
{
    // The icon of the last rank in the list, or none when there are no ranks.
    return data.ranks.empty() ? nullptr : LoadSpriteOrNone(data.ranks.back()->GetIconPath(GameMode::PVP, false));
}

std::string PvpHubLeaderboardPopulator::GetPlayerFullUsername(const SoloPvpLeaderboardRecord& player)
{
    return PlayerNames::Shown(player.username, player.hashtag, PlayerNames::Spelling::JOINED);
}

void PvpHubLeaderboardPopulator::OnStart()
{
    _eliteLeaderboardButton->InitButton();
}

void PvpHubLeaderboardPopulator::DoPopulate(const PvpHubTopPlayersData& data)
{
    _loadingMarker->SetActive(data.isTopElitePlayersLoading);
    _playersListObject->SetActive(!data.isTopElitePlayersLoading);
    if (!data.data) {
        // While loading, the slots are hidden along with the list, so they are marked not
        // available only once loading is over and there is still no data.
        if (!data.isTopElitePlayersLoading) {
            SetNotAvailable(data, 0);
        }
        EnableEliteLeaderboardButton(data);
        return;
    }

    const auto& topPlayers = data.data->TopPlayers();
    // The count stops at the shortest of three limits: TOP_PLAYERS_COUNT, the records and the
    // slots in the scene. It is declared outside the loop because the rest of the slots start from
    // it: with one record, slot 0 is filled and SetNotAvailable starts at 1.
    int filled = 0;
    for (; filled < TOP_PLAYERS_COUNT && filled < std::ssize(topPlayers) && filled < std::ssize(_topPlayers);
         ++filled) {
        PopulateSinglePlayerData(data, *_topPlayers[filled], *topPlayers[filled]);
    }
    SetNotAvailable(data, filled);

    const auto& toBeat = data.data->toBeat;
    // The closest player is shown only for exactly one record that is not null. With none or
    // several, the elite button takes that place; the two roots are never both active after this
    // method.
    if (toBeat.size() == 1 && toBeat.front()) {
        PopulateSinglePlayerData(data, *_closestPlayer, *toBeat.front());
        _eliteLeaderboardRoot->SetActive(false);
        _closestPlayerRoot->SetActive(true);
        return;
    }
    EnableEliteLeaderboardButton(data);
}

void PvpHubLeaderboardPopulator::SetNotAvailable(const PvpHubTopPlayersData& data, int fromIndex)
{
    for (int index = fromIndex; index < TOP_PLAYERS_COUNT && index < std::ssize(_topPlayers); ++index) {
        _topPlayers[index]->PopulateNA(GetTopRankIcon(data), LoadSpriteOrNone(PathHelper::POINTS_ICON_PATH));
    }
}

void PvpHubLeaderboardPopulator::PopulateSinglePlayerData(const PvpHubTopPlayersData& data,
                                                          PvpHubLeaderboardUserPopulator& userPopulator,
                                                          const SoloPvpLeaderboardRecord& player)
{
    // The record carries the portrait as text; one that is not a number becomes id 0 instead of
    // failing.
    const uint32_t portraitId = Numbers::TryParse<uint32_t>(player.portrait).value_or(0);
    const int points = player.Points();
    const Ref<Sprite> rankIcon =
        LoadSpriteOrNone(PvpHelper::GetRankIconPathFromRankingPoints(points, data.ranks, GameMode::PVP, false));
    // A slot ignores an empty guild name, so without this text a reused slot would show the guild
    // of its previous player.
    const std::string guild = player.guildName.empty() ? "NO_GUILD"_key.Get() : player.guildName;
    userPopulator.Populate(PortraitHelper::LoadPortrait(portraitId), rankIcon, player.level,
                           GetPlayerFullUsername(player), guild, points, LoadSpriteOrNone(PathHelper::POINTS_ICON_PATH),
                           player.id);
    // Bound only for slots with a real player, whose id the slot hands back on a click.
    userPopulator.portraitClickAction.Bind({this, &Self::OnClickPortrait});
}

void PvpHubLeaderboardPopulator::EnableEliteLeaderboardButton(const PvpHubTopPlayersData& data)
{
    _closestPlayerRoot->SetActive(false);
    _eliteLeaderboardRoot->SetActive(true);
    // The states of an earlier call are dropped, as their callback may belong to a board whose
    // validity has changed since.
    _eliteLeaderboardButton->ClearStates();
    // The floating text is the default action and is replaced when the board is valid. The text is
    // copied to a member because it is needed at the click, after data may be gone.
    ButtonCallback action = {this, &Self::ShowInvalidLeaderboardFloatingText};
    if (data.isLeaderboardValid) {
        action = data.eliteLeaderboardClicked;
    } else {
        _floatingText = data.invalidLeaderboardFloadingText;
    }
    // Both states get the same action, so the button also answers while it is locked, for instance
    // with the text that tells why.
    for (const ButtonStateEnum state : {ButtonStateEnum::NORMAL, ButtonStateEnum::LOCK}) {
        _eliteLeaderboardButton->SetState(state, {.callback = action});
    }
    // The state comes last, once both states have been set up again after ClearStates.
    _eliteLeaderboardButton->ChangeState(static_cast<ButtonStateEnum>(data.buttonState));
}

void PvpHubLeaderboardPopulator::ShowInvalidLeaderboardFloatingText(int)
{
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = &_eliteLeaderboardButton->Owner(), .text = _floatingText, .duration = 1});
}

void PvpHubLeaderboardPopulator::OnClickPortrait(const std::string& playerId)
{
    // A profile cannot be asked for without an id, so an empty one is an error of the caller and
    // stops before the event is sent.
    if (playerId.empty()) {
        throw ArgumentError("argument is null or empty (playerId)");
    }
    DispatchTessel(this, New<ShowProfileEvent>(ShowProfileEvent::SHOW_PROFILE, playerId));
}

// A soldier's portrait

void PvPSoldierPortraitWidget::Describe(TypeBuilder<PvPSoldierPortraitWidget>& type)
{
    type.Field("portrait", &Self::portrait).Required();
    type.Field("role", &Self::role).Required();
    type.Field("power", &Self::power).Required();
    type.Field("rankWidget", &Self::rankWidget).Required();
    type.Field("firstName", &Self::firstName).Required();
    type.Field("secondName", &Self::secondName).Required();
}

void PvPSoldierPortraitWidget::SetPvPSoldierPortrait(Ref<Sprite> portraitSprite, Ref<Sprite> roleIcon, int powerValue,
                                                     int rank)
{
    // Each part also has a setter of its own, so one can change without the others. The names are
    // not among them and need a separate SetName.
    SetSoldierPortrait(std::move(portraitSprite));
    SetRoleIcon(std::move(roleIcon));
    SetPower(powerValue);
    SetRank(rank);
}

void PvPSoldierPortraitWidget::SetSoldierPortrait(Ref<Sprite> portraitSprite)
{
    portrait->SetSprite(std::move(portraitSprite));
}

void PvPSoldierPortraitWidget::SetRoleIcon(Ref<Sprite> roleIcon)
{
    role->SetSprite(std::move(roleIcon));
}

void PvPSoldierPortraitWidget::SetPower(int powerValue)
{
    power->SetText(StringFormatHelper::ToThousandSeparatorFormat(powerValue));
}

void PvPSoldierPortraitWidget::SetRank(int rank)
{
    rankWidget->SetRank(true, rank);
}

void PvPSoldierPortraitWidget::SetName(const std::string& first, const std::string& second)
{
    firstName->SetText(first);
    secondName->SetText(second);
}

void PvPSoldierPortraitWidget::ForceDisableGraphics()
{
    // The children are collected on the first call only, and the optional tells "not collected
    // yet" from "collected, but none found". Objects added under this widget later are not in the
    // list.
    if (!chachedObjectsToForcedDisable) {
        chachedObjectsToForcedDisable.emplace();
        // Inactive children are included, so that one switched on after the first call is still
        // switched off by the next.
        for (RectTransform* rect : Owner().GetComponentsInChildren<RectTransform>(Inactive::INCLUDE)) {
            chachedObjectsToForcedDisable->push_back(rect);
        }
    }
    for (const Handle<RectTransform>& rect : *chachedObjectsToForcedDisable) {
        // The list outlives the call, so an object in it may have been destroyed since.
        if (rect) {
            rect->Owner().SetActive(false);
        }
    }
}

void PvPSoldierPortraitWidget::OnDestroy()
{
    // Drops the hold on both sprites, skipping an image that is already gone.
    for (const Handle<Image>& image : {role, portrait}) {
        if (image) {
            image->SetSprite(nullptr);
        }
    }
}

} // namespace Halberd
