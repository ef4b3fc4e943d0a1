#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Template;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_StandardButton;

/// A small tile of the find-item screen for one objective: its title and a button that goes to it.
class FindItemObjectiveTileWidget final : public Component
{
    DECLARE_TYPE(FindItemObjectiveTileWidget, Component);

public:
    static void Describe(TypeBuilder<FindItemObjectiveTileWidget>& type);

    /// Makes the go button, once.
    void InitObjectiveFindItemTile(const std::string& goKeyword);
    void SetObjectiveFindItemTile(int objectiveIndex, const std::string& title);

    HB_StandardButton& goButton() const;

    /// With the objective's index.
    Signal<int> onGoButtonClicked;

private:
    void OnDestroy() override;
    void OnGoButtonClick(int);

    Ref<Template> _standardButtonTemplate;
    Handle<CustomText> _title;
    Handle<RectTransform> _goButtonParent;
    Handle<Image> _background;

    int _objectiveIndex = 0;
    Handle<HB_StandardButton> _goButton;
};

} // namespace Halberd
