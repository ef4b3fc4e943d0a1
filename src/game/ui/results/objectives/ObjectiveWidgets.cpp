/*
 * Shows objectives as rows and group tiles from data that the owner supplies, and passes button
 * presses back to it through signals. A row must be initialised once before it takes content,
 * because that step creates its button and the unique name that its UI events carry. SetContent
 * then derives progress, rewards and button state from one record, and the handlers report the
 * stored id or, for a locked press, the button's object. Lists and scroll items initialise a row
 * on first use, bind the callbacks then and reuse the row afterwards. Group tiles keep their date
 * texts so that the timer can be recomputed alone.
 */
#include "game/ui/results/objectives/ObjectiveWidgets.h"

#include "base/text/Unicode.h"
#include "base/time/DateTime.h"
#include "engine/animation/animator/Animator.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/TextRecipe.h"
#include "game/data/objectives/ObjectiveUIData.h"
#include "game/data/time/DateModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/tutorial/TutorialElementView.h"

#include <algorithm>

#include <fmt/format.h>

namespace Halberd {
namespace {

/// The token band and the searched item's highlight.
constexpr int REWARD_TILE_MASK = 5;

/// Seconds between the appearance of two rows.
constexpr float APPEAR_DELAY_PER_ROW = 0.1f;

} // namespace

// ObjectiveWidget

void ObjectiveWidget::Describe(TypeBuilder<ObjectiveWidget>& type)
{
    type.Field("iconImage", &Self::_iconImage).Required();
    type.Field("progressionImage", &Self::_progressionImage).Required();
    type.Field("nameText", &Self::_nameText).Required();
    type.Field("descriptionText", &Self::_descriptionText).Required();
    type.Field("requiredLevelText", &Self::_requiredLevelText).Required();
    type.Field("currentQuantityText", &Self::_currentQuantityText).Required();
    type.Field("quantityText", &Self::_quantityText).Required();
    type.Field("collectedText", &Self::_collectedText).Required();
    type.Field("progressionContainer", &Self::_progressionContainer).Required();
    type.Field("buttonParent", &Self::_buttonParent).Required();
    type.Field("lockedTextContainer", &Self::_lockedTextContainer).Required();
    type.Field("collectedTextContainer", &Self::_collectedTextContainer).Required();
    type.Field("iconBackground", &Self::_iconBackground).Required();
    // Fields registered without Required(), here and further down, may be unset, so the code tests
    // each of them for null before using it. A field that loses its Required() needs the same test
    // wherever it is used.
    type.Field("infoArea", &Self::_infoArea);
    type.Field("lineParent", &Self::lineParent);
    type.Field("rewardPool", &Self::_rewardPool).Required();
    type.Field("buttonTemplate", &Self::_buttonTemplate).Required();
    type.Field("animator", &Self::animator);
    type.Field("initMotionSequence", &Self::_initMotionSequence).Required();
    type.Field("tutorialElement", &Self::_tutorialElement);
}

// Drops the listeners of all three signals with the row, so that none stays bound to a destroyed
// widget.
void ObjectiveWidget::OnDestroy()
{
    _onClaimReward.Dispose();
    _onGoToLink.Dispose();
    _onLockClicked.Dispose();
}

// Must run once for each row, before SetContent or LockButton, which both use the button made
// here. A second run would add another button and lengthen the names again, which is why the
// callers check isInitialized() first.
void ObjectiveWidget::Initialize()
{
    _initMotionSequence->InitClipCollection();
    // The UI events addressed to a row must reach that row alone.
    const int number = Owner().InstanceId();
    // SendEvent builds an event's name from the object's name. A row called "Row" with instance id
    // 42 becomes "Row_42" and sends "Row_42EvObjectiveCompleted", which no other row shares.
    Owner().SetName(fmt::format("{}_{}", Owner().Name(), number));

    SceneObject& buttonObject = Instantiate(*_buttonTemplate, _buttonParent.Get());
    _button = &buttonObject.RequireComponent<HB_StandardButton>();
    _button->InitButton();
    // Each state that SetButton or LockButton can choose gets its handler here. ChangeState later
    // only selects among them, so a new state has to be registered here too.
    _button->SetState(ButtonStateEnum::HIGHLIGHT, {.callback = {this, &Self::OnClaimHandler}});
    _button->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnGoToLinkHandler}});
    _button->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnLockedClickedHandler}});
    _button->interactable = true;
    // The button carries the row's number as well, because OnClaimHandler addresses one event to
    // the button's own name.
    buttonObject.SetName(fmt::format("{}_{}", buttonObject.Name(), number));
    buttonObject.transform.SetLocalScale(Math::ONE);
    RectTransform::Of(buttonObject).SetAnchoredPosition({0, 0});

    _rewardPool->Init(/*isDynamicallyAlign=*/false, /*containSearchedItem=*/true, /*containPointTile=*/false);
    _isInitialized = true;
    _collectedText->SetText("COMPLETED"_key.GetReadable());
}

