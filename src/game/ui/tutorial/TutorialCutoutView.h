#pragma once

#include "base/tasks/Routine.h"
#include "framework/tessel/AbstractView.h"

namespace Engine {
class Image;
}

namespace Halberd {

class ITutorialElement;
class TutorialElementView;
class TutorialModel;

/// Drives the overlay image whose material cuts a hole around the element in focus, on steps that ask for a mask.
/// The image follows a request one frame later, and a request back within that frame cancels it.
class TutorialCutoutView final : public Tessel::AbstractView
{
    DECLARE_TYPE(TutorialCutoutView, Tessel::AbstractView);

public:
    static void Describe(TypeBuilder<TutorialCutoutView>& type);

    void OnFocusHitZoneUpdated(ITutorialElement* focus);

    bool IsCutoutEnabled() const { return _cutoutEnabled; }

private:
    void Initialize() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void EnableCutout(bool enabled);
    /// The hole's centre in screen pixels and its size in reference widths.
    Vector4 CutoutParams(bool enabled) const;
    Task<> ApplyNextFrame(bool enabled);

    Handle<Image> _cutout;
    Handle<TutorialModel> _tutorialModel;
    Handle<TutorialElementView> _tutorialElementView;
    bool _cutoutEnabled = false;
};

} // namespace Halberd
