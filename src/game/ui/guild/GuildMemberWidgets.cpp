#include "game/ui/guild/GuildMemberWidgets.h"

#include "base/object/Global.h"
#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "base/text/Numbers.h"
#include "engine/render/Screen.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextFitGroup.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/LocalizationEnumHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/profile/PlayerPortraitWidget.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char NOT_APPLICABLE[] = "N/A";

/// The first line is placed by the layout only after a frame, and its anchors after another.
constexpr int HEADING_DELAY_FRAMES = 2;

Ref<Sprite> LoadOrNone(const std::string& path)
{
    // An empty path gives a null sprite without asking the asset loader.
    return path.empty() ? nullptr : GameAccessor::Assets().Load<Sprite>(path);
}

} // namespace

// The points choose both the outline and the icon from the same rank list. With no ranks both stay
// null, and the portrait is still set with its level and tap setting.
void ShowGuildMemberPortrait(PlayerPortraitWidget& widget, const std::string& playerId, Ref<Sprite> portrait,
                             int pvpPoints, int level, const std::vector<Ref<PvpRank>>& ranks, bool isTappable)
{
    Ref<Sprite> outline;
    Ref<Sprite> icon;
    if (!ranks.empty()) {
        outline = LoadOrNone(PvpHelper::GetRankBorderPathFromRankingPoints(pvpPoints, ranks, GameMode::PVP));
        icon = LoadOrNone(PvpHelper::GetRankIconPathFromRankingPoints(pvpPoints, ranks, GameMode::PVP, false));
    }
    widget.SetPlayerPortrait(playerId, std::move(portrait), outline, icon, level, 0, isTappable);
}

namespace {

/// What a member and an applicant have alike.
template <typename Record>
GuildMemberPlayerInfo CommonInfo(const Record& record)
{
    // One template serves both record types because their shared fields have the same names.
    // Fields not listed keep the struct's defaults, such as an empty applicationId and the rank
    // RECRUIT, until the Of overload fills in its own.
    return {
        .playerId = record.id,
        .username = record.username,
        .hashtag = record.hashtag,
        .portrait = record.portrait,
        .level = record.level,
        .seasonalPvpPoints = record.pvpPoints,
        .power = record.power,
        .totalDonation = record.totalDonation,
        .connectedAt = record.connectedAt,
    };
}

} // namespace

// Leaves applicationId empty, so IsApplication() is false: the line shows the member's guild rank
// and its buttons report the player id.
GuildMemberPlayerInfo GuildMemberPlayerInfo::Of(const GuildMemberConfig& member)
{
    GuildMemberPlayerInfo info = CommonInfo(member);
    info.totalPvpPoints = member.totalWarPoints;
    info.rank = member.rank;
    info.seasonalDonation = member.seasonalDonation;
    return info;
}

// Filling applicationId is what marks the line as an application. The rank stays at its RECRUIT
// default, which SetupPlayerInfo therefore doesn't show.
GuildMemberPlayerInfo GuildMemberPlayerInfo::Of(const GuildApplicationConfig& application)
{
    GuildMemberPlayerInfo info = CommonInfo(application);
    info.applicationId = application.applicationId;
    info.totalPvpPoints = application.totalPvpPoints;
    info.appliedAt = application.appliedAt;
    return info;
}

// The onClicked delegate isn't among the described fields; GuildMemberListWidget::SetupButtons
// binds it to the line's signals.
void GuildMemberWidgetButtonData::Describe(TypeBuilder<GuildMemberWidgetButtonData>& type)
{
    type.Field("buttonType", &GuildMemberWidgetButtonData::buttonType);
    type.Field("shouldDisplay", &GuildMemberWidgetButtonData::shouldDisplay);
    type.Field("state", &GuildMemberWidgetButtonData::state);
    type.Field("altText", &GuildMemberWidgetButtonData::altText);
    type.Field("sprite", &GuildMemberWidgetButtonData::sprite);
}

void HeadingLocalisation::Describe(TypeBuilder<HeadingLocalisation>& type)
{
    type.Field("tab", &HeadingLocalisation::tab);
    type.Field("key", &HeadingLocalisation::key);
}

