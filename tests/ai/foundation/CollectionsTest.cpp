/*
 * Checks the collections under the AI, each by the behaviour that its callers could trip over. The
 * octree is compared with a plain scan of a map over thousands of random steps, and the other
 * containers are given small cases whose result can be worked out by hand. These pin down growth,
 * order, reuse, replaced keys and what happens out of range. The last test shares a dictionary
 * between two threads.
 */
#include "ai/foundation/collections/BoundsOctree.h"
#include "ai/foundation/collections/ConcurrentDictionary.h"
#include "ai/foundation/collections/DoubleKeyDictionary.h"
#include "ai/foundation/collections/FlatMatrix.h"
#include "ai/foundation/collections/LooseOctTree.h"
#include "ai/foundation/collections/Pool.h"
#include "ai/foundation/collections/Tree.h"
#include "ai/foundation/collections/Tuple.h"
#include "base/math/Random.h"
#include "support/engine/EngineTest.h"

#include <map>
#include <thread>

namespace Quillon {
namespace {

using AiCollectionsTest = Testing::EngineTest;

TEST_F(AiCollectionsTest, AnOctreeAgreesWithAScanWhileElementsComeAndGo)
{
    // Covers nodes that keep to their own bounds and nodes of twice the size, which overlap their
    // neighbours. Neither may change what a query finds.
    for (const float looseness : {1.0f, 2.0f}) {
        Random random(3);
        BoundsOctree<int> octree(8, Math::ZERO, 1, looseness);
        std::map<int, Bounds> boxes;
        for (int step = 0; step < 3000; ++step) {
            const int element = random.Range(0, 300);
            // Removing comes first in every step, so an element is never added twice. The octree
            // must also say whether it had the element, as the map does.
            ASSERT_EQ(octree.Remove(element), boxes.erase(element) == 1);
            // The first 1500 steps put each removed element back and fill the tree; after that
            // only one step in ten does, so it drains and has to shrink.
            if (step < 1500 || step % 10 == 0) {
                boxes[element] = Bounds(random.InsideUnitSphere() * 60.0f, Vector3(random.Range(0.0f, 4.0f)));
                octree.Add(element, boxes[element]);
            }

            const Bounds query(random.InsideUnitSphere() * 60.0f, Vector3(50));
            std::vector<int> expected;
            for (const auto& [id, box] : boxes) {
                if (box.Intersects(query)) {
                    expected.push_back(id);
                }
            }
            std::vector<int> found = octree.GetColliding(query);
            // The map yields its ids in ascending order, while the octree promises none.
            std::ranges::sort(found);
            ASSERT_EQ(found, expected);
        }
        EXPECT_EQ(octree.NumElements(), static_cast<int>(boxes.size()));
    }
}

TEST_F(AiCollectionsTest, AnOctreeGrowsAndShrinksWithoutLosingElements)
{
    BoundsOctree<int> octree(4, Math::ZERO, 1, 1);
    const Bounds home(Math::ZERO, Math::ONE);
    octree.Add(1, home);
    octree.Add(2, {{5, 0, 0}, Math::ONE});
    // The root covered -2 to 2 on each axis, and the new box reaches to 5.5 on x. Doubled towards
    // the positive side, the root covers -2 to 6, with its centre at 2.
    EXPECT_EQ(octree.RootBounds(), Bounds({2, 2, 2}, Vector3(8)));

    octree.Add(3, home);
    octree.Remove(2);
    // The query begins at x = 0.5, just where the two home boxes end: touching counts as
    // colliding.
    EXPECT_EQ(octree.GetColliding({{1, 0, 0}, Math::ONE}), (std::vector{3, 1}));
    octree.Remove(3);
    EXPECT_EQ(octree.RootBounds(), Bounds(Math::ZERO, Vector3(4)));

    // A box too far away to grow to is refused, and the tree must stay as it was: the element is
    // not kept and the others are still found.
    EXPECT_THROW(octree.Add(4, {{1e30f, 0, 0}, Math::ONE}), ArgumentError);
    EXPECT_FALSE(octree.ElementExist(4));
    EXPECT_EQ(octree.GetColliding(home), std::vector{1});
}

TEST_F(AiCollectionsTest, ALooseOctreePlacesElementsByTheirSize)
{
    LooseOctTree<int> octree(Math::ZERO, 8, 3);
    const auto elementsAt = [&](Vector3 position) {
        std::vector<int> elements;
        octree.SearchNode(position, 0.1f).GetElements(elements);
        return elements;
    };
    // The first box goes into the root without splitting it, so the root is still a leaf.
    octree.Add(1, AABB().Set(Math::ZERO, 20.0f));
    EXPECT_EQ(&octree.SearchNode(Math::ONE, 0.1f), &octree);
    EXPECT_TRUE(octree.IsLeaf());

    octree.Add(2, AABB().Set({5, 5, -5}, 4.0f));
    octree.Add(3, AABB().Set(Math::ZERO, 20.0f));
    // The centre moves by half the remaining extent at each level: from 0 to 4, then to 6, with
    // the sign of the position on each axis.
    EXPECT_EQ(octree.SearchNode({5, 5, -5}, 0.1f).Center(), Vector3(6, 6, -6));
    EXPECT_FALSE(octree.IsLeaf());
    EXPECT_TRUE(octree.SearchNode({5, 5, -5}, 0.1f).IsLeaf());
    // Element 3 came after the split and is found in both corners. Element 1, just as big, came
    // before and is listed in neither.
    EXPECT_EQ(elementsAt({5, 5, -5}), (std::vector{2, 3}));
    EXPECT_EQ(elementsAt({-5, 5, 5}), std::vector{3});

    octree.Remove(3);
    EXPECT_TRUE(elementsAt({-5, 5, 5}).empty());
    // A second removal is an error, not a silent no-op.
    EXPECT_THROW(octree.Remove(3), KeyNotFoundError);
}

struct Letter : Object
{
    explicit Letter(char character) : value(character) {}

