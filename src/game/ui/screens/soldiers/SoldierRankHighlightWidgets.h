#pragma once

#include "base/tasks/Task.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class SoldierRankWidget;

/// Rank stars with one star made larger under a glow: the rank that an upgrade leads to.
class SoldierRankHighlightedWidget final : public Component
{
    DECLARE_TYPE(SoldierRankHighlightedWidget, Component);

public:
    static void Describe(TypeBuilder<SoldierRankHighlightedWidget>& type);

    /// The stars without a highlight.
    void SetRank(bool isUnlocked, int rank);
    void HighlightRank(int highlightedRank);

private:
    void OnLateUpdate() override;

    Handle<SoldierRankWidget> _soldierRank;
    Handle<Image> _glow;
    /// None below 1.
    int _highlightedRank = 0;
};

/// The soldier of the rank-up popup: portrait, faction and the stars of the rank it goes up to, that rank highlighted.
class RankUpSoldierPortraitWidget final : public Component
{
    DECLARE_TYPE(RankUpSoldierPortraitWidget, Component);

public:
    static void Describe(TypeBuilder<RankUpSoldierPortraitWidget>& type);

    void SetSoldierPortrait(Ref<Sprite> portrait, Ref<Sprite> faction, int rank);
    void HighllightRank(int highlightRank);

private:
    Handle<Image> _portrait;
    Handle<Image> _faction;
    Handle<SoldierRankHighlightedWidget> _rankWidget;
};

/// One star of an upgrade ceremony, which turns into an enhanced star in a puff of smoke. The ceremony runs its two
/// routines: the colour swap as a rank above five is reached, and its end.
class MotionRankIconWidget final : public Component
{
    DECLARE_TYPE(MotionRankIconWidget, Component);

public:
    static void Describe(TypeBuilder<MotionRankIconWidget>& type);

    static constexpr char COLOR_SWAP_STATE[] = "RankIcon_ColorSwap";
    /// Seconds between the start of the swap and the enhanced star.
    static constexpr float SWAP_DELAY = 0.16f;

    void SetStarUnlocked(bool isUnlocked);
    Task<> StartColorSwapMotion();
    Task<> StopColorSwapMotion();

private:
    Ref<Sprite> unlockedRankIcon;
    Ref<Sprite> lockedRankIcon;
    Handle<Animator> animator;
    Handle<SceneObject> smokeParticle;
    Handle<SceneObject> enhancedStarSceneObject;
    Handle<Image> rankIconImage;
};

} // namespace Halberd
