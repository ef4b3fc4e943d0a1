/*
 * Converts between a sprite file and its assets. Read splits the bytes at the first line break,
 * takes the settings from the JSON before it and builds one texture from the PNG after it, which
 * the sprites then share. Write puts the same two parts together again.
 */
#include "engine/render/textures/SpriteSheet.h"

#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "base/types/MathCodecs.h"
#include "engine/render/textures/Texture2D.h"

namespace Engine {

namespace {

constexpr int ALL_MIPMAPS = 16;

// Rounds each number by itself, since the JSON holds the area as floats while a sprite needs whole
// pixels.
PixelRect ToPixels(const Rect& area)
{
    return {Math::RoundToInt(area.x), Math::RoundToInt(area.y), Math::RoundToInt(area.width),
            Math::RoundToInt(area.height)};
}

} // namespace

void SpriteSheet::Entry::Describe(TypeBuilder<Entry>& type)
{
    type.Field("name", &Entry::name);
    type.Field("area", &Entry::area);
    type.Field("pivot", &Entry::pivot);
    type.Field("border", &Entry::border);
}

void SpriteSheet::Describe(TypeBuilder<SpriteSheet>& type)
{
    type.Field("sprites", &SpriteSheet::sprites);
    type.Field("density", &SpriteSheet::density);
    type.Field("mayJoinAtlas", &SpriteSheet::mayJoinAtlas);
    type.Field("hasMipmaps", &SpriteSheet::hasMipmaps);
    type.Field("wrap", &SpriteSheet::wrap);
}

AssetList SpriteSheet::Read(AssetFile file)
{
    const std::string_view bytes = file.bytes;
    // Only the first line break divides the file; the PNG data has such bytes of its own.
    const size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos) {
        throw FormatError("The sprite has no picture");
    }
    const auto sheet = JsonReader().Read<SpriteSheet>(Json::Parse(bytes.substr(0, lineEnd)));
    const Sampling sampling{.wrap = sheet.wrap, .mipmapCount = sheet.hasMipmaps ? ALL_MIPMAPS : 0};
    const Ref<Texture2D> texture = New<Texture2D>(Texture2D::PngFile{std::string(bytes.substr(lineEnd + 1))}, sampling);

    AssetList assets;
    for (const Entry& entry : sheet.sprites) {
        // Throws when the area leaves the texture, whose size is known here although the picture
        // is not decoded yet.
        const Ref<Sprite> sprite = New<Sprite>(texture, ToPixels(entry.area));
        sprite->name = entry.name;
        sprite->pivot = entry.pivot;
        sprite->border = {entry.border.x, entry.border.y, entry.border.z, entry.border.w};
        sprite->density = sheet.density;
        sprite->mayJoinAtlas = sheet.mayJoinAtlas;
        assets.push_back(sprite);
    }
    // The texture comes after the sprites, so their positions in the list match those in the
    // sheet.
    assets.push_back(texture);
    return assets;
}

std::string SpriteSheet::Write(const Bitmap& picture) const
{
    // The JSON text must stay on one line, or Read would cut it short.
    return JsonWriter().Write(*this).ToText() + '\n' + picture.ToPng();
}

} // namespace Engine
