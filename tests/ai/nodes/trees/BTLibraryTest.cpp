/*
 * Walks the whole catalogue of behaviour tree actions and decorators, which the StockNodeTest
 * constructor loads. One test checks that the paths lead to distinct classes that clone; the other
 * runs every action with missing and with unsuitable input.
 */
#include "ai/foundation/registries/Provider.h"
#include "ai/nodes/trees/StockNodeTest.h"
#include "ai/runtime/trees/PlaceholderNodes.h"
#include "base/containers/OrderedSet.h"

#include <fmt/format.h>

namespace Quillon {
namespace {

using BTLibraryTest = StockNodeTest;

template <class Piece>
void ExpectDistinctPrototypesThatClone(int count)
{
    const Provider<Piece>& provider = Provider<Piece>::Instance();
    OrderedSet<const TypeInfo*> types;
    for (const std::string& path : provider.GetKeys()) {
        const Ref<Piece> prototype = provider.Get(path);
        const auto clone = prototype->Clone();
        EXPECT_NE(clone, prototype) << path;
        EXPECT_EQ(&clone->GetType(), &prototype->GetType()) << path;
        types.Add(&prototype->GetType());
    }
    // The set holds classes, so a path that shares its class with another does not raise the
    // count.
    EXPECT_EQ(types.Size(), count);
}

TEST_F(BTLibraryTest, EveryPathHasAClassOfItsOwnThatClones)
{
    ExpectDistinctPrototypesThatClone<ActionBehaviourNode>(81);
    ExpectDistinctPrototypesThatClone<AbstractBehaviourNodeDecorator>(7);
}

TEST_F(BTLibraryTest, EveryActionResolvesFromAFileAndSurvivesWrongInputAndALostBody)
{
    const Ref<Agent> ghost = SpawnAgent("Ghost");
    ghost->actor->sceneObject->DestroyNow();
    for (const std::string& path : Provider<ActionBehaviourNode>::Instance().GetKeys()) {
        // The first list gives no parameters at all; the second passes the agent five times,
        // whatever type the node expects.
        for (const char* parameters : {"[]", R"(["ME", "ME", "ME", "ME", "ME"])"}) {
            tree = ParseTree(fmt::format(R"({{"action": "{}", "parameters": {}, "interupt": 1, "terminate": 1}})", path,
                                         parameters));
            // A path that did not resolve would leave the placeholder node as the root.
            EXPECT_FALSE(Cast<WaitDataActionNode>(tree->Root())) << path;
            for (const Ref<Agent>& agent : {me, ghost}) {
                tree->InitializeAgent(*agent);
                EXPECT_NO_THROW(tree->Update(*agent)) << path;
                EXPECT_NO_THROW(tree->StopBehaviourTree(*agent)) << path;
            }
        }
    }
}

} // namespace
} // namespace Quillon
