#pragma once

#include "framework/tessel/AbstractView.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Halberd {

class ITutorialElement;
class TutorialElementView;
class TutorialModel;

/// Moves a pointer onto the element in focus, on steps that ask for one, and fades it with the element.
class TutorialPointerView final : public Tessel::AbstractView
{
    DECLARE_TYPE(TutorialPointerView, Tessel::AbstractView);

public:
    static void Describe(TypeBuilder<TutorialPointerView>& type);

    void FocusHitZoneUpdated(ITutorialElement* focus);

private:
    void Initialize() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void FollowAlpha(TutorialElementView& element);

    Handle<RectTransform> _root;
    Handle<TutorialModel> _tutorialModel;
    Handle<TutorialElementView> _tutorialElementView;
    Handle<CanvasGroup> _canvasGroup;
    Handle<CanvasGroup> _targetCanvasGroup;
    /// The element whose canvas group is cached.
    Handle<TutorialElementView> _targetTutorialElement;
};

} // namespace Halberd