void Headings::Describe(TypeBuilder<Headings>& type)
{
    // Required because LayOutHeadings dereferences the transform of each column without testing
    // it.
    type.Field("transform", &Headings::transform).Required();
    type.Field("localisationKeys", &Headings::localisationKeys);
}

void GuildMemberWidget::Describe(TypeBuilder<GuildMemberWidget>& type)
{
    type.Field("playerName", &Self::_playerName).Required();
    type.Field("playerGuildRank", &Self::_playerGuildRank).Required();
    type.Field("playerGuildPosition", &Self::_playerGuildPosition).Required();
    type.Field("playerPortrait", &Self::_playerPortrait).Required();
    // Not marked Required, so SetGuildMember tests this icon before it uses it.
    type.Field("guildwarPointIcon", &Self::_guildwarPointIcon);
    type.Field("background", &Self::_background).Required();
    type.Field("myBackground", &Self::_myBackground);
    type.Field("othersBackground", &Self::_othersBackground);
    type.Field("headings", &Self::_headings);
}

// Has to run before SetupButtons: without a player model IsOwnLine is false, and the player's own
// line would be treated as another member's.
void GuildMemberWidget::SetupModels(Handle<PlayerProgressionModel> player, Handle<GuildModel> guild)
{
    _playerProgressionModel = std::move(player);
    _guildModel = std::move(guild);
}

// The two unnamed texts are ignored here; the lines that have places for them set them in their
// overrides. The caller's isMe only chooses the background, while hiding or locking of buttons
// rests on IsOwnLine, which compares ids.
void GuildMemberWidget::SetGuildMember(const GuildMemberPlayerInfo& info, Ref<Sprite> portrait, const std::string&,
                                       const std::string&, bool isMe, const std::vector<Ref<PvpRank>>& ranks,
                                       int position, bool enablePortraitButton)
{
    if (_guildwarPointIcon) {
        _guildwarPointIcon->SetSprite(GameAccessor::Assets().Load<Sprite>(PathHelper::POINTS_ICON_PATH));
    }
    // Stored before SetupPlayerInfo, which takes rank, points and level from this copy and not
    // from an argument.
    _guildPlayerInfo = info;
    SetupPlayerInfo(std::move(portrait), enablePortraitButton, ranks, position);
    _playerName->SetText(info.username);
    _background->SetSprite(isMe ? _myBackground : _othersBackground);
    _isMe = isMe;
}

void GuildMemberWidget::SetupPlayerInfo(Ref<Sprite> portrait, bool enablePortraitButton,
                                        const std::vector<Ref<PvpRank>>& ranks, int position)
{
    // An application's rank is only the struct's default, so it gets the fixed text instead of
    // being shown as a recruit.
    _playerGuildRank->SetText(_guildPlayerInfo.IsApplication()
                                  ? std::string(NOT_APPLICABLE)
                                  : LocalizationEnumHelper::GuildRankEnumToKey().At(_guildPlayerInfo.rank).Get());
    // Position 0 means no place, and its text is hidden; position 3 shows as "#3". The active flag
    // is set both ways because a pooled line may have shown a record of the other kind before.
    _playerGuildPosition->Owner().SetActive(position != 0);
    if (position != 0) {
        _playerGuildPosition->SetText(fmt::format("#{}", position));
    }
    ShowGuildMemberPortrait(*_playerPortrait, _guildPlayerInfo.playerId, std::move(portrait),
                            _guildPlayerInfo.seasonalPvpPoints, _guildPlayerInfo.level, ranks, enablePortraitButton);
}

// Compares ids with the player model from SetupModels, and is false as long as that model is
// missing.
bool GuildMemberWidget::IsOwnLine() const
{
    return _playerProgressionModel && _guildPlayerInfo.playerId == _playerProgressionModel->id;
}

const std::string& GuildMemberWidget::ReportedId() const
{
    // An application with its own id reports that id, not the applicant's player id; a member
    // reports the player id. The handler bound to the button must expect the kind that its tab
    // lists.
    return _guildPlayerInfo.IsApplication() ? _guildPlayerInfo.applicationId : _guildPlayerInfo.playerId;
}

