/*
 * Fills and links the season's scrolled chain of rank nodes, segments and closing board. A node's
 * data goes through its populator to each of its looks, and the look whose state matches shows
 * itself while the others hide. The node widget reads the same stored data to choose which
 * connectors join it to its neighbours. The line adds whole or split stretches according to the
 * player's points, then the board. Around a rebuild, the scroll position is stored first and put
 * back once the content size has been recalculated.
 */
#include "game/ui/pvp/PvpHubSeasonProgressLine.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/pvp/PvpHubLeaderboardWidgets.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

using AssetBundlesHelper::LoadSpriteOrNone;
using StateType = PvpHubProgressNodeData::StateType;

// The looks of a node

void PvpHubProgressNodeBaseStatePopulator::Describe(TypeBuilder<PvpHubProgressNodeBaseStatePopulator>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("pointsText", &Self::_pointsText).Required();
    type.Field("pointsIcon", &Self::_pointsIcon).Required();
    // Optional, so OnStart tests it before subscribing; a look without a button takes no clicks
    // through it.
    type.Field("button", &Self::_button);
}

// Every look gets the data, so this call also hides a look that no longer matches. Data for a
// Reached node, for instance, switches off the Unreached root and leaves that look's stored data
// as it was.
void PvpHubProgressNodeBaseStatePopulator::TryPopulate(const PvpHubProgressNodeData& data)
{
    const bool isMine = TargetState() == data.State();
    _root->SetActive(isMine);
    if (isMine) {
        Populate(data);
        LastPopulatedData = data;
    }
}

void PvpHubProgressNodeBaseStatePopulator::OnStart()
{
    if (_button) {
        _button->onClick.Add({this, &Self::HandleClick});
    }
}

void PvpHubProgressNodeBaseStatePopulator::Populate(const PvpHubProgressNodeData&)
{
    _pointsIcon->SetSprite(LoadSpriteOrNone(PathHelper::POINTS_ICON_PATH));
}

void PvpHubProgressNodeBaseStatePopulator::HandleClick(int)
{
    // The callback and the rank both come from the last data this look accepted, so a click before
    // the first matching populate, or on a node lacking either, does nothing.
    if (LastPopulatedData.claimCallback && LastPopulatedData.rank) {
        LastPopulatedData.claimCallback(*LastPopulatedData.rank);
    }
}

void PvpHubProgressNodeBaseStatePopulator::OnDestroy()
{
    if (_pointsIcon) {
        _pointsIcon->SetSprite(nullptr);
    }
}

void PvpHubProgressNodeCurrentPopulator::Populate(const PvpHubProgressNodeData& data)
{
    Super::Populate(data);
    _pointsText->SetText(StringFormatHelper::ToThousandSeparatorFormat(data.points));
}

void PvpHubProgressNodeRankPopulator::Describe(TypeBuilder<PvpHubProgressNodeRankPopulator>& type)
{
    type.Field("icon", &Self::_icon).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("lootItemIcon", &Self::_lootItemIcon);
    type.Field("gameMode", &Self::_gameMode);
}

// The data must carry a rank, since it is dereferenced without a test. The number shown is the
// rank's threshold, not the player's own points.
void PvpHubProgressNodeRankPopulator::Populate(const PvpHubProgressNodeData& data)
{
    Super::Populate(data);
    const PvpRank& rank = *data.rank;
    _pointsText->SetText(StringFormatHelper::ToThousandSeparatorFormat(rank.points));
    _icon->SetSprite(LoadSpriteOrNone(rank.GetIconPath(_gameMode, true)));
    _title->SetHeader(Localization::GetReadable(rank.LocalizationFriendlyName(), true));
    // Guild seasons and looks without a reward icon stop here, leaving that icon's object
    // untouched.
    if (_gameMode == GameMode::GUILD_PVP || !_lootItemIcon) {
        return;
    }
    const bool isShown = ShowRewardIcon(data);
    // Set both ways because a look can be populated again: the reached look always hides the icon,
    // the unreached one shows it.
    _lootItemIcon->Owner().SetActive(isShown);
    if (isShown) {
        _lootItemIcon->SetSprite(AssetBundlesHelper::LoadSpriteOrFallback(data.rewardIcon));
    }
}

