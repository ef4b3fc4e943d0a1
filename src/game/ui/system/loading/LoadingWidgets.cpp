/*
 * Three scene components that react to events instead of polling: the background follows the
 * start-up, the scene view follows the active scene, and the warning line follows the
 * localization. For the background, tesselReady may pick the logo early, localizationUpdated
 * settles it, gameInitialized shows the prompt and starts listening for the tap, and the tap hides
 * the whole object. A restart shows the object again without the prompt and waits for
 * gameInitialized once more. Each component takes back its subscriptions in OnDestroy.
 */
#include "game/ui/system/loading/LoadingWidgets.h"

#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "framework/core/Lifecycle.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void LoadingBackgroundWidget::Describe(TypeBuilder<LoadingBackgroundWidget>& type)
{
    type.Field("gameLogoParent", &Self::_gameLogoParent).Required();
    type.Field("gameLogoSimpleChineseParent", &Self::_gameLogoSimpleChineseParent).Required();
    type.Field("tapToStart", &Self::_tapToStart).Required();
    // Not required, so OnDestroy tests the handle before it unloads the sprite.
    type.Field("logo", &Self::_logo);
}

// Each handler is taken off before it is put on, so that a repeated start cannot leave one bound
// twice and run it twice per event. The tap is not bound here, as its model is fetched only in
// OnGameInitialized.
void LoadingBackgroundWidget::OnStart()
{
    _localizationModel = GameAccessor::GetModel<LocalizationModel>();
    _tesselStateModel = GameAccessor::GetModel<TesselStateModel>();
    _gameInitModel = GameAccessor::GetModel<GameInitModel>();
    _localizationModel->localizationUpdated.UnbindAll(this);
    _localizationModel->localizationUpdated.Bind({this, &Self::OnLocalizationUpdated});
    _tesselStateModel->tesselReady.UnbindAll(this);
    _tesselStateModel->tesselReady.Bind({this, &Self::OnTesselReady});
    _gameInitModel->gameInitialized.UnbindAll(this);
    _gameInitModel->gameInitialized.Bind({this, &Self::OnGameInitialized});
    GameAccessor::Lifecycle().onRestart.Remove({this, &Self::OnRestart});
    GameAccessor::Lifecycle().onRestart.Add({this, &Self::OnRestart});
}

void LoadingBackgroundWidget::OnDestroy()
{
    if (_localizationModel) {
        _localizationModel->localizationUpdated.UnbindAll(this);
    }
    if (_tesselStateModel) {
        _tesselStateModel->tesselReady.UnbindAll(this);
    }
    if (_gameInitModel) {
        _gameInitModel->gameInitialized.UnbindAll(this);
        GameAccessor::Lifecycle().onRestart.Remove({this, &Self::OnRestart});
    }
    // Still null when the widget goes away before the start-up has finished.
    if (_loadingScreenModel) {
        _loadingScreenModel->onTapToPlay.UnbindAll(this);
    }
    // The logo is large and is not shown again once the game has started.
    if (_logo && _logo->GetSprite()) {
        GameAccessor::Assets().Unload(*_logo->GetSprite());
    }
}

void LoadingBackgroundWidget::OnLocalizationUpdated(CultureInfoEx culture)
{
    ShowLogoOf(culture);
}

// Exactly one of the two logos is active after this call, whatever was shown before.
void LoadingBackgroundWidget::ShowLogoOf(const CultureInfoEx& culture)
{
    const bool isSimplifiedChinese = culture.language == DeviceLanguage::ChineseSimplified;
    _gameLogoSimpleChineseParent->SetActive(isSimplifiedChinese);
    _gameLogoParent->SetActive(!isSimplifiedChinese);
}

void LoadingBackgroundWidget::OnTesselReady()
{
    _tesselStateModel->tesselReady.UnbindAll(this);
    // The texts are not loaded yet, but the player's language is known.
    const std::string stored = Global<Preferences>().GetString(CultureHelper::PLAYER_PREF_KEY);
    // The stored choice wins if it parses as a language; an empty or unknown value falls back to
    // the device's language. A player who chose English on a Chinese device therefore does not get
    // the Chinese logo here.
    const DeviceLanguage language = TryParseEnum<DeviceLanguage>(stored).value_or(Global<DeviceInfo>().language);
    // For other languages the logos stay as they are until OnLocalizationUpdated decides.
    if (language == DeviceLanguage::ChineseSimplified) {
        ShowLogoOf(CultureHelper::ZH_CN);
    }
}

