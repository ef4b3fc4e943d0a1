#pragma once

#include "base/Namespaces.h"
#include "base/signals/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextReadings.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Halberd {

class MotionGroup;

/// The bubble of the floating-text service. Its template has the two motions call MotionInFinished and
/// MotionOutFinished.
class FloatingTextWidget final : public Component
{
    DECLARE_TYPE(FloatingTextWidget, Component);

public:
    static void Describe(TypeBuilder<FloatingTextWidget>& type);

    void Init();

    /// Also shows the bubble.
    void SetText(ReadableText text);

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void PlayInAnimation();
    void PlayOutAnimation();
    void MotionInFinished() { easeInComplete.Execute(); }
    void MotionOutFinished() { Hide(); }

    Signal<> easeInComplete;

    /// The tip of the bubble, and its body, which slides to stay on the screen.
    Handle<RectTransform> rectTransform;
    Handle<RectTransform> contentRectTransform;

private:
    void SetShown(bool isShown);

    Handle<SceneObject> _root;
    Handle<Text> _text;
    Handle<MotionGroup> _motionGroupIn;
    Handle<MotionGroup> _motionGroupOut;
};

} // namespace Halberd
