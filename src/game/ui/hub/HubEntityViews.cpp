/*
 * Fills the hub's campaign and guild entries, and takes clicks on the campaign, guild, store and
 * gacha entries to their screens. The campaign and guild views draw themselves in
 * InitializationComplete, then redraw when a bound model event fires. The guild view also recounts
 * on each loop of its timer and asks for fresh hub information when a war phase runs out; the
 * answer comes back through hubInfoUpdated. The base class's set-up must run before the models it
 * supplies are used.
 */
#include "game/ui/hub/HubEntityViews.h"

#include "base/object/Global.h"
#include "base/text/Unicode.h"
#include "engine/input/Input.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpState.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/events/HubEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/tracking/TrackingHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/presentation/loading-times/KPITrackingService.h"

namespace Halberd {
namespace {

constexpr char CAMPAIGN_TITLE_KEY_PREFIX[] = "CAMPAIGN_TITLE_";

/// The campaign, store, gacha and announced signs have no unlockable type; none of them carries a level gauge that
/// would ask for one, so a question is a caller's mistake.
[[noreturn]] void ThrowNoUnlockable()
{
    throw InvalidOperationError("not implemented");
}

} // namespace

void HubCampaignCompletionWidget::Describe(TypeBuilder<HubCampaignCompletionWidget>& type)
{
    type.Field("campaignName", &Self::_campaignName).Required();
    type.Field("campaignCompletion", &Self::_campaignCompletion).Required();
    // The background may be left out, which is why Init tests it; the two texts are required and
    // used untested.
    type.Field("background", &Self::_background);
}

void HubCampaignCompletionWidget::Init(const std::string& title, bool isPair)
{
    _campaignName->SetText(Unicode::ToUpper(title));
    if (_background) {
        const Color tint = isPair ? CustomColorHelper::SUN_YELLOW : CustomColorHelper::ALERT_RED;
        _background->SetColor(tint.WithAlpha(_background->GetColor().a));
    }
}

void HubCampaignCompletionWidget::UpdateCompletion(int percent)
{
    _campaignCompletion->SetText(std::to_string(percent) + "%");
}

UnlockableType AlwaysOpenHUBEntityView::unlockableType() const
{
    ThrowNoUnlockable();
}

UnlockableType ComingSoonHUBEntityView::unlockableType() const
{
    ThrowNoUnlockable();
}

void CampaignHUBEntityView::Describe(TypeBuilder<CampaignHUBEntityView>& type)
{
    type.Field("campaignCompletionParent", &Self::_campaignCompletionParent).Required();
    type.Field("campaignCompletionTemplate", &Self::_campaignCompletionTemplate).Required();
}

int CampaignHUBEntityView::CompletionPercent(int completed, int total)
{
    if (total <= 0) {
        return 0;
    }
    // Multiplying before dividing keeps the share from being cut to 0, and 64 bits keep counts
    // above about 21 million from overflowing. 7 of 9 gives 700 / 9 = 77. A count above the total
    // is not capped.
    return static_cast<int>(static_cast<int64_t>(completed) * 100 / total);
}

void CampaignHUBEntityView::InitializationComplete()
{
    Super::InitializationComplete();
    _campaignModel = GetModel<CampaignsConfigModel>();
    for (const uint32_t campaignId : _campaignModel->campaignsDisplayedInHUB) {
        SceneObject& line = Instantiate(*_campaignCompletionTemplate, &_campaignCompletionParent->Owner());
        _campaignIdToCompletionWidget.Add(campaignId, line.GetComponent<HubCampaignCompletionWidget>());
    }
    InitCompletionLines();
    _localizationModel->localizationUpdated.Bind({this, &Self::OnLocalizationUpdated});
    _playerProgressionModel->campaignCompletionUpdated.Bind({this, &Self::RefreshCompletion});
    // The event reports later changes only, so counts already in the model are shown by hand.
    RefreshCompletion();
}

void CampaignHUBEntityView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_playerProgressionModel) {
        _playerProgressionModel->campaignCompletionUpdated.UnbindAll(this);
    }
}

void CampaignHUBEntityView::InitCompletionLines()
{
    // Counting starts again on each call, so a change of language gives each line the tint it had:
    // the first yellow, the second red, the third yellow.
    int index = 0;
    for (const auto& [campaignId, widget] : _campaignIdToCompletionWidget) {
        const Ref<CampaignConfig> campaign = _campaignModel->campaignsById.GetOr(campaignId, nullptr);
        // A campaign missing from the configuration still gets a title key: id 12 then asks for
        // CAMPAIGN_TITLE_12.
        const std::string textId = campaign ? campaign->id : std::to_string(campaignId);
        widget->Init(Localization::Get(CAMPAIGN_TITLE_KEY_PREFIX + textId, true), index % 2 == 0);
        ++index;
    }
}

void CampaignHUBEntityView::RefreshCompletion()
{
    const PlayerProgressionModel& player = *_playerProgressionModel;
    for (const auto& [campaignId, widget] : _campaignIdToCompletionWidget) {
        const int* completed = player.hubCampaignCompletedCpt.Find(campaignId);
        const int* total = player.hubCampaignTotalCpt.Find(campaignId);
        // A campaign with only one of its two counts is skipped, and its line keeps the text it
        // had rather than showing a false 0%.
        if (completed && total) {
            widget->UpdateCompletion(CompletionPercent(*completed, *total));
        }
    }
}

void CampaignHUBEntityView::OnLocalizationUpdated(const CultureInfoEx&)
{
    InitCompletionLines();
}

void CampaignHUBEntityView::OnNormalButtonClick(int index)
{
    Super::OnNormalButtonClick(index);
    StateMachine().ChangeState<PVECampaignChoiceState>();
}

