#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Halberd {

/// The ring that fills while a soldier's tile is held.
class PickTeamOrderHoldFeedbackWidget final : public Component
{
    DECLARE_TYPE(PickTeamOrderHoldFeedbackWidget, Component);

public:
    static void Describe(TypeBuilder<PickTeamOrderHoldFeedbackWidget>& type);

    void SetProgress(float progress);

private:
    Handle<Image> _progressBar;
};

} // namespace Halberd
