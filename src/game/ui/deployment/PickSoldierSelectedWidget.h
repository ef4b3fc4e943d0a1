#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "game/kit/toolkit/widgets/BaseAutoCleanUpWidget.h"

namespace Engine {
class Image;
class Sprite;
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class GatingTypeLinePoolWidget;
class HB_BaseButton;
class HB_StandardButton;
class MinimalTeamBonusIconWidget;
class SoldierRankWidget;
class SoldierTeamElement;
class TutorialElementView;
enum class TeamBonusType;

/// One place of the picked team: the soldier with its names, level, power, gear grade, weapon, role and abilities, and
/// the soft gating rules it earns a bonus from; or the empty placeholder.
class PickSoldierSelectedWidget final : public BaseAutoCleanUpWidget
{
    DECLARE_TYPE(PickSoldierSelectedWidget, BaseAutoCleanUpWidget);

public:
    static void Describe(TypeBuilder<PickSoldierSelectedWidget>& type);

    /// How long a trait's highlight waits when it is delayed, in seconds.
    static constexpr float TRAIT_HIGHLIGHT_DELAY = 5.0f;

    void InitWidget();
    /// Fills the place with the soldier; `gearRank` is the gear grade as it is shown.
    void SetPickSoldierSelectedTile(const SoldierTeamElement& element, const std::string& gearRank);
    void ClearPickSoldierSelectedTile();
    void ShowSoldierSelectedTile(bool show);

    /// A soft rule's line, without its own value: the text carries it.
    void AddGating(int index, const std::string& paramName, const Ref<Sprite>& paramIcon);
    void EndOfRefreshGating(int length);

    /// A faction's highlight plays at once; a trait's too, or after TRAIT_HIGHLIGHT_DELAY when `delayed`.
    void PlayTeamBonusHighlightAnimation(TeamBonusType bonusType, bool delayed);

    void DisplayLoading(bool isLoading);
    bool IsTileUsed() const { return _soldierID != 0; }
    uint32_t SoldierID() const { return _soldierID; }
    Handle<SceneObject> HoldFeedbackAnchor() const { return _holdFeedbackAnchorTransform; }

    Signal<uint32_t> onTileClicked;
    Signal<bool, uint32_t, PickSoldierSelectedWidget&> onTilePressed;
    Signal<uint32_t> onUpgradeButtonClicked;
    Signal<uint32_t> onSoldierAbilitiesClicked;

private:
    void OnDestroy() override;

    void OnTileButtonClicked(int);
    void OnTileButtonPressed(bool pressed);
    void OnUpgradeClicked(int);
    void OnAbilitiesClicked(int);
    Task<> PlayTraitHighlightLater();

    Ref<Template> _rankTemplate;
    Handle<SceneObject> _rankParent;
    Handle<TutorialElementView> _tutorialElementView;
    Handle<SceneObject> _detailledInfosParent;
    Handle<SceneObject> _loadingRoot;
    Handle<SceneObject> _emptySoldierTemplate;
    Handle<Image> _weaponRarity;
    Handle<Image> _weaponIcon;
    Handle<Image> _roleIcon;
    Handle<Image> _activeAbilityIcon;
    Handle<Image> _passiveAbilityIcon;
    Handle<SceneObject> _passiveAbilityLock;
    Handle<MinimalTeamBonusIconWidget> _factionIcon;
    Handle<MinimalTeamBonusIconWidget> _traitIcon;
    Handle<Text> _soldierName;
    Handle<Text> _soldierFirstName;
    Handle<Text> _emptyLabel;
    Handle<Text> _levelText;
    Handle<Text> _powerText;
    Handle<Text> _gearRankLabel;
    Handle<HB_StandardButton> _upgradeButton;
    Handle<HB_BaseButton> _abilitiesButton;
    Ref<Template> _gatingTypeLineWidget;
    Handle<SceneObject> _gatingTypeLinePoolParent;
    Handle<SceneObject> _onSiteRoot;
    Handle<SceneObject> _holdFeedbackAnchorTransform;

    Handle<SoldierRankWidget> _rankWidget;
    Handle<HB_BaseButton> _tileButton;
    uint32_t _soldierID = 0;
    Handle<GatingTypeLinePoolWidget> _gatingLines;
};

} // namespace Halberd
