/*
 * Checks that reused memory carries no old content into its next use. A list borrowed through
 * Scratch comes back empty but with its capacity, and two borrows alive at once get different
 * lists. A cleared PropertyBlock reads like a fresh one, lets go of its textures and takes longer
 * values under old names.
 */
#include "engine/render/pipeline/Scratch.h"
#include "engine/render/materials/PropertyBlock.h"
#include "engine/render/textures/Texture2D.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

using ScratchTest = EngineTest;

TEST_F(ScratchTest, AListComesBackEmptyWithItsMemoryAndANestedBorrowGetsAnother)
{
    const std::vector<int>* first = nullptr;
    {
        const Scratch<std::vector<int>> outer;
        outer->assign(100, 1);
        first = &*outer;
        const Scratch<std::vector<int>> inner;
        EXPECT_NE(&*inner, first);
        EXPECT_TRUE(inner->empty());
    }
    const Scratch<std::vector<int>> again;
    const Scratch<std::vector<int>> other;
    // Either of the two borrows may get the list of 100 back, so the test looks for it in both.
    const std::vector<int>& reused = &*again == first ? *again : *other;
    EXPECT_EQ(&reused, first);
    EXPECT_TRUE(reused.empty());
    EXPECT_GE(reused.capacity(), 100u);
}

TEST_F(ScratchTest, AClearedPropertyBlockReadsAsNeverSetAndTakesNewValues)
{
    PropertyBlock block;
    const Ref<Texture2D> texture = New<Texture2D>(Bitmap({2, 2}, Color::WHITE));
    const Vector4 rows[] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    block.SetVectors("uRows", rows);
    block.SetFloat("uTime", 3.0f);
    block.SetTexture("uPicture", texture);
    block.Clear();

    EXPECT_FALSE(block.HasProperty("uRows"));
    EXPECT_FALSE(block.HasProperty("uPicture"));
    EXPECT_TRUE(block.GetVectors("uRows").empty());
    EXPECT_EQ(block.GetFloat("uTime"), 0.0f);
    EXPECT_EQ(block.GetTexture("uPicture"), nullptr);
    // The one owner left is the local reference, so the cleared block no longer holds the texture.
    EXPECT_EQ(texture.OwnerCount(), 1);

    const Vector4 longer[] = {{9, 9, 9, 9}, {8, 8, 8, 8}, {7, 7, 7, 7}};
    block.SetVectors("uRows", longer);
    block.SetTexture("uPicture", texture);
    ASSERT_EQ(block.GetVectors("uRows").size(), 3u);
    EXPECT_EQ(block.GetVectors("uRows")[2], longer[2]);
    EXPECT_EQ(block.GetTexture("uPicture"), texture.Get());
    EXPECT_FALSE(block.HasProperty("uTime"));
}

} // namespace
} // namespace Testing
