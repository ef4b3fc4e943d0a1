#pragma once

#include "framework/tessel/AbstractController.h"

namespace Halberd {

/// Makes a state's or an arena's look current.
class RenderSettingsController final : public Tessel::AbstractController
{
    DECLARE_TYPE(RenderSettingsController, AbstractController);

private:
    void Execute() override;
};

/// Keeps one copy of a material for each height of sprite.
class CreateMaterialController final : public Tessel::AbstractController
{
    DECLARE_TYPE(CreateMaterialController, AbstractController);

private:
    void Execute() override;
};

/// Opens or closes a hole of the overlay, depending on the event it is bound to.
class CutoutMaskController final : public Tessel::AbstractController
{
    DECLARE_TYPE(CutoutMaskController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