// Joins the name of the given object and the suffix into the event name. The object must already
// have its numbered name, so this is of use only after Initialize.
void ObjectiveWidget::SendEvent(std::string_view suffix, bool isDelayed, const SceneObject& named) const
{
    GameAccessor::Dispatch(
        SendSingleEventCommand{.eventName = named.Name() + std::string(suffix), .isDelayed = isDelayed});
}

// Can be called again and again on the same row: each part is either set or hidden, so nothing
// visible stays from the previous objective. The id is stored first, since the claim and link
// handlers report whatever id the row holds when it is pressed.
void ObjectiveWidget::SetContent(const ObjectiveUIData& data, bool isIninfiteScrollViewScrolling)
{
    _objectiveId = data.id;
    if (_tutorialElement) {
        _tutorialElement->SetRef(data.id);
    }
    if (data.iconSprite) {
        _iconImage->SetSprite(data.iconSprite);
    }
    // Without a sprite the image keeps its old one, so hiding the background is what keeps the
    // previous objective's icon from showing.
    _iconBackground->SetActive(data.iconSprite != nullptr);
    // A row refilled by scrolling gets the plain show event instead of the appearance event.
    SendEvent(isIninfiteScrollViewScrolling ? "EvObjectiveDefaultShow" : "EvAnimObjectiveAppear", false, Owner());

    _nameText->SetText(TextRecipe::InCapitals(data.name, Unicode::ToUpper(data.name.text)));
    _descriptionText->SetText(data.description);
    SetProgress(data);

    const Color nameColor = data.isLocked ? CustomColorHelper::WARM_GREY : CustomColorHelper::PUR_WHITE;
    _nameText->SetColor(nameColor);
    _iconImage->SetColor(nameColor);

    _lockedTextContainer->SetActive(data.isLocked);
    // A locked objective with a minimum level of 0 is locked for some other reason, so it shows
    // the locked container without the level text.
    const bool needsLevel = data.isLocked && data.minLevel != 0;
    _requiredLevelText->Owner().SetActive(needsLevel);
    if (needsLevel) {
        // The level goes in before the text is put in capitals. The other way round, ToUpper could
        // alter the placeholder and Replace would no longer find it.
        const ReadableText text =
            data.requiredLevelText.Replace(LocalizationHelper::PLAYER_LEVEL, std::to_string(data.minLevel));
        _requiredLevelText->SetText(TextRecipe::InCapitals(text, Unicode::ToUpper(text.text)));
    }

    SetRewards(data);
    // Only an open objective, neither locked nor collected, shows the button. The other two states
    // skip SetButton, so the hidden button keeps its former state and title until the row is open
    // again.
    const bool isOpen = !data.isLocked && !data.isCollected;
    _buttonParent->SetActive(isOpen);
    _collectedTextContainer->SetActive(data.isCollected);
    _progressionContainer->SetActive(!data.isCollected);
    SendEvent(data.isCollected ? "EvObjectiveCompleted" : "EvObjectiveNotCompleted", true, Owner());
    // Also undoes the disabling done by OnClaimHandler or LockButton, so a reused row can be
    // pressed again.
    _button->interactable = !data.isCollected;
    if (isOpen) {
        SetButton(data);
    }
    if (lineParent) {
        lineParent->SetActive(data.needLine);
    }
}

