/*
 * Lays out a horizontal timeline from the unlock entries and animates the player's progress along
 * it. Initialize has to come first, as Setup works with the item width it reads; Setup then places
 * items, line segments, slider and markers, and SetUnlockedLevel picks the current item that the
 * animations start from. StartAnimationStep1 brings in the stretch around the view, and its
 * routine either ends the appearance or, on a level-up, goes on to StartAnimationsStep2 and
 * ActivateCurrentItem. Each of these paths ends by raising TransitionInOver. Items, segments,
 * markers and entries share one index, so their order must stay the same.
 */
#include "game/ui/levelup/TimelineWidget.h"

#include "base/tasks/Waits.h"
#include "base/text/Strings.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "framework/core/GameAccessor.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/motion/MotionSequenceWithEqualDelay.h"
#include "game/kit/motion/tweens/ColorTweens.h"
#include "game/kit/motion/tweens/PositionTweens.h"
#include "game/kit/motion/tweens/ValueTweens.h"
#include "game/kit/toolkit/pools/PlainPools.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/presentation/sound/GameSoundEvents.h"
#include "game/presentation/sound/SoundCommands.h"
#include "game/ui/levelup/PlayerLevelUpUnlockWidgets.h"
#include "game/ui/levelup/TimelineWidgets.h"

