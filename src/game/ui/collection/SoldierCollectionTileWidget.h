#pragma once

#include "base/math/Color.h"
#include "base/signals/Signal.h"
#include "engine/ui/text/TextReadings.h"
#include "game/kit/toolkit/widgets/BaseAutoCleanUpWidget.h"
#include "game/ui/collection/BasicGearWidget.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {
class Image;
class Sprite;
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class BadgeNotificationWidget;
class HB_BaseButton;
class HB_StandardButton;
class SoldierRankWidget;

/// The card of one soldier of the roster, in one of three looks: owned, ready to activate (not owned, with the tokens
/// to unlock it) and locked. The owning screen works out every text, picture and flag; the tile only decides what
/// shows and in which colour.
class SoldierCollectionTileWidget : public BaseAutoCleanUpWidget
{
    DECLARE_TYPE(SoldierCollectionTileWidget, BaseAutoCleanUpWidget);

public:
    /// Everything that the full form shows. Pictures may be empty.
    struct Content
    {
        int index = 0;
        uint32_t soldierID = 0;
        bool isUnlocked = false;
        bool newWeapon = false;
        ReadableText name;
        ReadableText firstName;
        /// Not shown.
        std::string weaponName;
        std::string soldierLevel;
        std::string gearGrade;
        std::string tokenCount;
        /// Empty or "0" hides the power line.
        std::string powerText;
        int rank = 0;
        bool isMaxRank = false;
        /// The token gauge, 0 to 1; at 1 a soldier not owned is ready to activate.
        float rankCompletion = 0;
        Color weaponTierColor = Color::WHITE;
        Ref<Sprite> portrait;
        Ref<Sprite> weaponIcon;
        Ref<Sprite> factionIcon;
        Ref<Sprite> roleIcon;
        /// One per gear slot; without them the icons keep their states.
        std::optional<std::vector<BasicGearWidget::BasicGearState>> gearStates;
        Ref<Sprite> tokenIcon;
        Ref<Sprite> bonusFactionIcon;
        Ref<Sprite> bonusTraitIcon;
    };

    static void Describe(TypeBuilder<SoldierCollectionTileWidget>& type);

    /// Once, before the first SetSoldierTile.
    void InitTile(int nbGearPerSoldier, const std::string& activateKeyword);

    void SetSoldierTile(const Content& content);
    /// For screens that show no weapon, gear, token or team bonus.
    void SetSoldierTile(int index, uint32_t soldierID, bool isUnlocked, const ReadableText& name,
                        const ReadableText& firstName, const std::string& tokenCount, const std::string& powerText,
                        int rank, bool isMaxRank, float rankCompletion, Ref<Sprite> portrait, Ref<Sprite> factionIcon,
                        Ref<Sprite> roleIcon);

    void SetGearInfoVisibility(bool isVisible);
    void SetRankInfoVisibility(bool isVisible);
    void SetTokenInfoVisibility(bool isVisible);
    void RefreshBackgroundSprite(Ref<Sprite> sprite);
    void RefreshWeaponRarity(float alpha);

    uint32_t SoldierID() const { return _soldierID; }
    BadgeNotificationWidget& BadgeNotification() const;

    Signal<SoldierCollectionTileWidget&, uint32_t> onTileClicked;
    Signal<SoldierCollectionTileWidget&, uint32_t> onActivateClicked;
    /// With whether the card is pressed.
    Signal<SoldierCollectionTileWidget&, bool, uint32_t> onTilePressed;

    Handle<BadgeNotificationWidget> badgeNotification;

private:
    enum class Look
    {
        OWNED,
        READY_TO_ACTIVATE,
        LOCKED
    };

    void OnCreate() override;
    void OnDestroy() override;

    void ApplyLook(Look look, bool isMaxRank);
    void SetTutorialReferences(int index);
    static void ShowSprite(Image* image, Ref<Sprite> sprite);

    void OnTileClicked(int) { onTileClicked.Execute(*this, _soldierID); }
    void OnTilePressed(bool isPressed) { onTilePressed.Execute(*this, isPressed, _soldierID); }
    void OnActivateClicked(int) { onActivateClicked.Execute(*this, _soldierID); }

    Handle<SceneObject> _rankGauge;
    Handle<SceneObject> _rankGaugeCompleted;
    Handle<Text> _nameText;
    Handle<Text> _firstName;
    Handle<Text> _gearLevelText;
    Handle<Text> _powerText;
    Handle<Text> _tokenCompletion;
    Handle<Image> _tokenImage;
    Handle<Text> _soldierLevel;
    Handle<Image> _powerPanel;
    Handle<Image> _levelPanel;
    Handle<Image> _soldierPortrait;
    Handle<Image> _background;
    Handle<Image> _weaponImage;
    Handle<Image> _weaponRarity;
    Handle<Image> _rankGaugeFiller;
    Handle<Image> _factionIcon;
    Handle<Image> _roleIcon;
    Handle<Image> _perkFactionIcon;
    Handle<Image> _perkTraitIcon;
    Handle<SceneObject> _newWeaponIcon;
    Handle<SceneObject> _rankParent;
    Handle<SceneObject> _gearParent;
    Ref<Template> _rankTemplate;
    Ref<Template> _basicGearTemplate;
    Handle<HB_StandardButton> _activateButton;
    Handle<HB_BaseButton> _tileButton;
    Handle<SceneObject> _newText;
    Handle<SceneObject> _newGlow;
    Handle<SceneObject> _lockedGlitch;
    Ref<Sprite> _unlockedBackgroundSprite;
    Ref<Sprite> _lockedBackgroundSprite;
    Ref<Sprite> _activateBackgroundSprite;

    Handle<SceneObject> _activateFeedback;
    uint32_t _soldierID = 0;
    Handle<SoldierRankWidget> _rankWidget;
    std::vector<Handle<BasicGearWidget>> _gearWidgets;
};

} // namespace Halberd
