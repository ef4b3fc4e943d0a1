/*
 * Checks which picture a portrait id leads to, given as a number or as text. Portraits are added
 * to the game's own item model, where the helper looks them up, and results are compared by the
 * address of their texture. An id or file that cannot be found gives the generic icon, whereas a
 * portrait with an empty path gives no sprite and a logged message.
 */
#include "game/helpers/paths/PortraitHelper.h"
#include "engine/render/textures/Sprite.h"
#include "framework/core/GameParts.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/helpers/paths/PathHelper.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class PortraitHelperTest : public GameTest
{
protected:
    /// A portrait item whose picture is at `iconPath`.
    uint32_t AddPortrait(std::string iconPath)
    {
        const auto item = New<ItemConfig>();
        // Ids count up from 40 with the size of the map, so the first portrait a test adds has the
        // id NEXT_ID.
        item->id = NEXT_ID + static_cast<uint32_t>(portraits.Size());
        item->iconPath = std::move(iconPath);
        portraits.Set(item->id, item);
        return item->id;
    }

    /// The picture of a sprite, which each load of the same file shares.
    static const Texture* PictureAt(std::string_view path)
    {
        return &GameAccessor::Assets().Load<Sprite>(path)->SourceTexture();
    }

    static const Texture* PictureOf(const Ref<Sprite>& sprite) { return &sprite->SourceTexture(); }

    static constexpr uint32_t NEXT_ID = 40;
    OrderedMap<uint32_t, Ref<ItemConfig>>& portraits = Get<ItemsConfigModel>().portraitItemsById;
};

TEST_F(PortraitHelperTest, AnUnknownOrMissingPortraitShowsTheGenericIcon)
{
    constexpr char OWN[] = "UI/PlayerIcons/Avatars/PORTRAIT_HALBERD";
    const Texture* generic = PictureAt(PathHelper::PLAYER_ICON_PATH);
    // Were both paths to give one texture, the comparisons below could not tell a found portrait
    // from the fallback.
    ASSERT_NE(PictureAt(OWN), generic);

    EXPECT_EQ(PictureOf(PortraitHelper::LoadPortrait(AddPortrait(OWN))), PictureAt(OWN));
    EXPECT_EQ(PictureOf(PortraitHelper::LoadPortrait(AddPortrait("UI/PlayerIcons/Avatars/Absent"))), generic);
    EXPECT_EQ(PictureOf(PortraitHelper::LoadPortrait("not a number")), generic);
    // The first portrait added above has id 40, so its id as text finds the same picture.
    EXPECT_EQ(PictureOf(PortraitHelper::LoadPortrait(std::to_string(NEXT_ID))), PictureAt(OWN));
}

TEST_F(PortraitHelperTest, APortraitWithoutAPictureIsReported)
{
    const uint32_t blank = AddPortrait("");
    EXPECT_FALSE(PortraitHelper::LoadPortrait(blank));
    EXPECT_EQ(console.Take(fmt::format("[LoadPortrait] Failed to get [] for player portrait Id {}", blank)), 1);
}

} // namespace
} // namespace Testing
