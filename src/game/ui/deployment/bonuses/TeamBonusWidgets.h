#pragma once

#include "base/math/Color.h"
#include "base/signals/Signal.h"
#include "game/kit/toolkit/AbstractWidget.h"

namespace Engine {
class Animator;
class Image;
class Material;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_BaseButton;
class SoldiersConfigModel;
class SwapColorMaterialBehaviour;
class TeamBonusConfig;
enum class TeamBonusType;

/// How a tier line of a bonus's description is drawn.
enum class TeamBonusTierStateEnum
{
    Disactivated,
    Activated,
    Highligted
};

/// The colour index of a reached tier: a bonus with fewer than three tiers draws its top tier in the top colour.
int GetTeamBonusColorIndex(const TeamBonusConfig& config, int activatedIndex);

/// Loads a bonus's icon, or the generic ability icon when it has none.
Ref<Sprite> LoadTeamBonusIcon(const TeamBonusConfig& config);

/// A bonus's icon on the background of its kind and tier.
class TeamBonusWidget final : public AbstractWidget
{
    DECLARE_TYPE(TeamBonusWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<TeamBonusWidget>& type);

    void SetTeamBonusIcon(Ref<Sprite> icon);
    void SetTeamBonusIcon(Ref<Sprite> icon, TeamBonusType teamBonusType);
    void SetTeamBonusIcon(Ref<Sprite> icon, TeamBonusType teamBonusType, int activatedIndex);
    /// None for tier 0 or a tier past the array: the image's own material.
    Ref<Material> GetThresholdMaterial(int activatedIndex) const;
    void Hide();

private:
    const std::vector<Ref<Sprite>>& Backgrounds(TeamBonusType type) const;

    std::vector<Ref<Sprite>> _factionBackground;
    std::vector<Ref<Sprite>> _traitBackground;
    Ref<Material> _neutralMaterial;
    std::vector<Ref<Material>> _tierMaterial;
    Handle<SceneObject> _root;
    Handle<Image> _icon;
    Handle<Image> _background;
};

/// One tier of a bonus's description: its threshold and what it gives, lit, highlighted or locked.
class TeamBonusTierDescriptionWidget final : public AbstractWidget
{
    DECLARE_TYPE(TeamBonusTierDescriptionWidget, AbstractWidget);

public:
    static constexpr float FACTION_THRESHOLD_POSITION_VERTICAL = -3.0f;
    static constexpr float TRAIT_THRESHOLD_POSITION_VERTICAL = 1.0f;

    static void Describe(TypeBuilder<TeamBonusTierDescriptionWidget>& type);

    /// An index other than 1 to 3 keeps the previous tier's threshold and description.
    void SetTierDescription(int thresholdIndex, const TeamBonusConfig& config,
                            const SoldiersConfigModel& soldiersConfigModel, TeamBonusTierStateEnum tierState);
    static Color GetThresholdColor(int thresholdIndex);

private:
    Handle<SceneObject> _root;
    Handle<Animator> _animator;
    Handle<SwapColorMaterialBehaviour> _swapMaterialBehaviour;
    Handle<CustomText> _threshold;
    Handle<Image> _thresholdBackGround;
    Handle<Image> _shortGlow;
    Handle<CustomText> _tierDescription;
    std::vector<Ref<Sprite>> _factionBackground;
    std::vector<Ref<Sprite>> _traitBackground;
    Ref<Sprite> _factionShortGlow;
    Ref<Sprite> _traitShortGlow;

    std::string _localizedDescription;
    int _thresholdValue = 0;
};

/// A clickable bonus icon of the pick-team screen, with the number of matching soldiers and the thresholds. It plays
/// a tier's animation only when it shows a higher tier than it last showed.
class TeamBonusIconWidget final : public AbstractWidget
{
    DECLARE_TYPE(TeamBonusIconWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<TeamBonusIconWidget>& type);

    void SetBonus(const TeamBonusConfig& config, int numSoldiers, int activatedIndex);
    void ClearBonus();
    bool HasBonus() const { return _bonusId != 0; }
    uint32_t BonusId() const { return _bonusId; }

    /// The thresholds, those reached in the colour of the tier reached: "2/4/6".
    std::string FormatThresholds(const TeamBonusConfig& config, int activatedIndex);
    Ref<Material> GetThresholdMaterial(int index) const;
    Color GetThresholdColor(int index) const;
    Color GetThresholdSecondaryColor(int index) const;
    void PlayAnimationIfNeeded(int numSoldiers, int currentIndex);

    /// With the bonus and the tier reached.
    Signal<uint32_t, int> bonusIconClicked;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClick(int);
    void AppendThreshold(int threshold, int tier, int activatedIndex, Color reachedColor);
    template <class T>
    const T& ByKind(TeamBonusType type, const T& faction, const T& trait) const;