namespace Halberd {
namespace {

// Replaced in the level format by the player's level: "Level {:PlayerLevel}" reads "Level 7" at
// level 7.
constexpr char PLAYER_LEVEL_PLACEHOLDER[] = "{:PlayerLevel}";

} // namespace

// The handles marked as required are dereferenced in this file without a null check. The plain
// numbers have defaults in the header.
void TimelineWidget::Describe(TypeBuilder<TimelineWidget>& type)
{
    type.Field("content", &Self::_content).Required();
    type.Field("timelineTilePool", &Self::_timelineTilePool).Required();
    type.Field("lineSegmentsPool", &Self::_lineSegmentsPool).Required();
    type.Field("lineInitialOffset", &Self::_lineInitialOffset);
    type.Field("lineVerticalOffset", &Self::_lineVerticalOffset);
    type.Field("markersPool", &Self::_markersPool).Required();
    type.Field("progressSlider", &Self::_progressSlider).Required();
    type.Field("scrollView", &Self::_scrollView).Required();
    type.Field("cursorText", &Self::_cursorText).Required();
    type.Field("desiredViewCenterXOffset", &Self::_desiredViewCenterXOffset);
    type.Field("itemsAppearanceSequence", &Self::_itemsAppearanceSequence).Required();
    type.Field("itemsLevelAppearanceSequence", &Self::_itemsLevelAppearanceSequence).Required();
    type.Field("openedLineAppearanceMotionTween", &Self::_openedLineAppearanceMotionTween).Required();
    type.Field("levelUpParticlesTween", &Self::_levelUpParticlesTween).Required();
    type.Field("lockedLineAppearanceSequence", &Self::_lockedLineAppearanceSequence).Required();
    type.Field("markersAppearanceSequence", &Self::_markersAppearanceSequence).Required();
    type.Field("cursorSequence", &Self::_cursorSequence).Required();
    type.Field("lineAppearanceDuration", &Self::_lineAppearanceDuration);
    type.Field("secondStepLineDuration", &Self::_secondStepLineDuration);
}

void TimelineWidget::Initialize()
{
    _itemWidth = _timelineTilePool->TileWidth();
    // The line may not start beyond the first item's centre, or the first segment would get a
    // negative width. With items 60 wide, an offset of 40 is cut to 30.
    _lineInitialOffset = std::min(_lineInitialOffset, _itemWidth / 2);
    _timelineItems.clear();
    _currentItem = _startNode = _endNode = _timelineItems.end();
    _itemsAppearanceSequence->InitClipCollection();
    _itemsLevelAppearanceSequence->InitClipCollection();
    _lockedLineAppearanceSequence->InitClipCollection();
    _markersAppearanceSequence->InitClipCollection();
}

void TimelineWidget::Setup(Entries models, const std::string& levelFormat)
{
    _models = std::move(models);
    const int count = itemsCount();
    _markers.assign(count, nullptr);
    _levelToMarkerIndex.clear();
    for (int index = 0; index < count; ++index) {
        // Levels are the keys that lead to markers, so a second entry at one level throws here,
        // before any tile is placed.
        if (!_levelToMarkerIndex.emplace(_models[index]->value, index).second) {
            throw std::invalid_argument(fmt::format("Two timeline entries unlock at level {}", _models[index]->value));
        }
    }
    // First and last entry stand for the lowest and highest level, which holds only while the
    // entries ascend.
    _minLevel = count > 0 ? _models.front()->value : 0;
    _maxLevel = count > 0 ? _models.back()->value : 0;

    _timelineItems.clear();
    for (int index = 0; index < count; ++index) {
        PlayerLevelUpUnlockContainerWidget& item = _timelineTilePool->GetTile(index);
        item.Owner().transform.SetLocalPosition({_itemWidth * static_cast<float>(index), 0, 0});
        item.Initialize(_models[index], levelFormat);
        _timelineItems.emplace_back(&item);
    }
    _timelineTilePool->EndOfRefresh(count);
    // Clearing the list has invalidated iterators to its old items, so all three nodes go back to
    // the end. Until SetUnlockedLevel runs there is no current item, and StartAnimationStep1 must
    // not be called on a filled timeline.
    _currentItem = _startNode = _endNode = _timelineItems.end();

    _lineSegments.clear();
    for (int index = 0; index < count; ++index) {
        const PlayerLevelUpUnlockConfig& entry = *_models[index];
        RectTransform& segment = _lineSegmentsPool->GetTile(index);
        segment.Owner().SetName(fmt::format("SegmentToLevel_{}", entry.value));
        // Segment i leads to item i from the item before it. For the first, one level below the
        // entry lies under the minimum, which resolves to the line's initial offset.
        const int startLevel = index == 0 ? entry.value - 1 : _models[index - 1]->value;
        float startX = GetItemCenterHorizontalPosition(startLevel);
        if (index > 0) {
            startX += GetLineTierCenterOffset(_models[index - 1]->tier);
        }
        segment.Owner().transform.SetLocalPosition({startX, _lineVerticalOffset, 0});
        // Both ends stop short of the markers by the offset of their tier. With items 200 wide,
        // the second segment runs between the centres 100 and 300; from a tier 1 marker to a tier
        // 3 marker it goes from 112 to 293, so it is 181 wide.
        const float endX = GetItemCenterHorizontalPosition(entry.value) - GetLineTierCenterOffset(entry.tier);
        segment.SetSize(Axis::HORIZONTAL, endX - startX);
        _lineSegments.emplace_back(&segment);
    }
    _lineSegmentsPool->EndOfRefresh(count);

    RectTransform& slider = RectTransform::Of(_progressSlider->Owner());
    slider.Owner().transform.SetLocalPosition({_lineInitialOffset, _lineVerticalOffset, 0});
    const float sliderWidth = GetItemCenterHorizontalPosition(_maxLevel) - _lineInitialOffset;
    slider.SetSize(Axis::HORIZONTAL, sliderWidth);
    // The maximum equals the width, so slider values are distances along the line, counted from
    // its initial offset. With no entries both are 0.
    _progressSlider->SetMaxValue(sliderWidth);
    // The level is still the one from the last SetUnlockedLevel, or 0 before the first call.
    // SetUnlockedLevel later refreshes the marker states, but it does not set the slider.
    SetSliderTo(_unlockedLevel);

    for (int index = 0; index < count; ++index) {
        const PlayerLevelUpUnlockConfig& entry = *_models[index];
        PlayerLevelUpMarkerContainerWidget& marker = _markersPool->GetTile(index);
        marker.Owner().transform.SetLocalPosition(
            {GetItemCenterHorizontalPosition(entry.value), _lineVerticalOffset, 0});
        marker.Initialize(entry.tier, entry.value < _unlockedLevel);
        marker.Owner().SetName(fmt::format("MarkerLvl_{}", entry.value));
        _markers[index] = &marker;
        _levelToMarkerIndex[entry.value] = index;
    }
    _markersPool->EndOfRefresh(count);

    _content->SetSize(Axis::HORIZONTAL, _itemWidth * static_cast<float>(count));
}

// Needs the entries from Setup. The level and the level-up flag are stored first because the state
// updates and the scrolling below read them instead of taking arguments.
void TimelineWidget::SetUnlockedLevel(int level, const std::string& levelFormat, bool isLevelUp)
{
    _unlockedLevel = level;
    _isLevelUp = isLevelUp;
    UpdateItemStates();
    UpdateMarkerStates();
    ScrollToUnlockedLevel();
    TurnOffParticles();
    _cursorText->SetText(Strings::Replace(levelFormat, PLAYER_LEVEL_PLACEHOLDER, std::to_string(level)));
}

void TimelineWidget::UpdateItemStates()
{
    if (_timelineItems.empty()) {
        _currentItem = _timelineItems.end();
        return;
    }
    // Below the first entry nothing is reached yet. The first item still becomes the current one,
    // so the animations have a node to start from; hasUnlockable stays false because its level
    // differs.
    if (_unlockedLevel < _minLevel) {
        _currentItem = _timelineItems.begin();
        for (const auto& item : _timelineItems) {
            item->SetContentState(PlayerLevelUpUnlockState::LOCKED);
        }
        return;
    }
    // Finds the highest entry level that the player has reached. With entries at 2, 5 and 10 and
    // the player at 7 this is 5, so the item for 5 becomes the current one.
    int reference = _minLevel;
    for (const Ref<PlayerLevelUpUnlockConfig>& entry : _models) {
        if (entry->value <= _unlockedLevel) {
            reference = entry->value;
        }
    }
    bool isOpened = true;
    for (auto node = _timelineItems.begin(); node != _timelineItems.end(); ++node) {
        const int level = (*node)->level();
        if (level == reference) {
            _currentItem = node;
        }
        // Once an item fails, all later ones stay locked. On a level-up to 5 with entries at 2, 5
        // and 10, the item for 5 is kept locked too, so that ActivateCurrentItem can open it after
        // the line has arrived.
        if (level > _unlockedLevel || (_isLevelUp && level == _unlockedLevel)) {
            isOpened = false;
        }
        (*node)->SetContentState(isOpened ? PlayerLevelUpUnlockState::NORMAL : PlayerLevelUpUnlockState::LOCKED);
    }
}

void TimelineWidget::UpdateMarkerStates()
{
    // On a level-up the markers show the level before, so the new marker stays locked until
    // ActivateCurrentItem unlocks it.
    const int reached = _isLevelUp ? _unlockedLevel - 1 : _unlockedLevel;
    for (int index = 0; index < std::ssize(_markers); ++index) {
        _markers[index]->SetUnlocked(reached >= _models[index]->value);
    }
}

void TimelineWidget::ScrollToUnlockedLevel()
{
    _scrollView->SetHorizontalNormalizedPosition(ScrollPositionFor(_unlockedLevel));
}

float TimelineWidget::ScrollPositionFor(int level) const
{
    const float viewport = _scrollView->Viewport().Size().x;
    // A positive offset puts the level to the right of the view's centre. Half a viewport is the
    // limit, as a larger shift would push the level out of view.
    const float offset = std::clamp(_desiredViewCenterXOffset, -viewport / 2, viewport / 2);
    const float x = std::max(_lineInitialOffset, GetItemCenterHorizontalPosition(level) - offset);
    const float content = _itemWidth * static_cast<float>(itemsCount());
    // The two early returns cover levels near the ends and also content no wider than the
    // viewport, so the division below is reached only with a positive divisor. For a viewport of
    // 600 and content of 2000, x = 1000 gives (1000 - 300) / 1400 = 0.5.
    if (x <= viewport / 2) {
        return 0;
    }
    if (x >= content - viewport / 2) {
        return 1;
    }
    return std::clamp((x - viewport / 2) / (content - viewport), 0.0f, 1.0f);
}

void TimelineWidget::SetSliderTo(int level)
{
    _progressSlider->SetValue(std::max(0.0f, GetItemCenterHorizontalPosition(level) - _lineInitialOffset));
}

float TimelineWidget::SliderValue() const
{
    return _progressSlider->Value();
}

// Maps a level to an x in the content, also for levels between two entries. Levels below the first
// entry give the line's start, and levels above the last give the last item's centre. With items
// 200 wide and entries at 2, 5 and 10, level 5 lies at 200 * 1.5 = 300, and level 7 at 200 * (1 +
// 0.5 + 2/5) = 380.
float TimelineWidget::GetItemCenterHorizontalPosition(int level) const
{
    if (_models.empty() || level < _minLevel) {
        return _lineInitialOffset;
    }
    level = std::min(level, _maxLevel);
    int keyIndex = 0;
    for (int index = 0; index < itemsCount(); ++index) {
        if (_models[index]->value <= level) {
            keyIndex = index;
        }
    }
    const int key = _models[keyIndex]->value;
    float fraction = 0;
    if (level != key) {
        // There is a next entry here: the level is capped at the last one, so a level that differs
        // from its key lies before it.
        const int next = _models[keyIndex + 1]->value;
        fraction = static_cast<float>(level - key) / static_cast<float>(next - key);
    }
    return _itemWidth * (static_cast<float>(keyIndex) + 0.5f + fraction);
}

// Reads the position from the placed objects, so the layout has to be done. Unlike the overload
// for a level, it counts from the line's start: an item at 200 with its widget at 100 inside and
// an initial offset of 40 gives 260, where the other overload gives 300. The end node yields the
// initial offset itself.
float TimelineWidget::GetItemCenterHorizontalPosition(ItemNode node) const
{
    if (node == _timelineItems.cend()) {
        return _lineInitialOffset;
    }
    const PlayerLevelUpUnlockContainerWidget& item = **node;
    const float x = item.Owner().transform.LocalPosition().x + item.unlockWidget().Owner().transform.LocalPosition().x;
    return std::max(0.0f, x - _lineInitialOffset);
}

// Half of the gap that the line leaves around a marker. Setup applies it on both sides, so a tier
// 1 marker sits in a gap of 24.
float TimelineWidget::GetLineTierCenterOffset(PlayerLevelUpUnlockTier tier)
{
    switch (tier) {
    case PlayerLevelUpUnlockTier::TIER_1:
        return 12;
    case PlayerLevelUpUnlockTier::TIER_2:
        return 10;
    case PlayerLevelUpUnlockTier::TIER_3:
        return 7;
    }
    return 0;
}

PlayerLevelUpUnlockTier TimelineWidget::currentTier() const
{
    if (_currentItem == _timelineItems.cend()) {
        return PlayerLevelUpUnlockTier::TIER_1;
    }
    return (*_currentItem)->unlockWidget().tier;
}

// False for a level between two entries: the current item then belongs to an earlier level.
bool TimelineWidget::hasUnlockable() const
{
    if (_currentItem == _timelineItems.cend()) {
        return false;
    }
    return (*_currentItem)->level() == _unlockedLevel;
}

TimelineWidget::ItemNode TimelineWidget::Next(ItemNode node)
{
    return node == _timelineItems.end() ? node : std::next(node);
}

// The end node stands for "no previous item", which WaitForStep1 relies on for the first item.
TimelineWidget::ItemNode TimelineWidget::Previous(ItemNode node)
{
    return node == _timelineItems.begin() ? _timelineItems.end() : std::prev(node);
}

int TimelineWidget::IndexOf(ItemNode node) const
{
    return static_cast<int>(std::distance(_timelineItems.cbegin(), Items::const_iterator(node)));
}

float TimelineWidget::ShareOfAnimatedWidth(float width) const
{
    return _animatedWidth > 0 ? width / _animatedWidth : 0;
}

void TimelineWidget::StartAnimationStep1()
{
    if (_timelineItems.empty()) {
        // With nothing to animate the signal is raised within this call, so listeners have to be
        // connected before it.
        TransitionInOver.Execute();
        return;
    }
    const float contentX = _content->AnchoredPosition().x;
    const float viewport = _scrollView->Viewport().Size().x;
    // Walks outwards from the current item until a node lies beyond each edge of the view or the
    // list ends. Items cut by an edge are thus included. The content's position decides what is in
    // view, so SetUnlockedLevel has to have scrolled first.
    _startNode = _currentItem;
    while (_startNode != _timelineItems.begin() && GetItemCenterHorizontalPosition(_startNode) >= -contentX) {
        --_startNode;
    }
    _endNode = _currentItem;
    while (std::next(_endNode) != _timelineItems.end() &&
           GetItemCenterHorizontalPosition(_endNode) <= viewport - contentX) {
        ++_endNode;
    }
    const ItemNode afterEnd = std::next(_endNode);

    MotionSequenceWithEqualDelay::Clips itemClips;
    MotionSequenceWithEqualDelay::Clips levelClips;
    bool isInStretch = false;
    for (auto node = _timelineItems.begin(); node != _timelineItems.end(); ++node) {
        isInStretch = (isInStretch || node == _startNode) && node != afterEnd;
        PlayerLevelUpUnlockWidget& widget = (*node)->unlockWidget();
        widget.SetAnimate(isInStretch);
        // Items outside the stretch are started at once without animation and stay out of the
        // sequences.
        if (!isInStretch) {
            widget.StartAnimation();
            continue;
        }
        itemClips.emplace_back(&widget.waitClip());
        TimelineLevelNumWidget& levelText = (*node)->levelText();
        // The number's colour change runs in the second step and takes as long as the line's move
        // there.
        levelText.changeStateClip().duration = _secondStepLineDuration;
        if (AbstractMotionClip* appearance = levelText.appearanceClip()) {
            appearance->TryInitializeAsCollection();
            appearance->ResetClip(true);
            levelClips.emplace_back(appearance);
        }
    }
    _itemsAppearanceSequence->RebuildSequence(itemClips, true);
    _itemsAppearanceSequence->ResetClipCollection();
    _itemsLevelAppearanceSequence->initializeWithTargetChildren = false;
    _itemsLevelAppearanceSequence->RebuildSequence(levelClips, true);

    const float from =
        _startNode == _timelineItems.begin() ? _lineInitialOffset : GetItemCenterHorizontalPosition(_startNode);
    // On a level-up the line first goes only to the level before; StartAnimationsStep2 covers the
    // rest.
    const float to = GetItemCenterHorizontalPosition(_isLevelUp ? _unlockedLevel - 1 : _unlockedLevel);
    _animatedWidth = GetItemCenterHorizontalPosition(_endNode) - from;
    // The full animated width takes the whole appearance duration and shorter ways take their
    // share, which keeps the speed even. A way of 400 out of 800 takes half the duration. A target
    // left of the start would give a negative time, hence the floor at 0.
    const float lineDuration = std::max(0.0f, ShareOfAnimatedWidth(to - from) * _lineAppearanceDuration);
    SliderMotionTween& slider = *_openedLineAppearanceMotionTween;
    slider.from = std::max(0.0f, from - _lineInitialOffset);
    slider.to = std::max(0.0f, to - _lineInitialOffset);
    slider.duration = lineDuration;
    _cursorSequence->movingType = PositionMovingType::LOCAL_POSITION;
    _cursorSequence->from = {from, _lineVerticalOffset, 0};
    _cursorSequence->to = {to, _lineVerticalOffset, 0};
    _cursorSequence->duration = lineDuration;
    _cursorSequence->Owner().SetActive(true);

    _lockedLineAppearanceSequence->ClearSequence();
    const bool isLast = std::next(_currentItem) == _timelineItems.end();
    // A segment leads to the item of its own index. On a level-up the one to the current item is
    // therefore still locked; otherwise the locked part starts with the next item, or stays at the
    // current one if that is the last.
    const ItemNode firstLocked = _isLevelUp || isLast ? _currentItem : std::next(_currentItem);
    const bool endsBefore = IndexOf(_endNode) < IndexOf(firstLocked);
    // If the stretch ends before the first locked item, the segments up to the end of the timeline
    // are played.
    const ItemNode lastLocked = endsBefore ? std::prev(_timelineItems.end()) : _endNode;
    float delay = 0;
    for (auto node = firstLocked; node != std::next(lastLocked); ++node) {
        const int index = std::min(IndexOf(node), static_cast<int>(_lineSegments.size()) - 1);
        RectTransform& segment = *_lineSegments[index];
        auto& clip = segment.Owner().RequireComponent<AbstractMotionClip>();
        clip.duration = ShareOfAnimatedWidth(segment.Size().x) * _lineAppearanceDuration;
        clip.ResetClip(true);
        _lockedLineAppearanceSequence->RegisterClip(clip, delay);
        // The next segment waits while the line would cross the gap on both sides of this marker.
        // At an animated width of 480 and a duration of 1, a tier 1 marker gives 24 / 480 = 0.05.
        // The first segment has no delay.
        delay =
            ShareOfAnimatedWidth(_lineAppearanceDuration * 2 * GetLineTierCenterOffset((*node)->unlockWidget().tier));
    }
    _lockedLineAppearanceSequence->ResetClipCollection();

    _markersAppearanceSequence->ClearSequence();
    const int firstMarker = IndexOf(_startNode);
    const int markerCount = IndexOf(_endNode) - firstMarker + 1;
    for (int index = firstMarker; index < firstMarker + markerCount; ++index) {
        PlayerLevelUpMarkerWidget& marker = _markers[index]->widget();
        // Each wait lasts as long as the line needs for one item width.
        marker.waitClip().duration = ShareOfAnimatedWidth(_itemWidth) * _lineAppearanceDuration;
        _markersAppearanceSequence->RegisterClip(marker.waitClip(), 0);
        marker.SetEnabled(false);
    }
    _markersAppearanceSequence->ResetClipCollection();

    _itemsAppearanceSequence->PlayForward();
    _itemsLevelAppearanceSequence->PlayForward();
    // The callback is added before playing, so that the end of the opened line can start the
    // locked one. The same tween serves the second step, so the handler takes its callback off
    // again.
    slider.AddCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::StartLockedLineAppearance});
    slider.PlayForward();
    _markersAppearanceSequence->PlayForward();
    _cursorSequence->PlayForward();
    // Comes after the sequences have been started: the routine takes an item sequence that is not
    // playing as finished.
    StartRoutine(WaitForStep1());
}

