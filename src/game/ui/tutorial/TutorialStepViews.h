#pragma once

#include "engine/ui/events/PointerHandlers.h"
#include "framework/tessel/AbstractView.h"

namespace Engine {
class ScrollView;
}

namespace Halberd {

class PlayerSessionModel;
class TutorialModel;
class UIModel;
struct TutorialInfoConfig;

/// Filters the touches of its canvas: while a step waits for the player to touch the element in focus, only touches
/// inside that element's hit zones reach the canvas. It also freezes the canvas's scroll views while a step shows.
class TutorialCanvasMaskView final : public Tessel::AbstractView, public PointerFilter
{
    DECLARE_TYPE(TutorialCanvasMaskView, Tessel::AbstractView);

public:
    /// True lets the canvas's graphics take the touch.
    bool AllowsPointerAt(Vector2 screenPoint, const Camera* camera) override;

    /// Scroll views scroll again once no step shows.
    void TutorialInfoUpdated(const TutorialInfoConfig* info);

private:
    void Initialize() override;
    void OnDestroy() override;

    bool IsInsideFocusHitZone(Vector2 screenPoint, const Camera* camera) const;

    Handle<TutorialModel> _tutorialModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<UIModel> _uiModel;
    bool _modelInitialized = false;
    std::vector<Handle<ScrollView>> _scrollRects;
};

/// Shows the tap-to-continue button on steps that wait for a tap.
class TutorialContinueButtonView final : public Tessel::AbstractView
{
    DECLARE_TYPE(TutorialContinueButtonView, Tessel::AbstractView);

public:
    static void Describe(TypeBuilder<TutorialContinueButtonView>& type);

    void TutorialInfoUpdated(const TutorialInfoConfig* info);

private:
    void Initialize() override;
    void OnDestroy() override;

    Handle<SceneObject> _root;
    Handle<TutorialModel> _tutorialModel;
};

} // namespace Halberd
