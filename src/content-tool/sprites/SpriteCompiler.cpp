/*
 * Paints an SVG drawing at a pixel density and writes it as one sheet with the areas of its
 * sprites. Compile reads the settings from the root's attributes, lets ReadSprites turn drawing
 * units into pixel areas, then paints, bleeds colours and writes. The density comes first because
 * it scales both the areas and the picture, which must agree.
 */
#include "content-tool/sprites/SpriteCompiler.h"

#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "content-tool/sprites/SvgDrawing.h"
#include "engine/render/textures/SpriteSheet.h"

namespace ContentTool {

namespace {

/// Sharp on a screen twice as large as the canvas is laid out for.
constexpr const char* DEFAULT_DENSITY = "2";
constexpr int BLEED_DISTANCE = 4;

/// Gives transparent pixels the colour of a visible neighbour, so that filtering does not darken the edges.
void BleedColors(Bitmap& picture)
{
    const auto isBlank = [](Pixel pixel) { return pixel == Pixel(); };
    for (int round = 0; round < BLEED_DISTANCE; ++round) {
        // Each round reads from a copy, so a colour moves one pixel per round and four in all.
        // Reading the picture while changing it would carry a colour along a whole row in one
        // round.
        const Bitmap before = picture;
        const std::span<const Pixel> from = before.Pixels();
        const auto width = static_cast<size_t>(picture.Width());
        for (size_t index = 0; index < from.size(); ++index) {
            // At index 0, index - 1 wraps to the largest size_t, which the size check rejects like
            // any index past the end.
            for (const size_t neighbour : {index - 1, index + 1, index - width, index + width}) {
                if (isBlank(from[index]) && neighbour < from.size() && !isBlank(from[neighbour])) {
                    picture.Pixels()[index] = {from[neighbour].r, from[neighbour].g, from[neighbour].b, 0};
                }
            }
        }
    }
}

/// What all the sprites of a drawing have in common.
SpriteSheet::Entry ReadPivotAndBorder(const SvgDrawing& drawing)
{
    SpriteSheet::Entry entry;
    if (const auto text = drawing.Attribute("data-pivot")) {
        const std::vector<float> pivot = ParseNumbers(*text, 2);
        entry.pivot = {pivot[0], pivot[1]};
    }
    if (const auto text = drawing.Attribute("data-border")) {
        const auto all = Numbers::TryParse<float>(*text);
        // A single number, such as 8, stands for all four sides.
        const std::vector<float> border = all ? std::vector(4, *all) : ParseNumbers(*text, 4);
        entry.border = {border[0], border[1], border[2], border[3]};
    }
    return entry;
}

std::vector<SpriteSheet::Entry> ReadSprites(const SvgDrawing& drawing, float density)
{
    SpriteSheet::Entry entry = ReadPivotAndBorder(drawing);
    const std::optional<std::string> list = drawing.Attribute("data-sprites");
    if (!list) {
        entry.area = Rect::FromMinMax({}, drawing.Size() * density);
        return {entry};
    }

    std::vector<SpriteSheet::Entry> sprites;
    for (const std::string& item : Strings::Split(*list, ';', Strings::EmptyPieces::DROP)) {
        const std::string text = Strings::Trim(item);
        // An item is a name followed by x, y, width and height. The entry is reused, so each
        // sprite keeps the shared pivot and border.
        entry.name = text.substr(0, text.find(' '));
        // A drawing counts y from the top.
        const std::vector<float> box = ParseNumbers(text.substr(entry.name.size()), 4);
        // In a drawing 64 high at density 2, the box 0 0 32 16 has its lower edge at 64 - 0 - 16 =
        // 48, and its area runs from (0, 96) to (64, 128).
        const Vector2 corner(box[0], drawing.Size().y - box[1] - box[3]);
        entry.area = Rect::FromMinMax(corner * density, (corner + Vector2(box[2], box[3])) * density);
        sprites.push_back(entry);
    }
    return sprites;
}

} // namespace

void SpriteCompiler::Compile(SourceFile& source) const
{
    const SvgDrawing drawing(source);
    SpriteSheet sheet;
    sheet.density = Numbers::Parse<float>(drawing.Attribute("data-density").value_or(DEFAULT_DENSITY));
    sheet.wrap = ParseEnum<WrapMode>(drawing.Attribute("data-wrap").value_or("CLAMP"));
    // With any wrap but CLAMP the sheet stays out of an atlas, and data-atlas is not even parsed.
    sheet.mayJoinAtlas =
        sheet.wrap == WrapMode::CLAMP && Numbers::Parse<bool>(drawing.Attribute("data-atlas").value_or("true"));
    sheet.sprites = ReadSprites(drawing, sheet.density);

    const Vector2 pixelSize = drawing.Size() * sheet.density;
    Bitmap picture = drawing.Paint({Math::RoundToInt(pixelSize.x), Math::RoundToInt(pixelSize.y)});
    BleedColors(picture);
    source.Write("sprite", sheet.Write(picture));
}

} // namespace ContentTool