    char value;
};

/// Spells out the nodes that it is applied to, and steers down the first children.
struct Speller : IVisitor<Letter>
{
    // Nodes without content are passed over, so that Apply may read the content unchecked.
    bool IsValid(TreeNode<Letter>& node) override { return node.content != nullptr; }
    void Apply(TreeNode<Letter>& node) override { text += node.content->value; }
    // Returning null ends the walk.
    Ref<TreeNode<Letter>> GetNextNode(TreeNode<Letter>& node) override
    {
        return node.NumChildren() > 0 ? node.Children()[0] : nullptr;
    }

    std::string text;
};

TEST_F(AiCollectionsTest, ATreeIsWalkedInEachOrder)
{
    const auto root = New<TreeNode<Letter>>(New<Letter>('r'));
    const auto blank = New<TreeNode<Letter>>();
    const auto last = New<Letter>('c');
    blank->AddChild(New<Letter>('a'));
    // Inserted at index 1, b stands between the blank node and c, though it is added last.
    root->AddChild(blank).AddChild(last).AddChildAt(New<Letter>('b'), 1);
    const auto spell = [&](auto walk) {
        Speller speller;
        walk(root, speller);
        return speller.text;
    };

    EXPECT_EQ(spell(Tree<Letter>::PreOrderTraversal), "rabc");
    // A node comes after its first child and before the others: a, the blank node, r, b, c.
    EXPECT_EQ(spell(Tree<Letter>::InOrderTraversal), "arbc");
    EXPECT_EQ(spell(Tree<Letter>::PostOrderTraversal), "abcr");
    // The walk goes from r through the blank node to its child: a node that is not valid is left
    // out of the text but still steers.
    EXPECT_EQ(spell(Tree<Letter>::VisitorBasedTraversal), "ra");

    EXPECT_TRUE(root->RemoveChild(last));
    // A child can be removed by its content or by its node. Taking out the blank node takes a
    // along, which leaves "rb".
    root->RemoveChild(blank);
    EXPECT_FALSE(blank->parent);
    EXPECT_THROW(root->RemoveChild(blank), ArgumentError);
    EXPECT_EQ(spell(Tree<Letter>::PreOrderTraversal), "rb");
}

TEST_F(AiCollectionsTest, APoolHandsBackTheOldestObjectClean)
{
    Pool<AABB> pool;
    auto first = pool.Fetch();
    auto second = pool.Fetch();
    // The address is noted before the object is moved into the pool, and the box is given a size
    // so that a missing reset would show.
    const AABB* oldest = &first->Set(Math::ZERO, Math::ONE);
    pool.Store(std::move(first));
    pool.Store(std::move(second));

    const auto again = pool.Fetch();
    EXPECT_EQ(again.get(), oldest);
    EXPECT_EQ(again->Max(), Math::ZERO);
}

TEST_F(AiCollectionsTest, AFlatMatrixChecksOnlyTheFlatIndex)
{
    FlatMatrix<int> grid(4, 3);
    grid.Set(0, 1, 5);
    // Cell (0, 1) lies at 1 * 4 + 0 = 4, and so does (4, 0), although x is past the width: the
    // index counts, not the coordinates.
    EXPECT_EQ(grid.Get(4, 0, 9), 5);
    EXPECT_EQ(grid.Get(0, 3, 9), 9);
    EXPECT_EQ(grid.Get(-1, 0, 9), 9);
    // 4 * 2^30 is 2^32, which would wrap to 0 in 32 bits and wrongly name the first cell.
    EXPECT_EQ(grid.Get(0, 1 << 30, 9), 9);
    EXPECT_THROW(grid.Set(0, 3, 1), IndexError);
}

TEST_F(AiCollectionsTest, TuplesAndPairsOfKeysFindTheirValues)
{
    EXPECT_EQ((Tuple<int, int>(5, 7).GetHashCode()), 9115);
    EXPECT_NE((Tuple<int, int, int>(1, 2, 3)), (Tuple<int, int, int>(2, 1, 3)));

    DoubleKeyDictionary<int, Tuple<int, int>, int> values;
    values.Add(1, {2, 3}, 4);
    // Adding under the same pair of keys replaces the value and does not throw.
    values.Add(1, {2, 3}, 5);
    EXPECT_EQ(values.Get(1, {2, 3}), 5);
    EXPECT_TRUE(values.Remove(1, {2, 3}));
    EXPECT_FALSE(values.Contains(2, {2, 3}));
    // The first key stays listed even after its last value has been removed.
    EXPECT_EQ(values.Keys(), std::vector{1});
}

TEST_F(AiCollectionsTest, DrainingAConcurrentDictionaryLosesNoEntry)
{
    constexpr int ENTRIES = 2000;
    ConcurrentDictionary<int, int> shared;
    std::thread writer([&] {
        for (int key = 0; key < ENTRIES; ++key) {
            shared.Add(key, key);
        }
    });
    int drained = 0;
    for (int pass = 0; pass < ENTRIES; ++pass) {
        // Copying and clearing must be one step: an entry written between the two would be in
        // neither the copy nor the dictionary.
        drained += shared.Clone(true).Size();
    }
    writer.join();
    // The passes may end before the writer does, so what is left counts too, once the writer has
    // been joined.
    EXPECT_EQ(drained + shared.Count(), ENTRIES);
}

} // namespace
} // namespace Quillon
