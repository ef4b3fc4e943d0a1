#include "engine/render/textures/SpriteAtlas.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int PAGE_SIDE = 2048;
constexpr int MAX_SPRITE_SIDE = 384;
constexpr int MIPMAP_COUNT = 2;
/// One pixel of the smallest mipmap, so that neighbours never mix.
constexpr int MARGIN = 1 << MIPMAP_COUNT;

int RoundUpToMargin(int length)
{
    return (length + MARGIN - 1) / MARGIN * MARGIN;
}

/// The picture with its edges repeated outwards. Row by row, as a sprite is pasted in the frame that first shows it.
Bitmap WithMargin(const Bitmap& picture)
{
    Bitmap padded({RoundUpToMargin(picture.Width()) + 2 * MARGIN, RoundUpToMargin(picture.Height()) + 2 * MARGIN});
    const auto width = static_cast<size_t>(picture.Width());
    const auto paddedWidth = static_cast<size_t>(padded.Width());
    for (int y = 0; y < padded.Height(); ++y) {
        const auto row = static_cast<size_t>(std::clamp(y - MARGIN, 0, picture.Height() - 1));
        const std::span<const Pixel> from = picture.Pixels().subspan(row * width, width);
        const std::span<Pixel> to = padded.Pixels().subspan(static_cast<size_t>(y) * paddedWidth, paddedWidth);
        std::ranges::fill(to.first(MARGIN), from.front());
        std::ranges::copy(from, to.begin() + MARGIN);
        std::ranges::fill(to.subspan(MARGIN + width), from.back());
    }
    return padded;
}

} // namespace

bool SpriteAtlas::Accepts(Vector2Int size)
{
    return size.x <= MAX_SPRITE_SIDE && size.y <= MAX_SPRITE_SIDE;
}

SpriteRegion SpriteAtlas::Add(const Bitmap& picture, const std::string& key)
{
    if (const Placed* placed = _keyToPlaced.Find(key)) {
        // A file that a new bundle has brought may hold another picture under the same name.
        const Ref<Texture2D> page = placed->page.Lock();
        if (page && std::ranges::equal(page->Pixels().Crop(placed->area).Pixels(), picture.Pixels())) {
            return {page, placed->area.AsFractionOf(page->Size())};
        }
    }

    const Bitmap padded = WithMargin(picture);
    std::optional<Vector2Int> origin = _packer.Reserve(padded.Size());
    if (!origin) {
        OpenPage();
        origin = _packer.Reserve(padded.Size());
    }
    _page->Paste(padded, origin.value());

    const PixelRect area{origin->x + MARGIN, origin->y + MARGIN, picture.Width(), picture.Height()};
    if (!key.empty()) {
        _keyToPlaced.Set(key, {_page, area});
    }
    return {_page, area.AsFractionOf(_page->Size())};
}

void SpriteAtlas::OpenPage()
{
    // What lay on pages that have gone must be copied again.
    std::vector<std::string> gone;
    for (const auto& [key, placed] : _keyToPlaced) {
        if (!placed.page) {
            gone.push_back(key);
        }
    }
    for (const std::string& key : gone) {
        _keyToPlaced.Remove(key);
    }
    _page = New<Texture2D>(Texture2D::Blank{{PAGE_SIDE, PAGE_SIDE}}, Sampling{.mipmapCount = MIPMAP_COUNT});
    _page->name = "SpriteAtlas";
    _packer = SkylinePacker(_page->Size());
}

} // namespace Engine