void LoadingBackgroundWidget::OnGameInitialized()
{
    // Runs once per start-up; OnRestart binds it again for the next one.
    _gameInitModel->gameInitialized.UnbindAll(this);
    _tapToStart->Owner().SetActive(true);
    // The context that waits for the tap is the one that has just finished the start-up.
    _loadingScreenModel = GetTesselModel<LoadingScreenModel>(this);
    if (_loadingScreenModel) {
        _loadingScreenModel->onTapToPlay.Unbind({this, &Self::OnTappedToPlay});
        _loadingScreenModel->onTapToPlay.Bind({this, &Self::OnTappedToPlay});
    }
}

void LoadingBackgroundWidget::OnTappedToPlay()
{
    _loadingScreenModel->onTapToPlay.Unbind({this, &Self::OnTappedToPlay});
    _tapToStart->Owner().SetActive(false);
    // The object is hidden, not destroyed, so its onRestart subscription survives and OnRestart
    // can show it again.
    Owner().SetActive(false);
}

void LoadingBackgroundWidget::OnRestart()
{
    // A restart may come while the prompt is still waiting. The old tap handler must go, because
    // OnGameInitialized fetches the model anew and may get a different one.
    if (_loadingScreenModel) {
        _loadingScreenModel->onTapToPlay.Unbind({this, &Self::OnTappedToPlay});
    }
    _tapToStart->Owner().SetActive(false);
    Owner().SetActive(true);
    // Usually OnGameInitialized has already unbound itself, but a restart during the start-up
    // finds it still bound, and a second binding would run it twice.
    _gameInitModel->gameInitialized.Unbind({this, &Self::OnGameInitialized});
    _gameInitModel->gameInitialized.Bind({this, &Self::OnGameInitialized});
}

void GameSceneLoadingView::Describe(TypeBuilder<GameSceneLoadingView>& type)
{
    type.Field("root", &Self::_root).Required();
}

// Only changes are listened to: until the first one, the root stays as the template has it.
void GameSceneLoadingView::OnCreate()
{
    Global<Scenes>().activeSceneChanged.Add({this, &Self::OnActiveSceneChanged});
}

void GameSceneLoadingView::OnDestroy()
{
    Global<Scenes>().activeSceneChanged.RemoveAll(this);
}

// Any scene other than the game's hides the root, so leaving the game needs no handling of its
// own.
void GameSceneLoadingView::OnActiveSceneChanged(Scene& scene)
{
    _root->SetActive(scene.Name() == SceneHelper::GAME_SCENE_NAME);
}

void AlphaWarningWidget::Describe(TypeBuilder<AlphaWarningWidget>& type)
{
    type.Field("root", &Self::_root);
    type.Field("alphaWarningText", &Self::_alphaWarningText).Required();
}

// Without a root, which the template may omit, this does nothing.
void AlphaWarningWidget::SetActive(bool isActive)
{
    if (_root) {
        _root->SetActive(isActive);
    }
}

void AlphaWarningWidget::OnStart()
{
    _localizationModel = GameAccessor::GetModel<LocalizationModel>();
    // Blank until the localization arrives, so that the template's placeholder is never read by
    // the player.
    _alphaWarningText->SetText("");
    if (_localizationModel) {
        _localizationModel->localizationUnbundledUpdated.Bind({this, &Self::OnLocalizationUnbundledUpdated});
    }
}

void AlphaWarningWidget::OnDestroy()
{
    if (_localizationModel) {
        _localizationModel->localizationUnbundledUpdated.UnbindAll(this);
    }
}

// The culture is not needed, since the key is looked up in the texts now loaded. Each later update
// writes the line again, so it follows a change of language.
void AlphaWarningWidget::OnLocalizationUnbundledUpdated(CultureInfoEx)
{
    _alphaWarningText->SetText("ALPHA_WARNING"_key.GetReadable(true));
}

} // namespace Halberd