// Locked shows an empty gauge and collected a full one, both without numbers. Otherwise the gauge
// is the share reached: 3 of 5 fills 0.6 and the texts read "3" and "/5". The number texts are not
// rewritten while hidden, so they must be set again whenever they are shown, as the last branch
// does.
void ObjectiveWidget::SetProgress(const ObjectiveUIData& data)
{
    const bool showsQuantities = !data.isLocked && !data.isCollected;
    _currentQuantityText->Owner().SetActive(showsQuantities);
    _quantityText->Owner().SetActive(showsQuantities);
    if (data.isLocked) {
        _progressionImage->SetFillAmount(0);
    } else if (data.isCollected) {
        _progressionImage->SetFillAmount(1);
    } else {
        // A goal of 0 is met from the start.
        const float fill =
            data.quantity > 0 ? static_cast<float>(data.currentQuantity) / static_cast<float>(data.quantity) : 1.0f;
        _progressionImage->SetFillAmount(fill);
        _currentQuantityText->SetText(std::to_string(data.currentQuantity));
        _quantityText->SetText(fmt::format("{}{}", SEPARATOR, data.quantity));
    }
}

void ObjectiveWidget::SetRewards(const ObjectiveUIData& data)
{
    // Refilling goes in a fixed order: reset the position, fill the tiles from index 0, then give
    // EndOfRefresh the number used, which the info area's width also depends on.
    _rewardPool->ResetContentPosition();
    const int count = static_cast<int>(data.rewardSprites.size());
    for (int index = 0; index < count; ++index) {
        // Sprites, quantities and item ids are parallel lists, and the sprites set the count. The
        // other two must be at least as long, since at() fails on a missing index.
        _rewardPool->GetTile(index).SetItemTile(data.rewardSprites[index], data.rewardQuantities.at(index),
                                                data.rewardItemIds.at(index), REWARD_TILE_MASK, /*isUnlocked=*/true);
    }
    _rewardPool->EndOfRefresh(count);
    FitInfoBesideRewards(count);
    // The pool reveals what it hid when it is next shown; a row filled again in place is never shown anew.
    if (_rewardPool->Owner().IsActiveInHierarchy() && _rewardPool->motionSequence()) {
        _rewardPool->motionSequence()->PlayForward();
    }
}

// A row of one reward leaves a tile's width beside it, which a long name in German or Russian needs more than the
// row of two below it does.
void ObjectiveWidget::FitInfoBesideRewards(int rewardCount)
{
    if (!_infoArea) {
        return;
    }
    const RectTransform& rewards = RectTransform::Of(*_rewardPool->Owner().Parent());
    RectTransform& info = RectTransform::Of(*_infoArea);
    if (!_infoGap) {
        // Measured only once, before the first SetOffsetMax below. That call moves the info area's
        // right edge, so measuring again later would take the widened layout for the original gap.
        _infoGap = rewards.OffsetMin().x - info.OffsetMax().x;
    }
    // With rewards starting at x -300, 200 wide, and the info area ending at -310, the gap is 10.
    // A single reward 90 wide leaves 110 unused, so the info area now ends at -300 + 110 - 10 =
    // -200. A full row leaves 0 and gives back -310; a row wider than its room also counts as 0,
    // so the info area never shrinks below its laid-out width.
    const float unused = std::max(0.0f, rewards.SizeDelta().x - _rewardPool->RowWidth(rewardCount));
    info.SetOffsetMax({rewards.OffsetMin().x + unused - *_infoGap, info.OffsetMax().y});
}

// A reached goal is tested first, so it wins over a link. At 5 of 5 the button can be claimed,
// unless isForcedLocked holds it back; at 3 of 5 it leads to the link if there is one, and is
// locked otherwise. Both locked cases keep the claim text as title, and only the link case uses
// goText.
void ObjectiveWidget::SetButton(const ObjectiveUIData& data)
{
    ButtonStateEnum state = ButtonStateEnum::LOCK;
    std::string title = data.claimText;
    if (data.currentQuantity >= data.quantity) {
        state = data.isForcedLocked ? ButtonStateEnum::LOCK : ButtonStateEnum::HIGHLIGHT;
    } else if (data.hasLink) {
        state = ButtonStateEnum::CALL_TO_ACTION;
        title = data.goText;
    }
    _button->ChangeState(state);
    _button->RefreshTitle(Unicode::ToUpper(title));
}

