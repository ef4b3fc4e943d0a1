#pragma once

#include "base/Namespaces.h"
#include "engine/render/materials/Material.h"
#include "engine/render/scene/Renderer.h"
#include "engine/ui/graphics/Graphic.h"

namespace Halberd {

/// One way to read and replace a material, whichever kind of component draws with it.
class MaterialProvider : public Object
{
public:
    /// False once the component is gone; the other two then throw.
    virtual bool CanSetMaterial() const = 0;
    virtual Material& Get() const = 0;
    virtual void Set(Ref<Material> material) = 0;
};

/// For images, texts and every other graphic.
class GraphicMaterialProvider final : public MaterialProvider
{
public:
    explicit GraphicMaterialProvider(Handle<Graphic> graphic) : _graphic(graphic) {}

    bool CanSetMaterial() const override { return _graphic != nullptr; }
    Material& Get() const override { return _graphic->GetMaterial(); }
    void Set(Ref<Material> material) override { _graphic->SetMaterial(std::move(material)); }

private:
    Handle<Graphic> _graphic;
};

/// Gives the renderer's own copy of its material, and takes the material it is given as that copy.
class RendererMaterialProvider final : public MaterialProvider
{
public:
    explicit RendererMaterialProvider(Handle<Renderer> renderer) : _renderer(renderer) {}

    bool CanSetMaterial() const override { return _renderer != nullptr; }
    Material& Get() const override { return _renderer->OwnMaterial(); }
    void Set(Ref<Material> material) override { _renderer->SetOwnMaterial(std::move(material)); }

private:
    Handle<Renderer> _renderer;
};

} // namespace Halberd
