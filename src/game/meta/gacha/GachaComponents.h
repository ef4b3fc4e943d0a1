#pragma once

#include "base/types/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class Renderer;
} // namespace Engine

namespace Halberd {

/// The parts of a gacha crate that a reveal sequence dresses: its body, its logo and its glow.
class GachaBox final : public Component
{
    DECLARE_TYPE(GachaBox, Component);

public:
    static void Describe(TypeBuilder<GachaBox>& type);

    std::vector<Handle<Renderer>> renderersBox;
    Handle<Renderer> rendererLogo;
    Handle<Renderer> rendererGlow;
};

/// The particles of a crate's glow, tinted by the sequence.
class GachaGlow final : public Component
{
    DECLARE_TYPE(GachaGlow, Component);

public:
    static void Describe(TypeBuilder<GachaGlow>& type);

    std::vector<Handle<ParticleSystem>> particleSystems;
};

void RegisterGachaTypes(TypeRegistry& types);

} // namespace Halberd