    Handle<SceneObject> _root;
    Handle<Image> _iconImage;
    Handle<Image> _backgroundImage;
    Handle<Image> _badgeImage;
    Handle<Image> _maskImage;
    Handle<Image> _shortGlowImage;
    Handle<Image> _wideGlowImage;
    Handle<Image> _blurGlowImage;
    Handle<CustomText> _topText;
    Handle<CustomText> _bottomText;
    Handle<HB_BaseButton> _button;
    Handle<Animator> _animator;
    Color _normalColor = Color::WHITE;
    Color _normalSecondaryColor = Color::WHITE;
    std::vector<Ref<Material>> _tierMaterial;
    std::vector<Ref<Sprite>> _factionBackground;
    std::vector<Ref<Sprite>> _traitBackground;
    std::vector<Ref<Sprite>> _badgeBackground;
    Ref<Sprite> _factionMask;
    Ref<Sprite> _traitMask;
    Ref<Sprite> _factionShortGlow;
    Ref<Sprite> _factionWideGlow;
    Ref<Sprite> _traitShortGlow;
    Ref<Sprite> _traitWideGlow;
    Ref<Sprite> _factionBlurGlow;
    Ref<Sprite> _traitBlurGlow;

    uint32_t _bonusId = 0;
    int _activatedIndex = 0;
    /// The last tier shown, kept across ClearBonus.
    int _previousIndex = 0;
    std::string _thresholdsText;
};

/// One bonus of the battle's team bonus panel.
class TeamBonusBattleWidget final : public AbstractWidget
{
    DECLARE_TYPE(TeamBonusBattleWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<TeamBonusBattleWidget>& type);

    /// The panel passes the colour index as `activatedIndex`.
    void SetTeamBonusWidget(std::string newTeamBonusId, Ref<Sprite> icon, TeamBonusType teamBonusType,
                            int activatedIndex, Ref<Sprite> flares);
    Ref<Material> GetThresholdMaterial(int index) const;
    Ref<Sprite> GetBackgroundSprite(TeamBonusType teamBonusType, int index) const;
    void SetActive();
    void SetInactive();
    void SetHighlighted();
    void SetAnimatorTier();
    void ShowHideBonus(bool isShowed);

    const std::string& TeamBonusId() const { return _teamBonusId; }
    int Tier() const { return _tier; }

private:
    std::vector<Ref<Sprite>> _factionBackground;
    std::vector<Ref<Sprite>> _traitBackground;
    Ref<Sprite> _factionShadow;
    Ref<Sprite> _traitShadow;
    std::vector<Ref<Material>> _tierMaterial;
    Handle<Animator> _animator;
    Handle<Image> _icon;
    Handle<Image> _background;
    Handle<Image> _shadow;
    Handle<Image> _flares;

    std::string _teamBonusId;
    int _tier = 0;
};

/// A soldier's portrait in the team bonus popup, marked when the soldier counts for the bonus and locked otherwise.
class TeamBonusSoldierPortraitWidget final : public AbstractWidget
{
    DECLARE_TYPE(TeamBonusSoldierPortraitWidget, AbstractWidget);

public:
    static constexpr const char* LOCKED_ANIMATION_NAME = "TeamBonusPopupPortrait_Locked";

    static void Describe(TypeBuilder<TeamBonusSoldierPortraitWidget>& type);

    void SetPortrait(uint32_t soldierId, Ref<Sprite> portraitSprite, bool enabled);
    void ClearPortrait();
    uint32_t SoldierId() const { return _soldierId; }

    /// Pressed or released, the soldier and the widget.
    Signal<bool, uint32_t, TeamBonusSoldierPortraitWidget*> onPortraitPressed;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPress(bool isPressed);

    Handle<Image> _portrait;
    Handle<SwapColorMaterialBehaviour> _swapMaterialBehaviour;
    Handle<HB_BaseButton> _button;
    Handle<SceneObject> _highlightSceneObject;
    uint32_t _soldierId = 0;
};

/// The small bonus icon of a picked soldier's slot.
class MinimalTeamBonusIconWidget final : public AbstractWidget
{
    DECLARE_TYPE(MinimalTeamBonusIconWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<MinimalTeamBonusIconWidget>& type);

    void SetBonus(const TeamBonusConfig& config);
    void PlayHighlightAnimation();
    bool IsFactionBonus() const { return _isFactionBonus; }

private:
    Handle<Animator> _animator;
    Handle<Image> _iconImage;
    bool _isFactionBonus = true;
};

} // namespace Halberd
