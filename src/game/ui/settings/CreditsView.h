#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class ScrollView;
class Template;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class CreditsConfigModel;
class HB_BaseButton;

/// The credits screen: the roll of the credits configuration in a scrolling list, and a way back to where the player
/// came from.
class CreditsView final : public VantorComplientView
{
    DECLARE_TYPE(CreditsView, VantorComplientView);

public:
    static void Describe(TypeBuilder<CreditsView>& type);

    /// The vertical scroll position of the top of the roll.
    static constexpr float SCROLL_CONTENT_TOP_POSITION = 1;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitializationComplete();
    void SetCreditsGUI();
    void InitExitButton();
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void GoBack(int);
    void ResetCredits();

    Handle<SceneObject> _root;
    Handle<ScrollView> _scrollRect;
    Handle<SceneObject> _content;
    /// Kept below every other line.
    Handle<SceneObject> _copyrightLine;
    Handle<HB_BaseButton> _exitButton;
    Ref<Template> _entityLineTemplate;
    Ref<Template> _teamLineTemplate;
    Ref<Template> _jobTitleLineTemplate;
    Ref<Template> _nameLineTemplate;

    Handle<CreditsConfigModel> _creditsModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
};

} // namespace Halberd