void PvpHubProgressNodeRankPopulator::OnDestroy()
{
    Super::OnDestroy();
    for (const Handle<Image>& image : {_lootItemIcon, _icon}) {
        if (image) {
            image->SetSprite(nullptr);
        }
    }
}

void PvpHubProgressNodeReachedPopulator::Describe(TypeBuilder<PvpHubProgressNodeReachedPopulator>& type)
{
    type.Field("lastReachedIcon", &Self::_lastReachedIcon).Required();
    type.Field("lastReachedMarker", &Self::_lastReachedMarker).Required();
    type.Field("claimButton", &Self::_claimButton).Required();
    type.Field("lastReachedIconPosYIfClaimed", &Self::_lastReachedIconPosYIfClaimed);
    type.Field("lastReachedIconPosYIfNotClaimed", &Self::_lastReachedIconPosYIfNotClaimed);
    type.Field("alreadyReachedMarker", &Self::_alreadyReachedMarker).Required();
}

void PvpHubProgressNodeReachedPopulator::OnStart()
{
    Super::OnStart();
    _claimButton->InitButton();
    // The claim button shares HandleClick with the optional base button, so both lead to the same
    // claim callback. The state is given its callback before the button is switched to it.
    _claimButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::HandleClick}});
    _claimButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
}

void PvpHubProgressNodeReachedPopulator::Populate(const PvpHubProgressNodeData& data)
{
    Super::Populate(data);
    // Reads the sprite that the base Populate has just put on the ordinary icon, so it has to
    // follow that call. The last reached rank then shows this second icon and the ordinary one is
    // hidden.
    if (data.lastReached) {
        _lastReachedIcon->SetSprite(_icon->GetSprite());
    }
    _lastReachedIcon->Owner().SetActive(data.lastReached);
    _lastReachedMarker->SetActive(data.lastReached);
    _alreadyReachedMarker->SetActive(!data.lastReached);
    _icon->Owner().SetActive(!data.lastReached);
    _claimButton->RefreshTitle("CLAIM"_key.GetReadable(true));
    _claimButton->Owner().SetActive(!data.claimed);
    RectTransform& iconRect = _lastReachedIcon->GetRectTransform();
    // With the default values the icon sits at 32 while the claim button is shown and drops to 8
    // once the milestone is claimed. Only y changes; x is kept.
    const float y = data.claimed ? _lastReachedIconPosYIfClaimed : _lastReachedIconPosYIfNotClaimed;
    iconRect.SetAnchoredPosition({iconRect.AnchoredPosition().x, y});
}

void PvpHubProgressNodeReachedPopulator::OnDestroy()
{
    Super::OnDestroy();
    if (_claimButton) {
        // The button's state holds a callback bound to this object, so it is cleared along with
        // it.
        _claimButton->ClearStates();
    }
}

// The node

void PvpHubProgressNodePopulator::Describe(TypeBuilder<PvpHubProgressNodePopulator>& type)
{
    type.Field("statePopulators", &Self::_statePopulators);
}

void PvpHubProgressNodePopulator::DoPopulate(const PvpHubProgressNodeData& data)
{
    for (const Handle<PvpHubProgressNodeBaseStatePopulator>& populator : _statePopulators) {
        populator->TryPopulate(data);
    }
    // The node widget's IsUnreached reads this copy, so a node must be populated before its
    // connectors are looked up.
    _lastPopulatedData = data;
    if (data.lastReached) {
        if (TutorialElementView* marker = Owner().GetComponent<TutorialElementView>()) {
            marker->SetRef(0);
        }
    }
}

