#pragma once

#include "base/Namespaces.h"
#include "engine/scene/Component.h"

namespace Halberd {

class HB_BaseButton;
class RotationMotionTween;

/// Swaps two sets of objects on the click of a button, and turns an indicator. It is authored open.
class FoldableInfoWidget final : public Component
{
    DECLARE_TYPE(FoldableInfoWidget, Component);

public:
    static void Describe(TypeBuilder<FoldableInfoWidget>& type);

    void Init();
    void Fold() { SetOpen(false); }
    void Unfold() { SetOpen(true); }

private:
    void OnClick(int) { SetOpen(!_isOpen); }
    void SetOpen(bool isOpen);

    /// Shown while it is open, and while it is folded.
    std::vector<Handle<SceneObject>> _unfoldSceneObjects;
    std::vector<Handle<SceneObject>> _foldSceneObjects;

    Handle<RotationMotionTween> _indicatorMotionTween;
    Handle<HB_BaseButton> _button;
    bool _isOpen = true;
};

} // namespace Halberd
