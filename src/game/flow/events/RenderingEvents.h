#pragma once

#include "framework/tessel/EventId.h"
#include "framework/tessel/TesselEvent.h"

namespace Engine {
class Material;
class RectTransform;
} // namespace Engine

namespace Halberd {

class RenderConfig;

/// Applies the look of a state or an arena.
class RenderSettingsEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(RenderSettingsEvent, TesselEvent);

public:
    static constexpr Tessel::EventId UPDATE_RENDER_SETTINGS = "RenderSettingsEvent.UPDATE_RENDER_SETTINGS";

    RenderSettingsEvent(int id, Ref<RenderConfig> settings) : TesselEvent(id), settings(std::move(settings)) {}

    Ref<RenderConfig> settings;
};

/// Asks for the variant of a material for one height.
class CreateMaterialEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(CreateMaterialEvent, TesselEvent);

public:
    static constexpr Tessel::EventId CREATE_NEW = "CreateMaterialEvent.CREATE_NEW";

    CreateMaterialEvent(int id, Ref<Material> material, float height)
        : TesselEvent(id), material(std::move(material)), height(height)
    {
    }

    Ref<Material> material;
    float height;
};

/// Cuts the shape of an element out of the overlay, or closes that hole.
class CutoutMaskEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(CutoutMaskEvent, TesselEvent);

public:
    static constexpr Tessel::EventId REGISTER = "CutoutMaskEvent.REGISTER";
    static constexpr Tessel::EventId WITHDRAW = "CutoutMaskEvent.WITHDRAW";

    CutoutMaskEvent(int id, Handle<RectTransform> maskElement) : TesselEvent(id), maskElement(maskElement) {}

    Handle<RectTransform> maskElement;
};

} // namespace Halberd