void TimelineWidget::StartLockedLineAppearance()
{
    // Without this, the end of the second step would play the locked line once more.
    _openedLineAppearanceMotionTween->RemoveCallback(MotionCallBackType::FINISH_FORWARD,
                                                     {this, &Self::StartLockedLineAppearance});
    _lockedLineAppearanceSequence->PlayForward();
}

/// The appearance is over once the items have come in and the item before the player's stands opened.
Task<> TimelineWidget::WaitForStep1()
{
    const ItemNode previous = Previous(_currentItem);
    co_await WaitUntil(
        [this, previous] {
            const bool isPreviousOpened =
                previous == _timelineItems.end() || (*previous)->unlockWidget().isOpenedIdle();
            return !_itemsAppearanceSequence->IsPlaying() && isPreviousOpened;
        },
        "the timeline's items to come in");
    // The level-up step starts only now, so the line does not move on while items are still coming
    // in or the previous one is still opening.
    if (_isLevelUp) {
        StartAnimationsStep2();
    } else {
        TransitionInOver.Execute();
    }
}

// Moves the line from the level before to the new one. Slider, cursor and particles share the
// start, the end and the duration, so they travel together; a change to one has to be made to all.
// A level without an entry moves the line too: between entries at 2 and 5, reaching 4 takes it
// from one third of the way to two thirds.
void TimelineWidget::StartAnimationsStep2()
{
    const float p0 = GetItemCenterHorizontalPosition(_unlockedLevel - 1);
    const float p1 = GetItemCenterHorizontalPosition(_unlockedLevel);
    SliderMotionTween& slider = *_openedLineAppearanceMotionTween;
    slider.from = std::max(0.0f, p0 - _lineInitialOffset);
    slider.to = std::max(0.0f, p1 - _lineInitialOffset);
    slider.duration = _secondStepLineDuration;
    slider.AddCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::ActivateCurrentItem});
    slider.PlayForward();

    _cursorSequence->from = {p0, _lineVerticalOffset, 0};
    _cursorSequence->to = {p1, _lineVerticalOffset, 0};
    _cursorSequence->duration = _secondStepLineDuration;
    _cursorSequence->Owner().SetActive(true);
    _cursorSequence->PlayForward();

    PositionMotionTween2& particles = *_levelUpParticlesTween;
    particles.movementType = MovingType::LOCAL_POSITION;
    particles.Owner().transform.SetLocalPosition({p0, _lineVerticalOffset, 0});
    particles.Owner().SetActive(true);
    particles.from = {p0, _lineVerticalOffset, 0};
    particles.to = {p1, _lineVerticalOffset, 0};
    particles.duration = _secondStepLineDuration;
    particles.PlayForward();

    // The first item has no predecessor to step back to.
    if (_currentItem != _timelineItems.begin()) {
        (*std::prev(_currentItem))->levelText().changeStateClip().PlayForward();
    }
    (*_currentItem)->levelText().changeStateClip().PlayForward();
}