// Stops presses altogether, unlike the LOCK state that SetButton chooses, which stays interactable
// and reports the press through onLockClicked. The next SetContent of an open objective lifts it.
void ObjectiveWidget::LockButton()
{
    _button->interactable = false;
    _button->ChangeState(ButtonStateEnum::LOCK);
}

void ObjectiveWidget::PlayMotionList()
{
    _initMotionSequence->PlayForward();
}

// SetContent sets the same background from the sprite, so a call here lasts only until the next
// fill and has to come after it.
void ObjectiveWidget::HideIcon(bool isHiden)
{
    _iconBackground->SetActive(!isHiden);
}

// The trigger is taken by value because the coroutine outlives the call: a reference could dangle
// by the time the wait ends. The first sibling waits 0 seconds, the one at index 3 waits 0.3.
Task<> ObjectiveWidget::PlayAppearAnimationAfterDelay(std::string animatorTrigger)
{
    co_await WaitSeconds(APPEAR_DELAY_PER_ROW * static_cast<float>(Owner().SiblingIndex()));
    if (animator) {
        animator->SetTrigger(animatorTrigger);
    }
}

void ObjectiveWidget::OnClaimHandler(int)
{
    SendEvent("EvClaimAnimationReward", true, Owner());
    SendEvent("EvClaimAnimationButton", true, _button->Owner());
    // Unlike the two events above, this one carries no object name, so it is the same whichever
    // row is claimed.
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = "EvTestClaimFull", .isDelayed = true});
    _onClaimReward.Execute(_objectiveId);
    // Keeps a second press from claiming again; SetContent makes the button interactable once more
    // if the objective it receives is not collected.
    _button->interactable = false;
}

void ObjectiveWidget::OnGoToLinkHandler(int)
{
    _onGoToLink.Execute(_objectiveId);
}

// Hands over the button's object instead of the id, so the listener can place its explanation
// there, as ShowLockedStepText does.
void ObjectiveWidget::OnLockedClickedHandler(int)
{
    _onLockClicked.Execute(&_button->Owner());
}

// ObjectiveListWidget

void ObjectiveListWidget::Describe(TypeBuilder<ObjectiveListWidget>& type)
{
    type.Field("objectiveListRoot", &Self::_objectiveListRoot).Required();
    type.Field("masterObjectiveWidgetTemplate", &Self::_masterObjectiveWidgetTemplate).Required();
}

void ObjectiveListWidget::SetObjective(int index, const ObjectiveUIData& data, const IdCallback& onClaimReward,
                                       const IdCallback& onGoToLink, const AnchorCallback& onLockClicked)
{
    // Fills the list up to the index, so positions never have gaps. Asking for index 2 of an empty
    // list makes rows 0, 1 and 2; those not yet asked for stay inactive and uninitialised.
    while (index >= std::ssize(_objectivesList)) {
        SceneObject& row = Instantiate(*_masterObjectiveWidgetTemplate, _objectiveListRoot.Get());
        row.SetActive(false);
        _objectivesList.push_back(&row.RequireComponent<ObjectiveWidget>());
    }
    ObjectiveWidget& row = *_objectivesList[index];
    if (!row.isInitialized()) {
        row.Initialize();
        row.onClaimReward().Bind(onClaimReward);
        row.onGoToLink().Bind(onGoToLink);
        row.onLockClicked().Bind(onLockClicked);
    }
    // Activated before filling, because SetRewards plays the reward pool's motion only if the pool
    // is active in the hierarchy.
    row.Owner().SetActive(true);
    row.SetContent(data, false);
}

// The rows stay in the list with their buttons and bound callbacks, so the next SetObjective only
// has to fill and show them.
void ObjectiveListWidget::Clear()
{
    for (const Handle<ObjectiveWidget>& row : _objectivesList) {
        row->Owner().SetActive(false);
        row->ClearContent();
    }
}

void ObjectiveListWidget::LockButtons()
{
    for (const Handle<ObjectiveWidget>& row : _objectivesList) {
        row->LockButton();
    }
}

void ObjectiveListWidget::RunMotion()
{
    for (const Handle<ObjectiveWidget>& row : _objectivesList) {
        row->PlayMotionList();
    }
}

// ObjectiveScrollItem