void GuildMemberInfoWidget::Describe(TypeBuilder<GuildMemberInfoWidget>& type)
{
    type.Field("leftText", &Self::_leftText).Required();
    type.Field("RightText", &Self::_rightText).Required();
    type.Field("negativeButton", &Self::_negativeButton).Required();
    type.Field("positiveButton", &Self::_positiveButton).Required();
}

// NORMAL and BAD_ACTION share one callback, so a click in either state reaches the handler. LOCK
// is given none. The object name joins the line's name, the suffix and the line's instance id,
// which tells apart the buttons of different lines.
void GuildMemberInfoWidget::InitButton(HB_StandardButton& button, std::string_view suffix, ButtonCallback onClick)
{
    button.InitButton();
    button.Owner().SetName(fmt::format("{}{}{}", Owner().Name(), suffix, Owner().InstanceId()));
    button.SetState(ButtonStateEnum::NORMAL, {.callback = onClick, .title = ""});
    button.SetState(ButtonStateEnum::BAD_ACTION, {.callback = onClick, .title = ""});
    button.SetState(ButtonStateEnum::LOCK, {.title = ""});
    button.ChangeState(ButtonStateEnum::NORMAL);
}

void GuildMemberInfoWidget::InitGuildMemberWidget()
{
    // The list calls this each time it sets up a line's buttons, so the flag limits the setup to
    // the first time for each pooled line.
    if (_areButtonsInitialised) {
        return;
    }
    _areButtonsInitialised = true;
    // The id is looked up at the click, not captured here. A line that is later filled with
    // another record then reports the new id without a new setup.
    InitButton(*_negativeButton, "negativeButton", {this, [this](int) { onNegativeClicked.Execute(ReportedId()); }});
    InitButton(*_positiveButton, "positiveButton", {this, [this](int) { onPositiveClicked.Execute(ReportedId()); }});
}

void GuildMemberInfoWidget::SetGuildMember(const GuildMemberPlayerInfo& info, Ref<Sprite> portrait,
                                           const std::string& leftText, const std::string& rightText, bool isMe,
                                           const std::vector<Ref<PvpRank>>& ranks, int position,
                                           bool enablePortraitButton)
{
    // The base ignores both texts, so empty ones are passed and the real ones are set below.
    Super::SetGuildMember(info, std::move(portrait), {}, {}, isMe, ranks, position, enablePortraitButton);
    _leftText->SetText(leftText);
    // A right text that parses as a whole number, such as "12500", is shown with thousand
    // separators; any other text is shown unchanged.
    const std::optional<int64_t> value = Numbers::TryParse<int64_t>(rightText);
    _rightText->SetText(value ? StringFormatHelper::ToThousandSeparatorFormat(*value) : rightText);
}

void GuildMemberInfoWidget::ShowButton(HB_StandardButton& button, const GuildMemberWidgetButtonData& data,
                                       bool isOwnLine)
{
    // On the player's own line the button is hidden even if shouldDisplay is true, and the state
    // below becomes LOCK whatever the data says.
    button.Owner().SetActive(data.shouldDisplay && !isOwnLine);
    if (data.sprite) {
        // The icon goes to all three states, so it doesn't depend on which of them is chosen next.
        // A null sprite leaves the icons alone.
        for (const ButtonStateEnum state :
             {ButtonStateEnum::NORMAL, ButtonStateEnum::BAD_ACTION, ButtonStateEnum::LOCK}) {
            button.SetState(state, {.icon = data.sprite});
        }
    }
    button.ChangeState(isOwnLine ? ButtonStateEnum::LOCK : data.state);
}

void GuildMemberInfoWidget::SetupButtons(std::span<const GuildMemberWidgetButtonData> buttonData)
{
    // An empty span leaves both buttons as they are. Otherwise the order of the pair matters:
    // entry 0 drives the negative button and entry 1 the positive one, and buttonType isn't
    // consulted.
    if (buttonData.empty()) {
        return;
    }
    ShowButton(*_negativeButton, buttonData[0], IsOwnLine());
    ShowButton(*_positiveButton, buttonData[1], IsOwnLine());
}

