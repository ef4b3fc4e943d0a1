#pragma once

#include "base/Namespaces.h"
#include "base/signals/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/events/PointerHandlers.h"

#include <span>

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Halberd {

/// One entry of a carousel.
struct ClickableIcon
{
    std::string title;
    std::string iconPath;
};

/// A strip of titled buttons that is dragged sideways.
class GenericCaroussel final : public Component, public DragHandler
{
    DECLARE_TYPE(GenericCaroussel, Component);

public:
    static void Describe(TypeBuilder<GenericCaroussel>& type);

    /// Also puts the strip back in place.
    void RefreshItems(const std::vector<ClickableIcon>& items);

    /// Highlights the items of these indexes, and no others.
    void RefreshSelectedItems(const std::vector<int>& selectedItems);

    void ResetCarousel();
    void OnDrag(const PointerEvent& event) override;

    Signal<int> itemClicked;

private:
    void OnButtonClick(int index) { itemClicked.Execute(index); }

    Handle<RectTransform> _selectionRoot;

    /// A button with an image, and a text beneath it.
    Ref<Template> _itemTemplate;

    std::vector<Handle<SceneObject>> _candidateItems;
};

} // namespace Halberd