void ObjectiveScrollItem::Describe(TypeBuilder<ObjectiveScrollItem>& type)
{
    type.Field("masterObjective", &Self::masterObjective).Required();
    type.Field("subObjective", &Self::subObjective).Required();
}

void ObjectiveScrollItem::InitTile(const ObjectiveListWidget::IdCallback& onClaimReward,
                                   const ObjectiveListWidget::IdCallback& onGoToLink,
                                   const ObjectiveListWidget::AnchorCallback& onLockClicked)
{
    // Prepares both rows at once, though an entry shows one at a time, because a recycled entry
    // may switch between a main objective and a sub-objective at any refill.
    for (ObjectiveWidget* row : {masterObjective.Get(), subObjective.Get()}) {
        if (row->isInitialized()) {
            continue;
        }
        row->Initialize();
        row->onClaimReward().Bind(onClaimReward);
        row->onGoToLink().Bind(onGoToLink);
        row->onLockClicked().Bind(onLockClicked);
    }
}

void ObjectiveScrollItem::UnbindTile()
{
    for (ObjectiveWidget* row : {masterObjective.Get(), subObjective.Get()}) {
        row->onClaimReward().Dispose();
        row->onGoToLink().Dispose();
        row->onLockClicked().Dispose();
    }
}

// Shows exactly one of the two rows and fills only that one; the hidden row keeps its old content
// until it is needed. The row is activated before SetContent for the same reason as in
// ObjectiveListWidget::SetObjective.
void ObjectiveScrollItem::SetWidgetContent(const ObjectiveUIData* data, bool isInfiniteScrollViewScrolling)
{
    Owner().SetActive(data != nullptr);
    if (!data) {
        return;
    }
    masterObjective->Owner().SetActive(data->isMaster);
    subObjective->Owner().SetActive(!data->isMaster);
    (data->isMaster ? masterObjective : subObjective)->SetContent(*data, isInfiniteScrollViewScrolling);
}

// ObjectiveGroupTileWidget

void ObjectiveGroupTileWidget::Describe(TypeBuilder<ObjectiveGroupTileWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("lockIconImage", &Self::_lockIconImage).Required();
    type.Field("completionGauge", &Self::_completionGauge).Required();
    type.Field("timerBackground", &Self::_timerBackground).Required();
    type.Field("completedFeedback", &Self::_completedFeedback).Required();
    type.Field("groupName", &Self::_groupName).Required();
    type.Field("lockedText", &Self::_lockedText).Required();
    type.Field("objectivesCompletedText", &Self::_objectivesCompletedText).Required();
    type.Field("totalObjectivesText", &Self::_totalObjectivesText).Required();
    type.Field("timer", &Self::_timer).Required();
    type.Field("badgeNotification", &Self::badgeNotification).Required();
    type.Field("tutorialElement", &Self::_tutorialElement);
}

BadgeNotificationWidget& ObjectiveGroupTileWidget::BadgeNotification() const
{
    return *badgeNotification;
}

void ObjectiveGroupTileWidget::InitVerticalScrollTileContent()
{
    _lockIconImage->SetColor(CustomColorHelper::LOCKED_BLUE_02);
}

void ObjectiveGroupTileWidget::BindToTutorial(uint32_t missionId)
{
    if (_tutorialElement) {
        _tutorialElement->SetRef(missionId);
    }
}

