#pragma once

#include "framework/tessel/AbstractView.h"

namespace Engine {
class Image;
}

namespace Halberd {

/// Shows the latest blurred picture of the screen, or plain black until there is one.
class BlurredBackgroundView final : public Tessel::AbstractView
{
    DECLARE_TYPE(BlurredBackgroundView, Tessel::AbstractView);

public:
    static void Describe(TypeBuilder<BlurredBackgroundView>& type);

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    void Apply();

    Handle<Engine::Image> _image;
};

} // namespace Halberd
