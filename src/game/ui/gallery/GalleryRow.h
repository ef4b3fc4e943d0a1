#pragma once

#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Halberd {

/// A line of the gallery's long list: a name and a level, and a tap that picks it.
class GalleryRow final : public InfiniteScrollItem
{
    DECLARE_TYPE(GalleryRow, InfiniteScrollItem);

public:
    static void Describe(TypeBuilder<GalleryRow>& type);

    Handle<Text> name;
    Handle<Text> figure;
    Handle<Button> button;

    /// The item that the row shows at present.
    int dataIndex = 0;
};

} // namespace Halberd