// Stores the dates, the zone flag and the date model before calling UpdateTimeLeft, which reads
// them all from the members.
void ObjectiveGroupTileWidget::SetGroupTile(uint32_t groupId, const ReadableText& groupName, bool isUnlocked,
                                            int nbObjectivesCompleted, int nbObjectivesTotal, bool isSelected,
                                            Ref<Sprite> background, const std::string& refreshTime,
                                            const std::string& endTime, bool isTimeZoneGlobal, Handle<DateModel> model)
{
    BindToTutorial(groupId);
    _groupId = groupId;
    dateModel = std::move(model);
    _refreshTime = refreshTime;
    _endTime = endTime;
    _isTimeZoneGlobal = isTimeZoneGlobal;

    _groupName->SetText(groupName);
    _objectivesCompletedText->SetText(std::to_string(nbObjectivesCompleted));
    _totalObjectivesText->SetText(fmt::format("{}{}", ObjectiveWidget::SEPARATOR, nbObjectivesTotal));
    UpdateTimeLeft();

    // Selecting a locked group brightens its texts and lock icon, but the background below depends
    // on isUnlocked alone and stays dimmed.
    const Color textColor = isUnlocked || isSelected ? CustomColorHelper::PUR_WHITE : CustomColorHelper::LOCKED_BLUE_01;
    _groupName->SetColor(textColor);
    _lockedText->SetColor(textColor);
    _lockIconImage->SetColor(textColor);
    _background->SetColor(isUnlocked ? CustomColorHelper::PUR_WHITE : CustomColorHelper::LOCKED_BLUE_03);
    _completionGauge->SetColor(CustomColorHelper::PUR_WHITE);

    _background->Owner().SetActive(background != nullptr);
    if (background) {
        _background->SetSprite(std::move(background));
    }
    _lockIconImage->Owner().SetActive(!isUnlocked);

    // A group without objectives is done.
    const float fill = nbObjectivesTotal > 0
                           ? static_cast<float>(nbObjectivesCompleted) / static_cast<float>(nbObjectivesTotal)
                           : 1.0f;
    _completionGauge->SetFillAmount(fill);
    // A group of 0 objectives counts as completed here too, since 0 equals 0, which agrees with
    // its full gauge.
    _completedFeedback->SetActive(nbObjectivesCompleted == nbObjectivesTotal);

    // One date is enough to make a group timed. Without any, the gauge, its parent and both counts
    // are hidden, although their values have just been set.
    const bool isTimed = !endTime.empty() || !refreshTime.empty();
    _completionGauge->Owner().SetActive(isTimed);
    if (SceneObject* gaugeParent = _completionGauge->Owner().Parent()) {
        gaugeParent->SetActive(isTimed);
    }
    _objectivesCompletedText->Owner().SetActive(isTimed);
    _totalObjectivesText->Owner().SetActive(isTimed);
    Owner().SetActive(true);
}

// Replaces only the refresh date; the end date, zone flag and date model remain those of the last
// SetGroupTile, which must therefore have come first.
void ObjectiveGroupTileWidget::RefreshTimer(const std::string& refreshTime)
{
    _refreshTime = refreshTime;
    UpdateTimeLeft();
}

void ObjectiveGroupTileWidget::UpdateTimeLeft()
{
    const bool hasTimes = !_refreshTime.empty() || !_endTime.empty();
    _timer->Owner().SetActive(hasTimes);
    _timerBackground->Owner().SetActive(hasTimes);
    if (!hasTimes) {
        return;
    }
    const DateTime now = dateModel->GetCurrentDateTime(_isTimeZoneGlobal);
    // A text that does not parse gives no date, just like an empty one, so the other date can
    // still be used.
    const std::optional<DateTime> refresh = _refreshTime.empty() ? std::nullopt : DateTime::TryParse(_refreshTime);
    const std::optional<DateTime> end = _endTime.empty() ? std::nullopt : DateTime::TryParse(_endTime);
    DateTime target = now;
    // The earlier date wins, and the colour tells which it is. A refresh at 10:00 before an end at
    // 12:00 counts down to 10:00 in yellow; a refresh at 14:00 gives way to the end, in red. If
    // both are equal, the end is taken.
    if (refresh && (!end || *refresh < *end)) {
        target = *refresh;
        _timer->SetColor(CustomColorHelper::LIGHT_YELLOW);
    } else if (end) {
        target = *end;
        _timer->SetColor(CustomColorHelper::ALERT_RED);
    }
    if (!_isTimeZoneGlobal) {
        target = target.ToLocalTime();
    }
    // The cast drops fractions of a second: 90.7 seconds left are shown as 90.
    const auto seconds = static_cast<int>((target - now).TotalSeconds());
    _timer->SetText(StringFormatHelper::SecondToTime(seconds));
}

// The text is placed at the button's parent. A null handle still shows the text, only without a
// transform to place it at.
void ShowLockedStepText(Handle<SceneObject> lockButton)
{
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = lockButton ? lockButton->Parent() : nullptr,
        .text = "FLOATING_LOCKED_MILESTONE"_key.GetReadable(),
        .duration = 1,
    });
}

} // namespace Halberd
