/*
 * Builds a picture's mesh as one rectangle, or as nine patches when the sprite has a border, and
 * then cuts away what the fill amount hides. PictureRect decides where it goes, and Region
 * supplies the texture together with matching coordinates. Both go by the shown sprite, so an
 * override changes shape and texture alike.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/render/textures/Sprite.h"
#include "engine/render/textures/Texture2D.h"

namespace Engine {
namespace {

/// The four lines that cut a length into two borders and a middle.
std::array<float, 4> Stops(float start, float length, float before, float after)
{
    // A length of 100 from 0 with borders of 10 and 20 gives 0, 10, 80 and 100.
    return {start, start + before, start + length - after, start + length};
}

/// Keeps a sector that starts straight above `centre`. `side` is 1 for clockwise and -1 for anticlockwise.
void CutToSector(VertexBuilder& mesh, Vector2 centre, float turns, float side)
{
    // One cut cannot leave more than half a turn, so a larger sector is a whole half and a part of the other.
    const float angle = turns * 2 * Math::PI;
    // Points from the sector's end edge back into the sector, the side that a cut keeps.
    // Clockwise, a quarter turn gives (0, 1), which leaves the upper part of the right half; three
    // quarters give (0, -1), which leaves the lower part of the left half.
    const Vector2 behindEnd(-std::cos(angle) * side, std::sin(angle));
    // Copied before the first cut, which takes the other half out of the mesh.
    VertexBuilder secondHalf = mesh;
    mesh.Cut(centre, {side, 0});
    if (turns <= 0.5f) {
        mesh.Cut(centre, behindEnd);
        return;
    }
    secondHalf.Cut(centre, {-side, 0});
    secondHalf.Cut(centre, behindEnd);
    mesh.Append(secondHalf);
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type)
{
    type.Property("sprite", &Image::GetSprite, &Image::SetSprite);
    type.Property("preserveAspect", &Image::PreservesAspect, &Image::SetPreservesAspect);
    type.Property("borderScale", &Image::BorderScale, &Image::SetBorderScale);
    type.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    type.Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod);
    type.Property("fillReversed", &Image::IsFillReversed, &Image::SetFillReversed);
}

void Image::SetSprite(Ref<Sprite> sprite)
{
    // Layout is marked only for a new sprite, since the preferred size comes from it.
    if (SetMeshValue(_sprite, std::move(sprite))) {
        MarkLayoutDirty();
    }
}

void Image::SetOverrideSprite(Ref<Sprite> sprite)
{
    if (SetMeshValue(_overrideSprite, std::move(sprite))) {
        MarkLayoutDirty();
    }
}

Texture& Image::MainTexture()
{
    // Comes from the same Region() as the mesh's coordinates, so the two must change together.
    return *Region().texture;
}

LayoutSize Image::Measure(Axis axis)
{
    if (!ShownSprite()) {
        return {};
    }
    const SpriteBorder& border = ShownSprite()->border;
    const Vector2 borders = Vector2(border.left + border.right, border.bottom + border.top) * _borderScale;
    // A sliced sprite asks only for room for its borders: 8 on the left and 8 on the right at
    // scale 1 prefer a width of 16, however wide the sprite is.
    return {.preferred = Along(axis, IsSliced() ? borders : ShownSprite()->Size())};
}

void Image::FillMesh(VertexBuilder& mesh)
{
    const Rect rect = PictureRect();
    // An empty mesh is the result here. This also keeps the division by the rectangle's size below
    // from dividing by zero.
    if (rect.width <= 0 || rect.height <= 0 || _fillAmount == 0) {
        return;
    }
    if (IsSliced()) {
        AddSlices(mesh, rect);
    } else {
        mesh.AddRect(rect, Region().uv, GetColor());
    }
    // Set before the cut, so that the range of 0 to 1 spans the whole picture and not just its
    // filled part.
    for (Vertex& vertex : mesh.Vertices()) {
        vertex.uv2 = (Vector2(vertex.position) - rect.Min()) / rect.Size();
    }
    if (_fillAmount < 1) {
        CutToFillAmount(mesh, rect);
    }
}

/// An image with a material of its own stays out of the atlas, since its shader may rely on coordinates from 0 to 1.
SpriteRegion Image::Region() const
{
    Sprite* sprite = ShownSprite().Get();
    if (!OwnMaterial()) {
        return (sprite ? *sprite : Sprite::White()).Region();
    }
    if (!sprite) {
        return {&Texture2D::White(), {0, 0, 1, 1}};
    }
    Texture& texture = sprite->SourceTexture();
    return {&texture, sprite->Area().AsFractionOf(texture.Size())};
}

bool Image::IsSliced() const
{
    return ShownSprite() && ShownSprite()->border != SpriteBorder() && _borderScale > 0;
}

Rect Image::PictureRect() const
{
    const Rect& rect = GetRectTransform().LocalRect();
    if (!_preservesAspect || !ShownSprite()) {
        return rect;
    }
    const Vector2 natural = ShownSprite()->Size();
    // The tighter axis decides. A sprite of 100 by 50 in a rectangle of 200 by 200 has ratios 2
    // and 4, so it becomes 200 by 100.
    const Vector2 size = natural * std::min(rect.width / natural.x, rect.height / natural.y);
    // Local coordinates start at the pivot, so a centred pivot puts that picture's corner at
    // (-100, -50).
    const Vector2 min = -size * GetRectTransform().Pivot();
    return Rect::FromMinMax(min, min + size);
}

void Image::AddSlices(VertexBuilder& mesh, const Rect& rect) const
{
    const SpriteBorder& border = ShownSprite()->border;
    const Rect uv = Region().uv;
    // Turns border sizes into texture coordinates: if 100 units span 0.25 of the texture, a border
    // of 10 takes 0.025.
    const Vector2 uvPerUnit = uv.Size() / ShownSprite()->Size();
    const auto us = Stops(uv.x, uv.width, border.left * uvPerUnit.x, border.right * uvPerUnit.x);
    const auto vs = Stops(uv.y, uv.height, border.bottom * uvPerUnit.y, border.top * uvPerUnit.y);

    // Borders that do not fit shrink on both axes alike, which keeps round corners round.
    const Vector2 room = rect.Size() / Vector2(border.left + border.right, border.bottom + border.top);
    // Borders of 10 on every side in a rectangle of 10 by 40 have room 0.5 and 2, so at a border
    // scale of 1 the corners shrink to 5 by 5. An axis without borders divides by zero, which
    // gives infinity and leaves the choice to the others.
    const float scale = std::min({_borderScale, room.x, room.y});
    const auto xs = Stops(rect.x, rect.width, border.left * scale, border.right * scale);
    const auto ys = Stops(rect.y, rect.height, border.bottom * scale, border.top * scale);

    constexpr int STOP_COUNT = 4;
    for (int row = 0; row < STOP_COUNT; ++row) {
        for (int column = 0; column < STOP_COUNT; ++column) {
            const int corner = mesh.AddVertex({{xs[column], ys[row], 0}, GetColor(), {us[column], vs[row]}});
            // Rows run upwards, so corner - 1 is the left neighbour and corner - STOP_COUNT the
            // one below. The first row and column only supply corners; vertex 5 closes the first
            // patch, with 0, 1 and 4.
            if (row > 0 && column > 0) {
                mesh.AddTriangle(corner - 1, corner, corner - STOP_COUNT);
                mesh.AddTriangle(corner - STOP_COUNT, corner - STOP_COUNT - 1, corner - 1);
            }
        }
    }
}

void Image::CutToFillAmount(VertexBuilder& mesh, const Rect& rect) const
{
    const float side = _isFillReversed ? -1 : 1;
    if (_fillMethod == FillMethod::RADIAL) {
        CutToSector(mesh, rect.Center(), _fillAmount, side);
        return;
    }
    const Vector2 direction = _fillMethod == FillMethod::HORIZONTAL ? Vector2(side, 0) : Vector2(0, side);
    // The cut keeps the side where filling starts. At 0.25, a horizontal fill of a picture 200
    // wide cuts 50 left of the centre and keeps the left quarter; reversed, it cuts 50 to the
    // right and keeps the right quarter.
    mesh.Cut(rect.Center() + direction * rect.Size() * (_fillAmount - 0.5f), -direction);
}

} // namespace Engine
