#pragma once

#include "base/Namespaces.h"
#include "engine/ui/canvas/UIComponent.h"

namespace Engine {
class LayoutGroup;
class ScrollView;
} // namespace Engine

namespace Halberd {

/// The base of the tiles of a recycling list.
class InfiniteScrollItem : public UIComponent
{
    DECLARE_TYPE(InfiniteScrollItem, UIComponent);
};

/// The scene's side of a recycling list, from which a screen makes an InfiniteScrollView.
class InfiniteScrollBehaviour final : public Component
{
    DECLARE_TYPE(InfiniteScrollBehaviour, Component);

public:
    static void Describe(TypeBuilder<InfiniteScrollBehaviour>& type);

    /// Shown and hidden with the list.
    Handle<SceneObject> root;

    /// At least the visible ones and a buffer at each end. When none are listed, those beneath the layout group.
    std::vector<Handle<InfiniteScrollItem>> tiles;

    /// They stand in for the items that have no tile.
    Handle<RectTransform> placeholderBefore;
    Handle<RectTransform> placeholderAfter;

    Handle<ScrollView> scroll;
    Handle<LayoutGroup> layoutGroup;

    /// In a grid, both are whole rows.
    int bufferTilesCount = 2;
    int visibleTilesCount = 6;
};

} // namespace Halberd
