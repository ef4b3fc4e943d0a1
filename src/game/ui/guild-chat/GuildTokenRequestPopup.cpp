/*
 * Shows how the player's own token request is going and counts down to its end. The request is
 * read from the player's entry among the members of their guild, while the soldier's look and rank
 * progress come from the config and progression models. Initialize fetches the models, prepares
 * the soldier tile and calls RefreshAll, which fills everything and subscribes to the clock. From
 * then on each tick rewrites only the timer; the amounts change only when RefreshAll is called
 * again.
 */
#include "game/ui/guild-chat/GuildTokenRequestPopup.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/ui/collection/SoldierCollectionTileWidget.h"
#include "game/ui/guild-chat/RequestTime.h"

namespace Halberd {
namespace {

constexpr int PORTRAIT_SUBASSET_INDEX = 1;
// Has to match the placeholder in the localized description, letter for letter, or the soldier's
// name won't be filled in.
constexpr char SOLDIER_NAME_PLACEHOLDER[] = "{:SoldierName}";

} // namespace

void GuildTokenRequestPopup::Describe(TypeBuilder<GuildTokenRequestPopup>& type)
{
    type.Field("soldierWidget", &Self::_soldierWidget).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("currentTokenAmount", &Self::_currentTokenAmount).Required();
    type.Field("totalTokenAmount", &Self::_totalTokenAmount).Required();
    type.Field("timer", &Self::_timer).Required();
    type.Field("tokenGauge", &Self::_tokenGauge).Required();
    type.Field("tokenImage", &Self::_tokenImage).Required();
}

void GuildTokenRequestPopup::Initialize()
{
    Super::Initialize();
    _guildModel = GetModel<GuildModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _soldiersModel = GetModel<SoldiersConfigModel>();
    _constantModel = GetModel<ConstantsConfigModel>();
    _itemsModel = GetModel<ItemsConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _timeModel = GetModel<TimeModel>();
    // The tile is prepared once here, before RefreshAll fills it; RefreshAll can then be repeated
    // without preparing it again.
    _soldierWidget->InitTile(0, "");
    RefreshAll();
}

void GuildTokenRequestPopup::OnDestroy()
{
    Super::OnDestroy();
    if (_timeModel) {
        _timeModel->clockTicked.UnbindAll(this);
    }
}

// Looks the member up on every call, so a changed guild or request end shows at the next tick. The
// result goes below 0 once the end has passed.
int GuildTokenRequestPopup::RemainingSeconds() const
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    const Ref<GuildMemberConfig> member = guild ? guild->members.GetOr(_playerProgressionModel->id, nullptr) : nullptr;
    return member ? SecondsUntil(member->requestTimeoutAt, _dateModel->GetCurrentServerUtcDateTime()) : 0;
}

