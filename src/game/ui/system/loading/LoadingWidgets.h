#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Scene;
} // namespace Engine

namespace Halberd {

class CustomText;
class GameInitModel;
class LoadingScreenModel;
class LocalizationModel;
class TesselStateModel;
struct CultureInfoEx;

/// The loading screen's background: the game's logo, or its Simplified Chinese version, and the tap-to-start prompt
/// once the start-up has finished. It belongs to the start-up alone: the tap that starts the game puts it away, so that
/// the covers of later loads show nothing of it, and a soft restart brings it back for the start-up that follows.
class LoadingBackgroundWidget final : public Component
{
    DECLARE_TYPE(LoadingBackgroundWidget, Component);

public:
    static void Describe(TypeBuilder<LoadingBackgroundWidget>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnLocalizationUpdated(CultureInfoEx culture);
    void OnTesselReady();
    void OnGameInitialized();
    void OnTappedToPlay();
    void OnRestart();
    void ShowLogoOf(const CultureInfoEx& culture);

    Handle<SceneObject> _gameLogoParent;
    Handle<SceneObject> _gameLogoSimpleChineseParent;
    Handle<Image> _tapToStart;
    Handle<Image> _logo;

    Handle<LocalizationModel> _localizationModel;
    Handle<TesselStateModel> _tesselStateModel;
    Handle<GameInitModel> _gameInitModel;
    Handle<LoadingScreenModel> _loadingScreenModel;
};

/// Shows its root only while the active scene is the game's own.
class GameSceneLoadingView final : public Component
{
    DECLARE_TYPE(GameSceneLoadingView, Component);

public:
    static void Describe(TypeBuilder<GameSceneLoadingView>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnActiveSceneChanged(Scene& scene);

    Handle<SceneObject> _root;
};

/// The loading screen's line that marks a pre-release build.
class AlphaWarningWidget final : public Component
{
    DECLARE_TYPE(AlphaWarningWidget, Component);

public:
    static void Describe(TypeBuilder<AlphaWarningWidget>& type);

    void SetActive(bool isActive);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnLocalizationUnbundledUpdated(CultureInfoEx culture);

    Handle<SceneObject> _root;
    Handle<CustomText> _alphaWarningText;
    Handle<LocalizationModel> _localizationModel;
};

} // namespace Halberd
