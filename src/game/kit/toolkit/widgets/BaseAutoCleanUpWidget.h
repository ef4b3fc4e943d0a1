#pragma once

#include "engine/scene/Component.h"

namespace Halberd {

/// The mark of a BaseAutoCleanUpWidget's image field whose picture goes with the widget:
///
///     type.Field("portrait", &SoldierTile::_portrait).Mark(AutoCleanUpImage());
struct AutoCleanUpImage
{
    /// Also when the sprite is packed in an atlas.
    bool forceUnload = false;
};

/// A widget that unloads the pictures of its marked images when it is destroyed, so that a long list of tiles does not
/// keep them in memory.
class BaseAutoCleanUpWidget : public Component
{
    DECLARE_TYPE(BaseAutoCleanUpWidget, Component);

protected:
    void OnDestroy() override;
};

} // namespace Halberd