void PvpHubProgressNodeWidget::Describe(TypeBuilder<PvpHubProgressNodeWidget>& type)
{
    type.Field("connectorsIfNodeIsUnreached", &Self::_connectorsIfNodeIsUnreached);
}

bool PvpHubProgressNodeWidget::IsUnreached() const
{
    return GetPopulator().LastPopulatedData().State() == StateType::Unreached;
}

bool PvpHubProgressNodeWidget::IsConnected() const
{
    // Looks at both sets of connectors whatever the node's state, so a link made through either
    // one counts.
    return Super::IsConnected() || std::ranges::any_of(_connectorsIfNodeIsUnreached, &Connector::IsLinked);
}

Connector& PvpHubProgressNodeWidget::FindValidConnectorFor(Side side) const
{
    if (IsUnreached()) {
        for (const Ref<Connector>& connector : _connectorsIfNodeIsUnreached) {
            // An Undefined side on either end skips the node's own connectors and leaves the
            // choice to the base class, as does a side none of them is valid for.
            if (connector->side != Side::Undefined && side != Side::Undefined && connector->IsValidFor(side)) {
                return *connector;
            }
        }
    }
    return Super::FindValidConnectorFor(side);
}

Handle<Connector> PvpHubProgressNodeWidget::FindConnector(Side side) const
{
    if (IsUnreached()) {
        for (const Ref<Connector>& connector : _connectorsIfNodeIsUnreached) {
            // Matches the side exactly, without the validity test of FindValidConnectorFor; if no
            // own connector has that side, the base class searches its own.
            if (connector->side == side) {
                return connector;
            }
        }
    }
    return Super::FindConnector(side);
}

void PvpHubProgressNodeWidget::DisconnectAll()
{
    Super::DisconnectAll();
    // Unlinked in any state, so a node populated later with another state keeps no link from its
    // earlier one.
    for (const Ref<Connector>& connector : _connectorsIfNodeIsUnreached) {
        connector->Unlink();
    }
}

// The segment

void PvpHubProgressLinePopulator::Describe(TypeBuilder<PvpHubProgressLinePopulator>& type)
{
    type.Field("activeColor", &Self::_activeColor);
    type.Field("inactiveColor", &Self::_inactiveColor);
    type.Field("widthMax", &Self::_widthMax);
    type.Field("transform", &Self::_transform).Required();
    type.Field("lineImage", &Self::_lineImage).Required();
}

PvpHubProgressLinePopulator::PvpHubProgressLinePopulator()
    : _activeColor(CustomColorHelper::SUN_YELLOW), _inactiveColor(CustomColorHelper::LOCKED_GREEN_01)
{
}

void PvpHubProgressLinePopulator::DoPopulate(const PvpHubProgressLineData& data)
{
    // Progress scales the width only, so a ratio of 0.25 with the default maximum of 100 gives 25,
    // and the height stays.
    _transform->SetSizeDelta({_widthMax * data.normalizedProgress, _transform->SizeDelta().y});
    _lineImage->SetColor(data.active ? _activeColor : _inactiveColor);
}

// The line

void PvpHubSeasonProgressLine::Describe(TypeBuilder<PvpHubSeasonProgressLine>& type)
{
    type.Field("routiner", &Self::_routiner);
    type.Field("leaderboardRoot", &Self::_leaderboardRoot).Required();
    type.Field("leaderboardPopulator", &Self::_leaderboardPopulator);
    type.Field("leaderboardWidget", &Self::_leaderboardWidget).Required();
}

Component& PvpHubSeasonProgressLine::GetRoutiner()
{
    return _routiner ? *_routiner : *this;
}

