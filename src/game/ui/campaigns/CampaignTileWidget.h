#pragma once

#include "base/math/Color.h"
#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "base/types/Enum.h"
#include "engine/ui/text/TextReadings.h"
#include "game/data/kinds/GameMode.h"
#include "game/kit/decoration/animators/TileAnimations.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/kit/toolkit/widgets/BaseAutoCleanUpWidget.h"

namespace Engine {
class Animator;
class Image;
class Material;
class RectTransform;
class Sprite;
class Template;
} // namespace Engine

namespace Halberd {

class CurrencyWidget;
class CustomText;
class HB_BaseButton;
class TutorialElementView;

enum class CampaignTileStateEnum
{
    AVAILABLE,
    LOCKED,
    ANNOUCED,
};
ENUM_NAMES(CampaignTileStateEnum, AVAILABLE, LOCKED, ANNOUCED)

/// A campaign, an event or a daily operation on a campaign choice screen: its title over layered artwork and effects,
/// whether it can be entered, its completion, its countdown and an information button.
class CampaignTileWidget final : public BaseAutoCleanUpWidget,
                                 public ITileAnimationReceiver,
                                 public IBorderAnimationReceiver
{
    DECLARE_TYPE(CampaignTileWidget, BaseAutoCleanUpWidget);

public:
    static void Describe(TypeBuilder<CampaignTileWidget>& type);

    static constexpr int ANIMATIONS_MINQUALITYLEVEL = 2;
    /// Tutorial steps point at a campaign's tile as this, "_" and the campaign's id.
    static constexpr char TUTORIAL_PREFIX[] = "campaign";
    static constexpr Vector2 INFO_BUTTON_POS_HIGH{-16, -16};
    static constexpr Vector2 INFO_BUTTON_POS_LOW{-16, -60};
    /// The info button's, before "_" and the tile's instance id.
    static constexpr char INFO_BUTTON_NAME[] = "Info";
    /// The top of a closed tile's artwork, whatever the screen.
    static constexpr char GRADIENT_TOP_COLOR[] = "#173A66";

    /// Once, by whoever makes the tile.
    void Init();

    /// Either effect may be empty. Rebuilds the tile's effects and artwork.
    void SetCommons(uint32_t campaignID, const ReadableText& title, const ReadableText& subTitle,
                    Ref<Sprite> backgroundSprite, const std::string& borderHexaColor,
                    Ref<BorderAnimationStruct> borderEffect, Ref<TileAnimationStruct> tileEffect,
                    const std::string& parallax1Path, const std::string& parallax2Path,
                    const std::string& parallax3Path, GameMode gameMode);
    void SetState(CampaignTileStateEnum state);
    void SetRequirement(const ReadableText& requirement);
    void SetCompletion(int completion);
    void SetTimer(const std::string& time, bool isFinishingSoon);
    void ShowTimer();
    void HideTimer();
    void SetHeader(const std::string& campaignDetails);
    /// With the attempts left out of the most, beside the details.
    void SetHeader(int actualTries, int totalTries, const std::string& campaignDetails, const std::string& iconPath);
    void HideHeader();
    void HideInfoButton();
    /// The colour that the screen gives its closed tiles, kept with the gradient's top on the artwork's material.
    void SetDesaturateColor(Color color);

    /// The anchors of the effects. The middle one is left out on devices below the animations' quality.
    SceneObject* Back() const override { return backParent.Get(); }
    SceneObject* Mid() const override;
    SceneObject* Front() const override { return frontParent.Get(); }
    SceneObject* Border() const override { return borderParent.Get(); }

    uint32_t Id() const { return currentCampaignID; }
    CampaignTileStateEnum TileState() const { return tileState; }

    /// Both with the campaign's id.
    Signal<uint32_t> onTileClick;
    Signal<uint32_t> onInfoButtonClick;

private:
    void OnDestroy() override;
    void SetAnimations();
    void ClearEffects();
    void AddTutorialElement();
    void ShowHeader(const std::string& campaignDetails);
    void ShowParallax(Image* image, const std::string& path);
    void SetTimerShown(bool isShown);
    void OnTileClicked(int);
    void OnInfoClicked(int);
    Task<> AppearInTurn();

    Handle<Animator> animator;
    Handle<Image> background;
    Handle<Image> lockedFilter;
    Handle<Image> headerBackground;
    Handle<Image> lockReasonBackground;
    Handle<Image> requirementPanel;
    Handle<Image> lockIcon;
    Handle<Image> timerBackground;
    Handle<Image> timerIcon;
    Handle<Image> borderImage;
    Handle<Image> dotsImage;
    Handle<Image> parallax1Image;
    Handle<Image> parallax2Image;
    Handle<Image> parallax3Image;
    Handle<SceneObject> availableFx;
    Handle<SceneObject> lockedTextGlitch;
    Handle<SceneObject> lockedBackgroundGlitch;
    Handle<SceneObject> unlockedSparksParticles;
    Handle<SceneObject> progressionPanel;
    Handle<SceneObject> timerPanel;
    Handle<HB_BaseButton> tileButton;
    Handle<RectTransform> infoButtonParent;
    Ref<Template> infoButtonTemplate;
    /// Made from the template, under its parent.
    Handle<HB_BaseButton> infoButton;
    Handle<CustomText> lockReason;
    Handle<CustomText> requirementText;
    Handle<CustomText> titleText;
    Handle<CustomText> subtitleText;
    Handle<CustomText> timerText;
    Handle<CustomText> stateText;
    Handle<CustomText> campaignDetailsText;
    Handle<CustomText> campaignCompletionText;
    Handle<SceneObject> backParent;
    Handle<SceneObject> midParent;
    Handle<SceneObject> frontParent;
    Handle<SceneObject> borderParent;
    Handle<RectTransform> currencyWidgetParent;
    Ref<Template> currencyWidgetTemplate;
    Handle<CurrencyWidget> currencyWidget;
    Handle<TutorialElementView> tutoElement;
    /// Greys a closed tile's artwork under a gradient.
    Ref<Material> desaturateMaterial;
    Color desaturateTopColor = Color::BLACK;
    Color desaturateBottomColor = Color::WHITE;

    uint32_t currentCampaignID = 0;
    CampaignTileStateEnum tileState = CampaignTileStateEnum::AVAILABLE;
    /// The timer's and the details' colours while the tile is open, which a closed tile dims.
    Color openTimerColor;
    Color openDetailsColor;
    GameMode currentGameMode = GameMode::DEFAULT;
    std::string tileBorderColor;
    Ref<BorderAnimationStruct> borderEffectDefinition;
    Ref<TileAnimationStruct> tileEffectDefinition;
    std::string parallax1ImagePath;
    std::string parallax2ImagePath;
    std::string parallax3ImagePath;
    Ref<Sprite> backgroundImage;
};

class CampaignTilePoolWidget final : public TilePoolWidget<CampaignTileWidget>
{
    DECLARE_TYPE(CampaignTilePoolWidget, TilePoolWidget);
};

} // namespace Halberd
