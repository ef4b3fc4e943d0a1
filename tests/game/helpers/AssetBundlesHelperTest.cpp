/*
 * Checks that LoadSpriteOrFallback gives the generic picture for an empty or unknown path and the
 * icon itself for a known one.
 */
#include "game/helpers/paths/AssetBundlesHelper.h"

#include "engine/render/textures/Sprite.h"
#include "framework/core/GameParts.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

using AssetBundlesHelperTest = Testing::GameTest;

TEST_F(AssetBundlesHelperTest, AnEmptyOrMissingPathShowsTheGenericPictureAndAFoundOneItself)
{
    IAssets& assets = GameAccessor::Assets();
    const Ref<Sprite> generic = assets.Load<Sprite>(AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
    // Without this check, null results would compare equal below and hide a missing fallback
    // picture.
    ASSERT_TRUE(generic);
    EXPECT_EQ(AssetBundlesHelper::LoadSpriteOrFallback(""), generic);
    EXPECT_EQ(AssetBundlesHelper::LoadSpriteOrFallback("UI/Icons/NoSuchIcon"), generic);
    const Ref<Sprite> warning = AssetBundlesHelper::LoadSpriteOrFallback("UI/Icons/Warning");
    EXPECT_TRUE(warning);
    // Tells a found icon from the fallback, which isn't null either.
    EXPECT_NE(warning, generic);
}

} // namespace
} // namespace Halberd