// Can be called repeatedly: the old clock binding is removed before the new one is made, otherwise
// each call would add one more handler per tick.
void GuildTokenRequestPopup::RefreshAll()
{
    _timeModel->clockTicked.UnbindAll(this);
    _timeModel->clockTicked.Bind({this, &Self::ClockTickedHandler});

    // Each lookup depends on the one before it, so a missing guild or member carries through as
    // null to the single test below.
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    const Ref<GuildMemberConfig> member = guild ? guild->members.GetOr(_playerProgressionModel->id, nullptr) : nullptr;
    const Ref<SoldierConfig> soldier =
        member ? _soldiersModel->GetSoldierConfigById(member->soldierReference) : nullptr;
    const Ref<SoldierProgression>* found =
        member ? _playerProgressionModel->soldierIdToSoldierProgression.Find(member->soldierReference) : nullptr;
    // Without a soldier or its progression the popup keeps what it showed before, but the clock
    // stays bound and the timer goes on being updated.
    if (!soldier || !found) {
        return;
    }
    const uint32_t soldierId = member->soldierReference;
    const SoldierProgression& progression = **found;
    const uint32_t* tokenId = _itemsModel->tokenIdsBySoldierId.Find(soldierId);
    const int held = tokenId ? _playerProgressionModel->GetItemQuantity(*tokenId) : 0;
    const int cost = SoldierConfigHelper::GetNextRankTokenCost(*_soldiersModel, progression, GameMode::CAMPAIGN);
    const double rankMax = _constantModel->constantsById.At(ConstantsIdHelper::SOLDIER_RANK_MAX);
    const bool isMaxRank = progression.rank >= rankMax;

    ReadableText tokenText = "MAX_RANK"_key.GetReadable(true);
    float completion = 1;
    // This gauge compares the tokens the player holds with the cost of the next rank; it isn't the
    // progress of the request, which is set further down.
    if (!isMaxRank) {
        tokenText = StringFormatHelper::GetFractionFormat(std::to_string(held), std::to_string(cost));
        completion = cost > 0 ? static_cast<float>(held) / static_cast<float>(cost) : 1;
    }
    // An unlocked soldier shows its power. A locked one shows the "new" tag once its tokens
    // suffice, and nothing before: 80 of 80 gives 1 and the tag, 79 of 80 gives 0.9875 and an
    // empty text.
    std::string powerText;
    if (progression.unlocked) {
        powerText = StringFormatHelper::ToThousandSeparatorFormat(progression.power);
    } else if (completion >= 1) {
        powerText = "TAG_NEW"_key.ToUpper();
    }
    const TierConfig& tier = _soldiersModel->tiersById.At(soldier->tierId);
    _soldierWidget->SetSoldierTile(
        0, soldierId, progression.unlocked, soldier->FirstName(true), soldier->SecondName(true), tokenText, powerText,
        progression.unlocked ? progression.rank : tier.startRank, isMaxRank, completion,
        Assets().LoadSubassetByIndex<Sprite>(soldier->portrait, PORTRAIT_SUBASSET_INDEX,
                                             AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
        AssetBundlesHelper::LoadSpriteOrFallback(_soldiersModel->GetSoldierFaction(soldierId).icon),
        AssetBundlesHelper::LoadSpriteOrFallback(_soldiersModel->GetSoldierSubRole(soldierId).icon));

    const std::string soldierName = Unicode::ToUpper(soldier->FullName());
    _description->SetText(
        LocalizationKey("GUILD_TOKEN_REQUEST_INFO_DESCRIPTION").Replace(SOLDIER_NAME_PLACEHOLDER, soldierName));
    _currentTokenAmount->SetText(std::to_string(member->requestValue));
    _totalTokenAmount->SetText(std::to_string(member->requestLimit));
    // 15 tokens received out of 40 fill 0.375 of the gauge. A limit of 0 leaves it empty instead
    // of dividing by zero.
    _tokenGauge->SetFillAmount(member->requestLimit > 0
                                   ? static_cast<float>(member->requestValue) / static_cast<float>(member->requestLimit)
                                   : 0);
    const Ref<ItemConfig>* tokenItem = tokenId ? _itemsModel->itemsById.Find(*tokenId) : nullptr;
    // Without a token item the image keeps its current sprite.
    if (tokenItem) {
        _tokenImage->SetSprite(AssetBundlesHelper::LoadSpriteOrFallback((*tokenItem)->iconPath));
    }
    _timer->SetText(StringFormatHelper::SecondToTime(RemainingSeconds()));
}

// A count of 0 or less, which covers an ended or missing request, shows the "now" label instead of
// a time. The other branch is converted to ReadableText so that both sides of the conditional have
// one type.
void GuildTokenRequestPopup::ClockTickedHandler()
{
    const int remaining = RemainingSeconds();
    _timer->SetText(remaining < 1 ? Localization::GetReadable("NOW_LABEL", true)
                                  : ReadableText(StringFormatHelper::SecondToTime(remaining)));
}

} // namespace Halberd