void TimelineWidget::ActivateCurrentItem()
{
    _openedLineAppearanceMotionTween->RemoveCallback(MotionCallBackType::FINISH_FORWARD,
                                                     {this, &Self::ActivateCurrentItem});
    // Has to precede the marker lookup below, since LevelToIndex throws for a level that has no
    // entry.
    if (!hasUnlockable()) {
        TransitionInOver.Execute();
        return;
    }
    (*_currentItem)->unlockWidget().SetActive(true);
    PlayerLevelUpMarkerContainerWidget& marker = *_markers[LevelToIndex(_unlockedLevel)];
    marker.SetUnlocked(true);
    marker.widget().PlayAnimation();
    GameAccessor::Dispatch(OneShotSoundCommand{.soundPath = GameSoundEvents::TIMELINE_MILESTONE});
    // A tier 1 item ends the appearance at once. For other tiers the signal waits until the item's
    // widget reports that it stands active.
    if (currentTier() != PlayerLevelUpUnlockTier::TIER_1) {
        StartRoutine(WaitForActiveItem());
        return;
    }
    TransitionInOver.Execute();
}

Task<> TimelineWidget::WaitForActiveItem()
{
    // The current item is read anew at every check, so it has to stay on a real item until the
    // wait is over.
    co_await WaitUntil([this] { return (*_currentItem)->unlockWidget().isActiveIdle(); },
                       "the timeline's new item to stand active");
    TransitionInOver.Execute();
}