void SortingElement::Describe(TypeBuilder<SortingElement>& type)
{
    type.Field("DonationText", &Self::_donationText).Required();
    type.Field("WarPointsText", &Self::_warPointsText).Required();
}

void SortingElement::Show(int donations, int warPoints)
{
    // Written as plain digits, without the separators that the Info line gives its right value.
    _donationText->SetText(std::to_string(donations));
    _warPointsText->SetText(std::to_string(warPoints));
}

void GuildMemberStatsWidget::Describe(TypeBuilder<GuildMemberStatsWidget>& type)
{
    type.Field("seasonElement", &Self::_seasonElement).Required();
    type.Field("lifeTmeElement", &Self::_lifeTmeElement).Required();
    type.Field("lifetimeGuildWarPointIcon", &Self::_lifetimeGuildWarPointIcon);
}

// Adds two pairs of numbers to the shared part. This line overrides neither InitGuildMemberWidget
// nor SetupButtons, so those calls do nothing on it.
void GuildMemberStatsWidget::SetGuildMember(const GuildMemberPlayerInfo& info, Ref<Sprite> portrait, const std::string&,
                                            const std::string&, bool isMe, const std::vector<Ref<PvpRank>>& ranks,
                                            int position, bool enablePortraitButton)
{
    Super::SetGuildMember(info, std::move(portrait), {}, {}, isMe, ranks, position, enablePortraitButton);
    if (_lifetimeGuildWarPointIcon) {
        _lifetimeGuildWarPointIcon->SetSprite(GameAccessor::Assets().Load<Sprite>(PathHelper::POINTS_ICON_PATH));
    }
    // Each element shows donations first and war points second; swapping the arguments would still
    // compile, as both are ints.
    _lifeTmeElement->Show(info.totalDonation, info.totalPvpPoints);
    _seasonElement->Show(info.seasonalDonation, info.seasonalwarPoints);
}

void GuildMemberPromoteWidget::Describe(TypeBuilder<GuildMemberPromoteWidget>& type)
{
    type.Field("leftText", &Self::_leftText).Required();
    type.Field("RightText", &Self::_rightText).Required();
    type.Field("promoteButtonParent", &Self::_promoteButtonParent).Required();
    type.Field("promoteButton", &Self::_promoteButton).Required();
    type.Field("lifeTmeElement", &Self::_lifeTmeElement);
}

void GuildMemberPromoteWidget::InitGuildMemberWidget()
{
    if (_isButtonInitialised) {
        return;
    }
    _isButtonInitialised = true;
    // Reports the player id directly, without ReportedId, since a successor is picked by player.
    // As on the Info line, it is read at the click, so a reused line reports its present record.
    const ButtonCallback onClick = {this, [this](int) { onPromoteClicked.Execute(_guildPlayerInfo.playerId); }};
    _promoteButton->InitButton();
    _promoteButton->Owner().SetName(fmt::format("{}positiveButtonAlt{}", Owner().Name(), Owner().InstanceId()));
    _promoteButton->SetState(ButtonStateEnum::NORMAL, {.callback = onClick, .title = ""});
    _promoteButton->SetState(ButtonStateEnum::BAD_ACTION, {.callback = onClick, .title = ""});
    _promoteButton->SetState(ButtonStateEnum::LOCK, {});
    _promoteButton->ChangeState(ButtonStateEnum::NORMAL);
}

void GuildMemberPromoteWidget::SetGuildMember(const GuildMemberPlayerInfo& info, Ref<Sprite> portrait,
                                              const std::string& leftText, const std::string& rightText, bool isMe,
                                              const std::vector<Ref<PvpRank>>& ranks, int position,
                                              bool enablePortraitButton)
{
    Super::SetGuildMember(info, std::move(portrait), leftText, rightText, isMe, ranks, position, enablePortraitButton);
    _leftText->SetText(leftText);
    _rightText->SetText(rightText);
    // The lifetime element isn't a required field, so a promote line may do without it.
    if (_lifeTmeElement) {
        _lifeTmeElement->Show(info.totalDonation, info.totalPvpPoints);
    }
}

