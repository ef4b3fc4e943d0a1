/*
 * Checks that a PropertyBlock property reads back as just the last value set under its name,
 * whatever its length: one value replaces several, several replace one, and a cleared block starts
 * over.
 */
#include "engine/render/materials/PropertyBlock.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

using PropertyBlockTest = EngineTest;

TEST_F(PropertyBlockTest, AValueSetOverOneOrOverSeveralIsAllThatIsRead)
{
    PropertyBlock block;
    block.SetColor("uTint", Color::RED);
    block.SetColor("uTint", Color::BLACK);
    EXPECT_EQ(block.GetColor("uTint"), Color::BLACK);
    ASSERT_EQ(block.GetVectors("uTint").size(), 1u);

    const Vector4 rows[] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 9, 9, 9}};
    block.SetVectors("uRows", rows);
    block.SetFloat("uRows", 2.0f);
    ASSERT_EQ(block.GetVectors("uRows").size(), 1u);
    // A float fills the first component and zeros the rest, so nothing of the earlier row {1, 2,
    // 3, 4} shows through.
    EXPECT_EQ(block.GetVectors("uRows")[0], Vector4(2, 0, 0, 0));

    block.SetVectors("uRows", rows);
    ASSERT_EQ(block.GetVectors("uRows").size(), 3u);
    EXPECT_EQ(block.GetVectors("uRows")[2], rows[2]);

    block.Clear();
    block.SetVector("uRows", {7, 7, 7, 7});
    ASSERT_EQ(block.GetVectors("uRows").size(), 1u);
    EXPECT_EQ(block.GetVector("uRows"), Vector4(7, 7, 7, 7));
}

} // namespace
} // namespace Testing
