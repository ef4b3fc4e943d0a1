#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Engine {

class Material;
class Texture;

enum class FadeClock
{
    GAME_TIME,
    REAL_TIME
};

/// What a graphic's mesh may be made from beyond the graphic's own values, each a bit: the density of the screen's
/// pixels where it stands, which the canvas's scale and the world's scales change, and the glyphs' atlas.
enum MeshReads : uint8_t
{
    READS_NOTHING_ELSE = 0,
    READS_PIXEL_DENSITY = 1 << 0,
    READS_GLYPH_ATLAS = 1 << 1
};

/// Something that a canvas draws and that a pointer can hit. A subclass fills the mesh; an object has at most one.
///
/// Its colour is part of its mesh. The renderer colour multiplies it when it is drawn, and is what fades act on. A
/// graphic that cannot be seen is still hit.
class Graphic : public UIComponent
{
    DECLARE_TYPE(Graphic, UIComponent);

public:
    static void Describe(TypeBuilder<Graphic>& type);

    /// The material of every graphic that has none of its own. It is shared: copy it before changing it.
    static Material& DefaultMaterial();

    Color GetColor() const { return _color; }
    void SetColor(Color color) { SetMeshValue(_color, color); }
    /// The alpha of the colour.
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    Color RendererColor() const { return _rendererColor; }
    float RendererAlpha() const { return _rendererColor.a; }
    /// Leaves a running cross-fade running.
    void SetRendererAlpha(float alpha) { _rendererColor.a = alpha; }

    /// Each replaces the cross-fade that is running. One of no seconds, or on a graphic that is not shown, ends at
    /// once.
    void CrossFadeColor(Color target, float seconds, FadeClock clock = FadeClock::GAME_TIME);
    void CrossFadeAlpha(float target, float seconds, FadeClock clock = FadeClock::GAME_TIME);

    /// Empty for the default material. It is shared, not copied.
    const Ref<Material>& OwnMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material) { SetMeshValue(_material, std::move(material)); }
    /// The own material, or else the plain one.
    Material& GetMaterial() const;
    /// The material of this graphic when it has none of its own.
    virtual Material& PlainMaterial() const { return DefaultMaterial(); }

    /// What the material sees as "_MainTex".
    virtual Texture& MainTexture();

    /// Has the mesh filled again before it is next drawn.
    virtual void MarkMeshDirty();
    /// Fills it now.
    void RebuildMesh();

    // For the canvas.

    virtual void UpdateMesh(const Canvas& root);
    /// What the mesh reads beyond the graphic's own values, as `MeshReads` bits. When one of them changes, the canvas
    /// has each graphic that reads it update its mesh, which fills it again if it was made for another value.
    virtual uint8_t ReadsOfMesh() const { return READS_NOTHING_ELSE; }
    bool IsMeshDirty() const { return _isMeshDirty; }
    const VertexBuilder& Geometry() const { return _mesh; }
    uint32_t MeshVersion() const { return _meshVersion; }
    /// True when the mesh is made for the screen's pixel grid, and its origin should be moved onto that.
    virtual bool SnapsToPixels() const { return false; }

    void OnRectChanged() override { MarkMeshDirty(); }

    bool raycastTarget = true;

protected:
    /// `mesh` is empty. The mesh modifiers of the object run afterwards.
    virtual void FillMesh(VertexBuilder& mesh) = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Stores a value that the mesh depends on. True when it is a new one.
    template <class T>
    bool SetMeshValue(T& field, T value)
    {
        if (field == value) {
            return false;
        }
        field = std::move(value);
        MarkMeshDirty();
        return true;
    }

private:
    Task<> Fade(float seconds, FadeClock clock);

    Color _color = Color::WHITE;
    Color _rendererColor = Color::WHITE;
    Color _fadeTarget;
    Handle<Routine> _fade;
    Ref<Material> _material;
    VertexBuilder _mesh;
    uint32_t _meshVersion = 0;
    bool _isMeshDirty = true;
};

} // namespace Engine