void GuildMemberPromoteWidget::SetupButtons(std::span<const GuildMemberWidgetButtonData> buttonData)
{
    if (buttonData.empty()) {
        return;
    }
    // Only the positive entry of the pair is used, as this line has a single button.
    const GuildMemberWidgetButtonData& promote = buttonData[1];
    _promoteButtonParent->Owner().transform.SetLocalScale({1, 1, 1});
    _promoteButton->Owner().SetActive(promote.shouldDisplay);
    // Unlike on the Info line, the player's own line keeps the button visible if shouldDisplay
    // says so, but locked.
    _promoteButton->ChangeState(IsOwnLine() ? ButtonStateEnum::LOCK : promote.state);
    // The states were set up without a title of their own, so the button's text comes from altText
    // here.
    _promoteButton->RefreshTitle(promote.altText);
}

void GuildMemberListWidget::Describe(TypeBuilder<GuildMemberListWidget>& type)
{
    type.Field("listRoot", &Self::_listRoot).Required();
    type.Field("memberTemplate", &Self::_memberTemplate).Required();
    type.Field("statsTemplate", &Self::_statsTemplate);
    type.Field("promoteTemplate", &Self::_promoteTemplate);
    type.Field("headerParent", &Self::_headerParent);
    type.Field("headingTemplate", &Self::_headingTemplate);
}

void GuildMemberListWidget::OnCreate()
{
    // Registered under this object, which OnDestroy uses as the key to remove it; otherwise the
    // screen would go on calling a destroyed list.
    Global<Screen>().resized.Add({this, &Self::OnScreenResized});
    // Names of every script stand at one size down the list, that at which the longest is whole.
    _names = &Owner().AddComponent<TextFitGroup>();
}

void GuildMemberListWidget::OnDestroy()
{
    Global<Screen>().resized.RemoveAll(this);
}

void GuildMemberListWidget::OnScreenResized()
{
    // With no headings there is nothing to move. If the first layout is still waiting, it will
    // read the columns after the resize anyway.
    if (!_headerTexts.empty()) {
        SetupHeadingsAfterDelay();
    }
}

// Call it before filling: it changes the template that GetWidget uses and hides the lines of the
// tab shown until now.
void GuildMemberListWidget::SetTabType(GuildMembersTab tab)
{
    _tabType = tab;
    Clear();
}

void GuildMemberListWidget::Clear()
{
    for (const auto& [kind, lines] : _pools) {
        for (const Handle<GuildMemberWidget>& line : lines) {
            // Lines are hidden, not destroyed, in the pools of every template, and GetWidget shows
            // them again one by one as the list is refilled.
            line->Owner().SetActive(false);
        }
    }
    ClearHeadings();
}

const Ref<Template>& GuildMemberListWidget::TemplateOfTab() const
{
    switch (_tabType) {
    case GuildMembersTab::Promote:
        return _promoteTemplate;
    case GuildMembersTab::Stats:
        return _statsTemplate;
    // Info and Pending both end here and so share one pool: a line that showed a member may next
    // show an application.
    default:
        return _memberTemplate;
    }
}

// Returns the line at a zero-based index in the current tab's pool, creating what is missing, and
// makes it active. With an empty pool, index 2 creates three lines, whose names end in _0, _1 and
// _2, but this call activates only the last. OnCreate must have run, as it makes the group that
// new names join.
GuildMemberWidget& GuildMemberListWidget::GetWidget(int index)
{
    const Ref<Template>& lineTemplate = TemplateOfTab();
    std::vector<Handle<GuildMemberWidget>>& pool = _pools.GetOrAdd(lineTemplate.Get());
    while (index >= std::ssize(pool)) {
        SceneObject& line = Instantiate(*lineTemplate, _listRoot.Get());
        line.SetName(fmt::format("{}_{}", lineTemplate->name, pool.size()));
        pool.push_back(&line.RequireComponent<GuildMemberWidget>());
        // Joined once, at creation, because the line stays in its pool afterwards.
        if (Text* name = pool.back()->NameText()) {
            _names->Add(*name);
        }
    }
    GuildMemberWidget& line = *pool[index];
    line.Owner().SetActive(true);
    return line;
}

