/*
 * Fills and animates one campaign tile and reports its clicks with the id of the campaign it
 * shows. Init comes first and once, since it creates the info button and currency widget that
 * later calls use untested. SetCommons then stores the campaign's data and restarts the effects,
 * and SetState recolours the tile and shows its parts, reading the game mode stored by SetCommons.
 * The timer, header and requirement calls belong after SetState, which resets the colours and
 * visibility they set. A tile can be given another campaign, so SetCommons also undoes what the
 * previous one left behind.
 */
#include "game/ui/campaigns/CampaignTileWidget.h"

#include "base/object/Global.h"
#include "base/text/Unicode.h"
#include "engine/animation/animator/Animator.h"
#include "engine/loop/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/TextRecipe.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/helpers/ui/UIHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/tutorial/TutorialElementView.h"

#include <fmt/format.h>

namespace Halberd {

using namespace CustomColorHelper;

namespace {

/// Seconds between the appearance of one tile and that of the next.
constexpr float APPEAR_DELAY_PER_TILE = 0.05f;

} // namespace

// Fields without Required may be left empty, so code that uses one directly tests it first, as
// SetAnimations does with dotsImage and ClearEffects with the anchors.
void CampaignTileWidget::Describe(TypeBuilder<CampaignTileWidget>& type)
{
    type.Field("animator", &Self::animator);
    type.Field("background", &Self::background).Required();
    type.Field("lockedFilter", &Self::lockedFilter);
    type.Field("headerBackground", &Self::headerBackground).Required();
    type.Field("lockReasonBackground", &Self::lockReasonBackground).Required();
    type.Field("requirementPanel", &Self::requirementPanel).Required();
    type.Field("lockIcon", &Self::lockIcon).Required();
    type.Field("timerBackground", &Self::timerBackground).Required();
    type.Field("timerIcon", &Self::timerIcon).Required();
    type.Field("borderImage", &Self::borderImage).Required();
    type.Field("dotsImage", &Self::dotsImage);
    type.Field("parallax1Image", &Self::parallax1Image).Mark(AutoCleanUpImage());
    type.Field("parallax2Image", &Self::parallax2Image).Mark(AutoCleanUpImage());
    type.Field("parallax3Image", &Self::parallax3Image).Mark(AutoCleanUpImage());
    type.Field("availableFx", &Self::availableFx);
    type.Field("lockedTextGlitch", &Self::lockedTextGlitch);
    type.Field("lockedBackgroundGlitch", &Self::lockedBackgroundGlitch);
    type.Field("unlockedSparksParticles", &Self::unlockedSparksParticles);
    type.Field("progressionPanel", &Self::progressionPanel).Required();
    type.Field("timerPanel", &Self::timerPanel).Required();
    type.Field("tileButton", &Self::tileButton).Required();
    type.Field("infoButtonParent", &Self::infoButtonParent).Required();
    type.Field("infoButtonTemplate", &Self::infoButtonTemplate).Required();
    type.Field("desaturateMaterial", &Self::desaturateMaterial).Required();
    type.Field("lockReason", &Self::lockReason).Required();
    type.Field("requirementText", &Self::requirementText).Required();
    type.Field("titleText", &Self::titleText).Required();
    type.Field("subtitleText", &Self::subtitleText).Required();
    type.Field("timerText", &Self::timerText).Required();
    type.Field("stateText", &Self::stateText).Required();
    type.Field("campaignDetailsText", &Self::campaignDetailsText).Required();
    type.Field("campaignCompletionText", &Self::campaignCompletionText).Required();
    type.Field("backParent", &Self::backParent);
    type.Field("midParent", &Self::midParent);
    type.Field("frontParent", &Self::frontParent);
    type.Field("borderParent", &Self::borderParent);
    type.Field("currencyWidgetParent", &Self::currencyWidgetParent).Required();
    type.Field("currencyWidgetTemplate", &Self::currencyWidgetTemplate).Required();
}

// Below the minimum quality level this is null even when midParent is set, so callers must be
// ready for null.
SceneObject* CampaignTileWidget::Mid() const
{
    return Global<QualitySettings>().Level() >= ANIMATIONS_MINQUALITYLEVEL ? midParent.Get() : nullptr;
}

// A second call would create another info button and currency widget and lengthen the tile's name
// again.
void CampaignTileWidget::Init()
{
    SceneObject& info = Instantiate(*infoButtonTemplate, &infoButtonParent->Owner());
    info.transform.SetLocalScale({1, 1, 1});
    infoButton = &info.RequireComponent<HB_BaseButton>();
    infoButton->onClick.Add({this, &Self::OnInfoClicked});
    tileButton->onClick.Add({this, &Self::OnTileClicked});
    background->SetColor(PUR_WHITE);
    // The two colours must be read before anything recolours these texts, because SetState
    // restores them from here after a red timer or a locked tile.
    openTimerColor = timerText->GetColor();
    openDetailsColor = campaignDetailsText->GetColor();
    SceneObject& currency = Instantiate(*currencyWidgetTemplate, &currencyWidgetParent->Owner());
    currency.transform.SetLocalScale({1, 1, 1});
    currencyWidget = &currency.RequireComponent<CurrencyWidget>();
    // This is only a starting icon with a count of 0 and no cap. The widget stays hidden until the
    // SetHeader that takes tries fills it anew.
    currencyWidget->SetCurrencyTile(AssetBundlesHelper::LoadSpriteOrFallback(PathHelper::EVENT_ENERGY_FULL_ICON_PATH),
                                    0, CurrencyWidget::NO_CAP);
    currencyWidget->Owner().SetActive(false);
    AddTutorialElement();
    // The instance id tells tiles made from one template apart by name. A tile "Tile" with id 42
    // becomes "Tile_42"; SetCommons derives "Tile_42_Mask" from it, and SetState uses it as the
    // start of its event names.
    Owner().SetName(fmt::format("{}_{}", Owner().Name(), Owner().InstanceId()));
}

/// The whole artwork, with its frame, is what a tutorial step points at.
void CampaignTileWidget::AddTutorialElement()
{
    // The background must have a parent, which is dereferenced without a test.
    SceneObject& artwork = *background->Owner().Parent();
    TutorialElementView& element = artwork.AddComponent<TutorialElementView>();
    element.isStatic = false;
    element.canvasRenderMode = CanvasRenderMode::SCREEN_SPACE_OVERLAY;
    element.hitZones = {&RectTransform::Of(artwork)};
    element.prefix = TUTORIAL_PREFIX;
    tutoElement = &element;
}

void CampaignTileWidget::OnDestroy()
{
    Super::OnDestroy();
    if (tileButton) {
        tileButton->onClick.RemoveAll(this);
    }
    // The info button exists only once Init has run, so a tile destroyed before that has nothing
    // to unsubscribe.
    if (infoButton) {
        infoButton->onClick.RemoveAll(this);
    }
}

// The id is read at the moment of the click, so a reused tile reports the campaign it shows now.
// The button's own argument is ignored.
void CampaignTileWidget::OnTileClicked(int)
{
    onTileClick.Execute(currentCampaignID);
}

void CampaignTileWidget::OnInfoClicked(int)
{
    onInfoButtonClick.Execute(currentCampaignID);
}

// Everything is stored before SetAnimations runs at the end, since that method reads the fields
// rather than taking arguments. Call SetState afterwards: it depends on the game mode stored here
// and gives the subtitle its final colour, replacing the border colour set by SetAnimations.
void CampaignTileWidget::SetCommons(uint32_t campaignID, const ReadableText& title, const ReadableText& subTitle,
                                    Ref<Sprite> backgroundSprite, const std::string& borderHexaColor,
                                    Ref<BorderAnimationStruct> borderEffect, Ref<TileAnimationStruct> tileEffect,
                                    const std::string& parallax1Path, const std::string& parallax2Path,
                                    const std::string& parallax3Path, GameMode gameMode)
{
    currentCampaignID = campaignID;
    titleText->SetText(TextRecipe::InCapitals(title, Unicode::ToUpper(title.text)));
    subtitleText->SetText(TextRecipe::InCapitals(subTitle, Unicode::ToUpper(subTitle.text)));
    currentGameMode = gameMode;
    borderEffectDefinition = std::move(borderEffect);
    tileEffectDefinition = std::move(tileEffect);
    parallax1ImagePath = parallax1Path;
    parallax2ImagePath = parallax2Path;
    parallax3ImagePath = parallax3Path;
    backgroundImage = std::move(backgroundSprite);
    tileBorderColor = borderHexaColor;

    // HideInfoButton may have hidden the button for the previous campaign.
    infoButton->Owner().SetActive(true);
    infoButton->Owner().SetName(fmt::format("{}_{}", INFO_BUTTON_NAME, Owner().InstanceId()));
    tileButton->Owner().SetName(Owner().Name() + "_Mask");
    if (tutoElement) {
        tutoElement->SetRef(campaignID);
    }
    stateText->SetColor(PUR_WHITE);
    SetAnimations();
}

void CampaignTileWidget::SetAnimations()
{
    // The old effects go before the new ones are prepared; clearing later could remove the new
    // ones as well.
    ClearEffects();
    // Id 0 stands for no campaign: the old effects are gone, the artwork is left untouched, and
    // the appear animation still plays.
    if (currentCampaignID != 0) {
        borderImage->Owner().SetActive(false);
        if (!tileBorderColor.empty()) {
            // A colour string that cannot be read leaves the current colours in place, yet the
            // border effect below is still prepared. An empty string skips both.
            if (const std::optional<Color> colour = Color::FromHtml(tileBorderColor)) {
                borderImage->SetColor(*colour);
                if (dotsImage) {
                    dotsImage->SetColor(*colour);
                }
                subtitleText->SetColor(*colour);
            }
            if (borderEffectDefinition) {
                borderEffectDefinition->Prepare(*this);
            }
        }
        if (tileEffectDefinition) {
            tileEffectDefinition->Prepare(this);
        }
        // Without a sprite the whole object is hidden, so a reused tile does not show the previous
        // campaign's picture.
        background->Owner().SetActive(backgroundImage != nullptr);
        if (backgroundImage) {
            background->SetColor(PUR_WHITE);
            background->SetSprite(backgroundImage);
        }
        ShowParallax(parallax1Image.Get(), parallax1ImagePath);
        ShowParallax(parallax2Image.Get(), parallax2ImagePath);
        ShowParallax(parallax3Image.Get(), parallax3ImagePath);
    }
    // AppearInTurn uses the animator without testing it, so the test has to be made here.
    if (Global<QualitySettings>().Level() >= ANIMATIONS_MINQUALITYLEVEL && animator) {
        StartRoutine(AppearInTurn());
    }
}

/// The effects of the tile's previous campaign.
void CampaignTileWidget::ClearEffects()
{
    // The anchors are optional, and one that is missing is simply skipped.
    for (const Handle<SceneObject>& anchor : {backParent, midParent, frontParent, borderParent}) {
        if (!anchor) {
            continue;
        }
        // The children are copied into a list of their own first, so destroying them cannot
        // disturb the loop.
        const std::vector<Ref<SceneObject>> children = anchor->Children();
        for (const Ref<SceneObject>& child : children) {
            child->Destroy();
        }
    }
}

// An empty path hides the layer, which also removes the one a previous campaign used. A path that
// fails to load has the default fallback image to turn to.
void CampaignTileWidget::ShowParallax(Image* image, const std::string& path)
{
    if (!image) {
        return;
    }
    image->Owner().SetActive(!path.empty());
    if (!path.empty()) {
        image->SetSprite(GameAccessor::Assets().Load<Sprite>(path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
    }
}

Task<> CampaignTileWidget::AppearInTurn()
{
    // Tiles appear in the order of their place under the parent: the first waits 0 seconds, the
    // one at index 3 waits 3 * 0.05 = 0.15 seconds.
    co_await WaitSeconds(static_cast<float>(Owner().SiblingIndex()) * APPEAR_DELAY_PER_TILE);
    animator->SetTrigger("Event_Appear");
}

void CampaignTileWidget::SetState(CampaignTileStateEnum state)
{
    using enum CampaignTileStateEnum;
    tileState = state;
    // The open tile's colours are put back first, because the state can change while the tile is
    // shown; the block for closed tiles below then overrides some of them.
    background->SetColor(PUR_WHITE);
    titleText->SetColor(PUR_WHITE);
    subtitleText->SetColor(ELECTRIC_BLUE);
    timerText->SetColor(openTimerColor);
    campaignDetailsText->SetColor(openDetailsColor);

    // ANNOUCED is neither available nor locked. Such a tile gets the desaturated material, the
    // "VIEW" text and the locked colours, but no clock icon, no lock reason and no event.
    const bool isAvailable = state == AVAILABLE;
    const bool isLocked = state == LOCKED;
    // The field's material is handed over without a copy here, and SetDesaturateColor writes its
    // gradient into that same field.
    background->SetMaterial(isAvailable ? nullptr : desaturateMaterial);
    stateText->SetText(isAvailable ? "ENTER"_key.GetReadable(true) : "VIEW"_key.GetReadable(true));
    // A tile that opens while shown, an announced event at its start, gets its clock back.
    timerIcon->Owner().SetActive(isAvailable);
    if (!isAvailable) {
        titleText->SetColor(PUR_WHITE);
        subtitleText->SetColor(LOCKED_BLUE_02);
        background->SetColor(PUR_WHITE);
        UIHelper::SetShown(lockedTextGlitch, true);
        UIHelper::SetShown(lockedBackgroundGlitch, true);
        UIHelper::SetShown(lockIcon, true);
        timerText->SetColor(LOCKED_BLUE_02);
        campaignDetailsText->SetColor(LOCKED_BLUE_02);
    }

    UIHelper::SetShown(lockReason, isLocked);
    if (isLocked) {
        lockReason->SetText("TILE_PLAYER_LEVEL"_key.GetReadable(true));
    }
    if (lockedFilter && state != ANNOUCED) {
        lockedFilter->Owner().SetActive(isLocked);
    }
    UIHelper::SetShown(lockReasonBackground, isLocked);
    if (isLocked) {
        lockReasonBackground->SetColor(ALERT_RED);
    }
    if (isAvailable) {
        requirementPanel->Owner().SetActive(false);
    }
    // For an announced tile this hides the requirement text, so SetRequirement has to come after
    // SetState to be seen.
    requirementText->Owner().SetActive(isLocked);
    if (!isAvailable) {
        requirementText->SetColor(PUR_WHITE);
    }
    if (isAvailable) {
        UIHelper::SetShown(progressionPanel, true);
        UIHelper::SetShown(availableFx, true);
    }
    // The sparks are for campaign tiles only, so the mode from SetCommons must already be that of
    // the campaign being shown.
    UIHelper::SetShown(unlockedSparksParticles, isAvailable && currentGameMode == GameMode::CAMPAIGN);

    if (state != ANNOUCED) {
        // The event name is the tile's name followed by the suffix, for example
        // "Tile_42EvCampaignTileLocked", so renaming the object changes the event that listeners
        // must expect.
        const char* suffix = isAvailable ? "EvCampaignTileAvailable" : "EvCampaignTileLocked";
        GameAccessor::Dispatch(SendSingleEventCommand{.eventName = Owner().Name() + suffix, .isDelayed = true});
    }
}

// Both the text and its panel are switched on, because SetState can have hidden either of them.
void CampaignTileWidget::SetRequirement(const ReadableText& requirement)
{
    requirementText->SetText(TextRecipe::InCapitals(requirement, Unicode::ToUpper(requirement.text)));
    requirementText->Owner().SetActive(true);
    requirementPanel->Owner().SetActive(true);
}

// The number is shown as given, without clamping: 45 becomes "45%".
void CampaignTileWidget::SetCompletion(int completion)
{
    campaignCompletionText->SetText(fmt::format("{}%", completion));
}

// The state stored by SetState picks the wording: an announced tile counts down to its start and
// does not turn red, while the others count down to their end. Once red, the text stays so until
// SetState next sets its colour; passing false does not reset it.
void CampaignTileWidget::SetTimer(const std::string& time, bool isFinishingSoon)
{
    const bool isAnnounced = tileState == CampaignTileStateEnum::ANNOUCED;
    if (!isAnnounced && isFinishingSoon) {
        timerText->SetColor(ALERT_RED);
    }
    const LocalizationKey& wording = isAnnounced ? "LABEL_STARTS_IN"_key : "HUB_BANNER_END_IN"_key;
    timerText->SetText(wording.ToUpperReplace("{:Timer}", time));
}

void CampaignTileWidget::ShowTimer()
{
    SetTimerShown(true);
}

void CampaignTileWidget::HideTimer()
{
    SetTimerShown(false);
}

// The text and its panel are separate objects and are switched together, so neither is left
// showing alone.
void CampaignTileWidget::SetTimerShown(bool isShown)
{
    timerText->Owner().SetActive(isShown);
    timerPanel->SetActive(isShown);
}

void CampaignTileWidget::SetHeader(const std::string& campaignDetails)
{
    // A header without tries must hide the widget that an earlier campaign's header may have
    // shown.
    currencyWidget->Owner().SetActive(false);
    ShowHeader(campaignDetails);
}

void CampaignTileWidget::SetHeader(int actualTries, int totalTries, const std::string& campaignDetails,
                                   const std::string& iconPath)
{
    // The icon and counts are replaced before the widget is shown, so neither Init's starting icon
    // nor old tries appear. With 2 and 5, it receives 2 as the amount and 5 as the cap.
    currencyWidget->SetCurrencyTile(AssetBundlesHelper::LoadSpriteOrFallback(iconPath), actualTries, totalTries);
    currencyWidget->Owner().SetActive(true);
    ShowHeader(campaignDetails);
}

void CampaignTileWidget::ShowHeader(const std::string& campaignDetails)
{
    headerBackground->Owner().SetActive(true);
    campaignDetailsText->SetText(Unicode::ToUpper(campaignDetails));
    // This replaces the details colour chosen by SetState; a later SetState would put its own
    // back.
    campaignDetailsText->SetColor(ACTIVE_BLUE);
    // The info button's parent is moved, not the button itself. It sits low while the header is
    // shown, and HideHeader moves it back up.
    RectTransform::Of(*infoButton->Owner().Parent()).SetAnchoredPosition(INFO_BUTTON_POS_LOW);
}

void CampaignTileWidget::HideHeader()
{
    headerBackground->Owner().SetActive(false);
    RectTransform::Of(*infoButton->Owner().Parent()).SetAnchoredPosition(INFO_BUTTON_POS_HIGH);
}

void CampaignTileWidget::SetDesaturateColor(Color color)
{
    desaturateBottomColor = color;
    // The call to value() throws when the constant cannot be read as a colour, so
    // GRADIENT_TOP_COLOR must stay in a form that FromHtml accepts.
    desaturateTopColor = Color::FromHtml(GRADIENT_TOP_COLOR).value();
    desaturateMaterial->SetColor("_GradientColor", desaturateTopColor);
}

// This lasts until the next SetCommons, which shows the button again.
void CampaignTileWidget::HideInfoButton()
{
    infoButton->Owner().SetActive(false);
}

} // namespace Halberd
