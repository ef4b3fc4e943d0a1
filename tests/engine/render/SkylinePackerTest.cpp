#include "engine/render/textures/SkylinePacker.h"

#include "engine/render/textures/Bitmap.h"

#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

bool Overlap(const PixelRect& a, const PixelRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(SkylinePackerTest, PutsEachPictureAsLowAsItFitsThenAsFarLeft)
{
    struct Case
    {
        Vector2Int size;
        std::optional<Vector2Int> origin;
    };
    const Case cases[] = {
        {{30, 20}, Vector2Int(0, 0)},
        {{30, 10}, Vector2Int(30, 0)},
        // Beside the tall one rather than on a row of its own above it.
        {{40, 5}, Vector2Int(60, 0)},
        // Across two stretches, on the higher of them.
        {{50, 5}, Vector2Int(30, 10)},
        {{101, 1}, std::nullopt},
        {{100, 100}, std::nullopt},
        {{100, 80}, Vector2Int(0, 20)},
        {{1, 1}, std::nullopt},
    };
    SkylinePacker packer({100, 100});
    for (const auto& [size, origin] : cases) {
        EXPECT_EQ(packer.Reserve(size), origin) << size.x << "x" << size.y;
    }
}

/// Glyphs come in runs of one size, as texts show them, in a mix of short, tall and descending letters.
std::vector<Vector2Int> GlyphLikeSizes()
{
    constexpr int PIXEL_SIZES[] = {9, 13, 14, 18, 20, 22, 26, 29, 33, 40, 13, 18, 57, 14, 20};
    constexpr int HEIGHTS_IN_HUNDREDTHS[] = {55, 75, 100, 130};
    std::vector<Vector2Int> sizes;
    for (int pixelSize : PIXEL_SIZES) {
        for (unsigned letter = 0; letter < 26; ++letter) {
            const unsigned mixed = letter * 2654435761u + pixelSize * 40503u;
            const int height = HEIGHTS_IN_HUNDREDTHS[mixed % 4] * pixelSize / 100 + 2;
            const int width = (40 + 40 * static_cast<int>((mixed >> 4) % 8) / 7) * pixelSize / 100 + 2;
            sizes.emplace_back(width, height);
        }
    }
    return sizes;
}

TEST(SkylinePackerTest, GlyphsNeverOverlapAndLeaveLittleSpaceBetweenThem)
{
    const Vector2Int side(512, 1024);
    SkylinePacker packer(side);
    std::vector<PixelRect> placed;
    int filled = 0;
    int top = 0;
    for (Vector2Int size : GlyphLikeSizes()) {
        const std::optional<Vector2Int> origin = packer.Reserve(size);
        ASSERT_TRUE(origin);
        const PixelRect area{origin->x, origin->y, size.x, size.y};
        ASSERT_TRUE(PixelRect::FromSize(side).Contains(area));
        for (const PixelRect& other : placed) {
            ASSERT_FALSE(Overlap(area, other)) << area.x << "," << area.y << " " << other.x << "," << other.y;
        }
        placed.push_back(area);
        filled += size.x * size.y;
        top = std::max(top, area.y + area.height);
    }
    // Rows as tall as their first glyph left a third of the rows empty here.
    EXPECT_GT(filled, side.x * top * 8 / 10);
}

} // namespace
} // namespace Testing