void GuildHUBEntityView::Describe(TypeBuilder<GuildHUBEntityView>& type)
{
    type.Field("guildTitle", &Self::guildTitle).Required();
    type.Field("noGuildTitle", &Self::noGuildTitle).Required();
    type.Field("guildWarState", &Self::guildWarState).Required();
    type.Field("guildIcon", &Self::guildIcon).Required();
}

void GuildHUBEntityView::InitializationComplete()
{
    // IsUnlocked reads guildModel without a test, so it is set before the base's set-up, which may
    // already ask.
    guildModel = GetModel<GuildModel>();
    Super::InitializationComplete();
    _playerProgressionModel->hubInfoUpdated.Bind({this, &Self::RefreshGuildInfo});
    guildModel->onGuildLeave.Bind({this, &Self::RefreshGuildInfo});
    RefreshGuildInfo();
}

void GuildHUBEntityView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_playerProgressionModel) {
        _playerProgressionModel->hubInfoUpdated.UnbindAll(this);
    }
    if (guildModel) {
        guildModel->onGuildLeave.UnbindAll(this);
    }
}

bool GuildHUBEntityView::IsUnlocked() const
{
    // Belonging to a guild opens the entry even if the unlock has not been reached.
    return Super::IsUnlocked() || guildModel->ownGuild != nullptr;
}

void GuildHUBEntityView::OnNormalButtonClick(int index)
{
    Super::OnNormalButtonClick(index);
    if (Global<Input>().IsHeld(Key::LEFT_CONTROL)) {
        StateMachine().ChangeState<GuildTestState>();
    } else {
        StateMachine().ChangeState<GuildHUBState>();
    }
}

void GuildHUBEntityView::OnTimerLooped(Tessel::Timer&)
{
    // The time left is worked out from the server's time on each loop, not counted down, so late
    // or skipped loops add no error.
    RefreshGuildCountdown();
}

void GuildHUBEntityView::RefreshGuildInfo()
{
    const Ref<GuildConfig> guild = guildModel->ownGuild;
    guildTitle->Owner().SetActive(guild != nullptr);
    guildIcon->Owner().SetActive(guild != nullptr);
    if (!guild) {
        // With no guild, only the base rule can make this true, so a player who has yet to unlock
        // guilds does not see the no-guild text either.
        const bool showsNoGuild = IsUnlocked();
        noGuildTitle->Owner().SetActive(showsNoGuild);
        if (showsNoGuild) {
            noGuildTitle->SetText(Localization::GetReadable("NO_GUILD", true));
        }
        _timeRemaining->Owner().Parent()->SetActive(false);
        return;
    }
    noGuildTitle->Owner().SetActive(false);
    guildTitle->SetText(guild->name);
    guildIcon->SetSprite(Assets().Load<Sprite>(PathHelper::GUILD_ICON_PATH + guild->icon));
    RefreshGuildCountdown();
}

void GuildHUBEntityView::RefreshGuildCountdown()
{
    const Ref<GuildConfig> guild = guildModel->ownGuild;
    if (guild) {
        // Fractions of a second are cut off: an end 90.7 seconds ahead gives 90, and 0.4 gives 0,
        // which counts as over below. An end that cannot be parsed leaves remainingTime as it was.
        if (const std::optional<DateTime> end = DateTime::TryParse(guild->warStateEnd)) {
            _timeRemaining->Owner().Parent()->SetActive(true);
            remainingTime = static_cast<int>((*end - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
        }
        switch (guild->warState) {
        case GuildPvpState::ENLISTMENT:
            guildWarState->SetText(Localization::GetReadable("GUILD_HUB_WAR_TITLE_ENLISTMENT", true));
            break;
        case GuildPvpState::MATCHMAKING_OK:
            guildWarState->SetText(Localization::GetReadable("GUILD_HUB_WAR_TITLE_FOUND", true));
            break;
        case GuildPvpState::WAR:
            guildWarState->SetText(Localization::GetReadable("GUILD_HUB_WAR_TITLE_START", true));
            break;
        default:
            // Outside the three phases there is nothing to count down. The largest int keeps the
            // test below from asking for information, and hiding the countdown undoes the
            // activation above, so this has to come after the parsing.
            remainingTime = std::numeric_limits<int>::max();
            _timeRemaining->Owner().Parent()->SetActive(false);
            break;
        }
        if (remainingTime < 1) {
            AskForFreshInfo();
        }
    }
    UpdateCountdown(remainingTime);
}

/// Fresh information raises `hubInfoUpdated`, which counts down again: asking once for each end keeps a phase whose
/// end is past, or unknown, from asking for ever.
void GuildHUBEntityView::AskForFreshInfo()
{
    const std::string& end = guildModel->ownGuild->warStateEnd;
    if (_askedForWarStateEnd == end) {
        return;
    }
    // The end is noted before the dispatch, so that an answer arriving within the call finds it
    // already asked. If the answer brings the same end, nothing more is sent; a new end may ask
    // again once it has passed.
    _askedForWarStateEnd = end;
    Dispatch(New<HubEvent>(HubEvent::HUB_GET_INFO));
}

void StoreHUBEntityView::OnNormalButtonClick(int)
{
    // The measurement starts before the change of state so that it covers the whole change.
    GetService<KPITrackingService>()->StartMeasuring(TrackingHelper::LOADING_TIMES_STORE);
    GetService<ApplicationStateProxyService>()->ChangeState<StoreState>();
}

void GachaHUBEntityView::OnNormalButtonClick(int)
{
    // The gacha store has its own key, which keeps its loading time apart from the store's.
    GetService<KPITrackingService>()->StartMeasuring(TrackingHelper::LOADING_TIMES_GACHA_STORE);
    GetService<ApplicationStateProxyService>()->ChangeState<GachaStoreState>();
}

} // namespace Halberd