void TimelineWidget::StartAnimationNextItem()
{
    // The end node is tested first, because stepping past it is undefined. On the last item there
    // is no next tile to address.
    if (_currentItem == _timelineItems.end() || std::next(_currentItem) == _timelineItems.end()) {
        return;
    }
    // The event name starts with the scene object's name, so renaming the object changes the
    // event: "Tile3" sends "Tile3EvTileNext".
    const std::string& name = (*std::next(_currentItem))->unlockWidget().Owner().Name();
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = name + "EvTileNext", .isDelayed = true});
}

void TimelineWidget::TurnOffParticles()
{
    _levelUpParticlesTween->Owner().SetActive(false);
}

// Works on the second segment, the one after the first item. With the player at the first entry,
// the start moves back to the marker's centre and the width grows by the same offset, so the gap
// closes while the right end stays. Each call widens the segment again; only Setup restores it.
void TimelineWidget::MakeLineSeamless()
{
    if (_lineSegments.size() < 2) {
        return;
    }
    RectTransform& segment = *_lineSegments[1];
    segment.SetSize(Axis::HORIZONTAL, segment.Size().x + GetLineTierCenterOffset(currentTier()));
    Vector3 position = segment.Owner().transform.LocalPosition();
    position.x = GetItemCenterHorizontalPosition(_unlockedLevel);
    segment.Owner().transform.SetLocalPosition(position);
}

} // namespace Halberd
