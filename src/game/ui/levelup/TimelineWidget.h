#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "engine/scene/Component.h"
#include "game/data/unlockables/PlayerLevelUpUnlockConfig.h"

#include <list>

namespace Engine {
class RectTransform;
class ScrollView;
class Slider;
} // namespace Engine

namespace Halberd {

class CustomText;
class MotionSequence;
class MotionSequenceWithEqualDelay;
class PlayerLevelUpMarkerContainerWidget;
class PlayerLevelUpMarkerTilePoolWidget;
class PlayerLevelUpUnlockContainerWidget;
class PlayerLevelUpUnlockTilePoolWidget;
class PositionMotionTween;
class PositionMotionTween2;
class RectTilePoolWidget;
class SliderMotionTween;

/// The strip of the level-up timeline: one item a level that brings an unlock, a line through their markers, and a
/// slider with a cursor at the player's level. It lays itself out from the entries, scrolls to the player's level, and
/// plays the appearance of what is in view, then on a level-up the step from the old level to the new one.
class TimelineWidget final : public Component
{
    DECLARE_TYPE(TimelineWidget, Component);

public:
    using Entries = std::vector<Ref<PlayerLevelUpUnlockConfig>>;
    using Items = std::list<Handle<PlayerLevelUpUnlockContainerWidget>>;
    using ItemNode = Items::iterator;

    static void Describe(TypeBuilder<TimelineWidget>& type);

    void Initialize();
    /// The entries ascend by level, each level once.
    void Setup(Entries models, const std::string& levelFormat);
    void SetUnlockedLevel(int level, const std::string& levelFormat, bool isLevelUp);

    void StartAnimationStep1();
    void StartAnimationsStep2();
    void ActivateCurrentItem();
    void StartLockedLineAppearance();
    void StartAnimationNextItem();
    void TurnOffParticles();
    void PrepareAnimations() { TurnOffParticles(); }
    void MakeLineSeamless();

    int unlockedLevel() const { return _unlockedLevel; }
    int minLevel() const { return _minLevel; }
    int itemsCount() const { return static_cast<int>(_models.size()); }
    PlayerLevelUpUnlockTier currentTier() const;
    bool hasUnlockable() const;

    int LevelToIndex(int level) const { return _levelToMarkerIndex.at(level); }
    int IndexToLevel(int index) const { return index + _minLevel; }

    float GetItemCenterHorizontalPosition(int level) const;
    float GetItemCenterHorizontalPosition(ItemNode node) const;
    static float GetLineTierCenterOffset(PlayerLevelUpUnlockTier tier);

    /// The content's horizontal scroll for a level: 0 at the left end, 1 at the right.
    float ScrollPositionFor(int level) const;

    const Items& timelineItems() const { return _timelineItems; }
    const std::vector<Handle<PlayerLevelUpMarkerContainerWidget>>& markers() const { return _markers; }
    float SliderValue() const;

    /// The appearance is over.
    Signal<> TransitionInOver;

private:
    void UpdateItemStates();
    void UpdateMarkerStates();
    void ScrollToUnlockedLevel();
    void SetSliderTo(int level);
    ItemNode Next(ItemNode node);
    ItemNode Previous(ItemNode node);
    int IndexOf(ItemNode node) const;
    /// Shares of the animated width; 0 when nothing is animated.
    float ShareOfAnimatedWidth(float width) const;
    Task<> WaitForStep1();
    Task<> WaitForActiveItem();

    Handle<RectTransform> _content;
    Handle<PlayerLevelUpUnlockTilePoolWidget> _timelineTilePool;
    Handle<RectTilePoolWidget> _lineSegmentsPool;
    float _lineInitialOffset = 40;
    float _lineVerticalOffset = 0;
    Handle<PlayerLevelUpMarkerTilePoolWidget> _markersPool;
    Handle<Slider> _progressSlider;
    Handle<ScrollView> _scrollView;
    Handle<CustomText> _cursorText;
    float _desiredViewCenterXOffset = 0;

    Handle<MotionSequenceWithEqualDelay> _itemsAppearanceSequence;
    Handle<MotionSequenceWithEqualDelay> _itemsLevelAppearanceSequence;
    Handle<SliderMotionTween> _openedLineAppearanceMotionTween;
    Handle<PositionMotionTween2> _levelUpParticlesTween;
    Handle<MotionSequence> _lockedLineAppearanceSequence;
    Handle<MotionSequence> _markersAppearanceSequence;
    Handle<PositionMotionTween> _cursorSequence;
    float _lineAppearanceDuration = 1;
    float _secondStepLineDuration = 1;

    Items _timelineItems;
    std::vector<Handle<PlayerLevelUpMarkerContainerWidget>> _markers;
    std::map<int, int> _levelToMarkerIndex;
    std::vector<Handle<RectTransform>> _lineSegments;
    Entries _models;
    float _itemWidth = 0;
    int _maxLevel = 0;
    int _minLevel = 0;
    ItemNode _currentItem;
    int _unlockedLevel = 0;
    bool _isLevelUp = false;
    ItemNode _startNode;
    ItemNode _endNode;
    float _animatedWidth = 0;
};

} // namespace Halberd