void GuildMemberListWidget::SetupModels(int index, Handle<PlayerProgressionModel> player, Handle<GuildModel> guild)
{
    GetWidget(index).SetupModels(std::move(player), std::move(guild));
}

void GuildMemberListWidget::SetGuildMember(int index, const GuildMemberPlayerInfo& info, Ref<Sprite> portrait,
                                           const std::string& leftText, const std::string& rightText, bool isMe,
                                           const std::vector<Ref<PvpRank>>& ranks, int position,
                                           bool enablePortraitButton)
{
    GetWidget(index).SetGuildMember(info, std::move(portrait), leftText, rightText, isMe, ranks, position,
                                    enablePortraitButton);
}

void GuildMemberListWidget::SetupButtons(int index, std::span<const GuildMemberWidgetButtonData> buttonData)
{
    GuildMemberWidget& line = GetWidget(index);
    // Runs before the states are applied, so that the button states and callbacks exist by then.
    // Repeated calls for the same line cost nothing.
    line.InitGuildMemberWidget();
    line.SetupButtons(buttonData);
    if (buttonData.size() < 2) {
        return;
    }
    if (auto* promote = dynamic_cast<GuildMemberPromoteWidget*>(&line)) {
        // The earlier handler is dropped before the new one is bound. Otherwise a refilled pooled
        // line would keep the old handler and one click could run both.
        promote->onPromoteClicked.Dispose();
        promote->onPromoteClicked.Bind(buttonData[1].onClicked);
    } else if (auto* member = dynamic_cast<GuildMemberInfoWidget*>(&line)) {
        member->onNegativeClicked.Dispose();
        member->onNegativeClicked.Bind(buttonData[0].onClicked);
        member->onPositiveClicked.Dispose();
        member->onPositiveClicked.Bind(buttonData[1].onClicked);
    }
}

void GuildMemberListWidget::ClearHeadings()
{
    for (const Handle<SceneObject>& heading : _headerTexts) {
        // A heading's handle may already be empty, so it is tested before Destroy.
        if (heading) {
            heading->Destroy();
        }
    }
    _headerTexts.clear();
}

void GuildMemberListWidget::SetupHeadingsAfterDelay()
{
    // Both fields are optional; a list that lacks either simply has no headings.
    if (!_headerParent || !_headingTemplate) {
        return;
    }
    // Two fills in one frame lay the headings out once.
    if (_headingRoutine) {
        // Stopping the pending routine also restarts the wait. Calls in frames 10 and 11 give one
        // layout, in frame 13.
        _headingRoutine->Stop();
    }
    _headingRoutine = StartRoutine(LayOutHeadings());
}

Task<> GuildMemberListWidget::LayOutHeadings()
{
    for (int frame = 0; frame < HEADING_DELAY_FRAMES; ++frame) {
        co_await NextFrame();
    }
    // The wait is over, so the handle is dropped and a later call won't try to stop this routine.
    _headingRoutine = nullptr;
    // The old headings go only now, after the wait, so after a resize they stay on screen until
    // their replacements are built.
    ClearHeadings();
    for (const Headings& column : GetWidget(0).GetHeadings()) {
        SceneObject& heading = Instantiate(*_headingTemplate, _headerParent.Get());
        Transform& place = heading.transform;
        // Takes x from the column and y from the heading itself: a column at x 420 and a heading
        // at y 900 give (420, 900, 0).
        place.SetPosition({column.transform->Owner().transform.Position().x, place.Position().y, 0});
        Text* label = heading.GetComponentInChildren<Text>();
        const auto entry = std::ranges::find(column.localisationKeys, _tabType, &HeadingLocalisation::tab);
        // A column without a key for this tab still gets a heading, which keeps the template's own
        // text. If a tab is listed twice, the first entry counts.
        if (label && entry != column.localisationKeys.end()) {
            label->SetText(Localization::GetReadable(entry->key, true));
        }
        // Recorded so that ClearHeadings can destroy it and OnScreenResized knows that there is
        // something to lay out again.
        _headerTexts.push_back(&heading);
    }
}

} // namespace Halberd