Task<> PvpHubSeasonProgressLine::RecalculateContentSizeAfterFrame()
{
    co_await Super::RecalculateContentSizeAfterFrame();
    // Restoring waits for the base class's recalculation, because a normalized position is
    // relative to the content's size. The stored data is used once, then dropped so that TryFocus
    // can act again.
    if (keepScrollingProgress && _lastScrollingData) {
        Scroll().SetNormalizedPosition(Axis::HORIZONTAL, _lastScrollingData->position.x);
        Scroll().SetNormalizedPosition(Axis::VERTICAL, _lastScrollingData->position.y);
        Scroll().velocity = _lastScrollingData->velocity;
        _lastScrollingData.reset();
    }
    // The flag starts false, so nothing is stored before the first recalculation; from here on,
    // refreshes may store the position.
    keepScrollingProgress = true;
}

bool PvpHubSeasonProgressLine::TryFocus()
{
    // A stored position is put back instead.
    if (_lastScrollingData) {
        return false;
    }
    if (!Super::TryFocus() || !isPlayerElite) {
        return false;
    }
    // Runs after the base focus and overrides its horizontal position: 1 is the far right end,
    // which brings the board into view for an elite player.
    Scroll().SetHorizontalNormalizedPosition(1);
    return true;
}

void PvpHubSeasonProgressLine::Clear()
{
    // The board's widget is a fixed part of the line, not a node made by AddNode, so it leaves the
    // list and drops its links before the base class clears the rest.
    std::erase(_activeNodes, _leaderboardWidget);
    _leaderboardWidget->DisconnectAll();
    Super::Clear();
    _leaderboardRoot->SetActive(false);
}

PvpHubProgressNodeWidget* PvpHubSeasonProgressLine::AddStretch(int fromPoints, int toPoints, int points,
                                                               bool isBeyondPoints)
{
    // Tested first, so below this point the points are short of the second threshold. Reaching it
    // exactly counts as filled.
    if (points >= toPoints) {
        AddLine(PvpHubProgressLineData::FullActive());
        return nullptr;
    }
    if (isBeyondPoints) {
        AddLine(PvpHubProgressLineData::FullInactive());
        return nullptr;
    }
    // From 100 to 200 with 150 points the ratio is 0.5; with 110 it would be 0.1 and is raised to
    // 0.25, leaving 0.75 for the inactive part. The casts keep the integer division from cutting
    // the fraction to 0.
    const float ratio = std::clamp(static_cast<float>(points - fromPoints) / static_cast<float>(toPoints - fromPoints),
                                   MIN_SEGMENT_RATIO, MAX_SEGMENT_RATIO);
    // The order of these calls is the order along the line: filled part, player's node, empty
    // part. The two ratios add up to 1, so together the parts are as wide as one whole segment.
    AddLine({true, ratio});
    PvpHubProgressNodeWidget& position = AddNode(PvpHubProgressNodeData::CreateCurrentPosition(points));
    position.Root().Owner().SetName("NodeCurrent");
    AddLine({false, 1 - ratio});
    return &position;
}

ProgressLine::ConnectableBehaviour& PvpHubSeasonProgressLine::AddLeaderboard(const PvpHubTopPlayersData& data)
{
    // Filled before the shared step below links the board and makes it visible.
    _leaderboardPopulator->Populate(data);
    return AddLeaderboardEmpty();
}

ProgressLine::ConnectableBehaviour& PvpHubSeasonProgressLine::AddLeaderboardEmpty()
{
    // Clear undoes these steps, so call this once per rebuild, after the last stretch, for the
    // board to end the chain.
    _activeNodes.push_back(_leaderboardWidget);
    Connect(*_leaderboardWidget);
    _leaderboardRoot->SetActive(true);
    return *_leaderboardWidget;
}

void PvpHubSeasonProgressLine::TryStoreScrollingParameters()
{
    if (keepScrollingProgress) {
        // Replaces any position still waiting to be restored. While one is held, TryFocus
        // declines, so the player's own scrolling wins over focusing.
        _lastScrollingData = ScrollingData{.position = Scroll().NormalizedPosition(), .velocity = Scroll().velocity};
    }
}

} // namespace Halberd
