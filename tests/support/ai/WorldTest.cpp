/*
 * Runs an AI world inside the test engine and feeds it agents and behaviour trees. RestartWorld
 * sets up the environment and a scene object whose WorldDriver passes the engine's fixed and late
 * updates on to it, so the world advances as frames run. Tick runs those frames and counts changes
 * of the world's last update time. Trees pass from TreeFile through ParseTree to RunTree, which
 * hands them to the agent's behaviour module.
 */
#include "support/ai/WorldTest.h"

#include "ai/AiTypes.h"
#include "ai/foundation/registries/AssetsHelper.h"
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/trees/BehaviourParser.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/types/TypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/loop/Time.h"
#include "engine/scene/Component.h"

namespace Quillon {

namespace {

class WorldDriver final : public Component
{
    DECLARE_TYPE(WorldDriver, Component);

public:
    Handle<Environment> world;

private:
    void OnFixedUpdate() override { world->Update(Time::RealTime()); }
    void OnLateUpdate() override { world->FrameUpdate(Time::RealTime()); }
};

class ResourceLibrary final : public Object, public IClientAssetLibrary<TextAsset>
{
public:
    Ref<TextAsset> GetAsset(const std::string& path) override { return Resources::Load<TextAsset>(path); }
};

// Walks the node and its children under the composite keys, whose values must be arrays. A
// "decorator" that is already written stays as it is.
void AddEmptyDecorators(Json& node)
{
    for (const char* kind : {"sequence", "select", "random", "list", "not"}) {
        if (Json* children = node.Find(kind)) {
            std::ranges::for_each(children->AsArray(), AddEmptyDecorators);
        }
    }
    node.AsObject().TryAdd("decorator", Json::Array());
}

} // namespace

WorldTest::WorldTest()
{
    TestClock().frameTime = Time::FIXED_DELTA;
    RegisterAiTypes(Global<TypeRegistry>());
    Provider<IClientAssetLibrary<TextAsset>>::Instance().Register(ProviderHelper::AI_PROVIDER_ID,
                                                                  New<ResourceLibrary>());
    RestartWorld();
}

// The world has to end here, before the base class's destructor shuts down the engine that its
// driver lives in.
WorldTest::~WorldTest()
{
    EndWorld();
}

void WorldTest::RestartWorld()
{
    // Does nothing on the first call, from the constructor, as there is no world or driver yet.
    EndWorld();
    world = New<Environment>(0);
    world->SetSkippedFrames(0);
    world->AddTeam(New<Team>("Blue"));
    world->AddTeam(New<Team>("Red"));
    EnvironmentManager::Instance().AddEnvironment(world->layer, world);
    world->Start();

    _driver = &SceneObject::Create("World");
    _driver->AddComponent<WorldDriver>().world = world;

    // The first tick is longer than the rest.
    Tick();
}

void WorldTest::Tick(int count)
{
    for (int tick = 0; tick < count; ++tick) {
        // A failed assertion returns from this method alone, so the caller goes on with the
        // failure recorded.
        ASSERT_TRUE(RunUntil([this] { return world->Running(); }));
        // Read only once the world is running, so that a change of it means a tick from then on.
        const float previous = world->LastUpdateTime();
        ASSERT_TRUE(RunUntil([&] { return world->LastUpdateTime() != previous; }));
    }
}

Ref<Agent> WorldTest::MakeAgent(std::string name, Vector3 position)
{
    SceneObject& body = SceneObject::Create(std::move(name));
    body.transform.SetPosition(position);
    auto agent = New<Agent>();
    agent->actor = New<Actor>(body);
    return agent;
}

Ref<Agent> WorldTest::SpawnAgent(std::string name, Vector3 position, std::string_view teamName)
{
    Ref<Agent> agent = MakeAgent(std::move(name), position);
    world->AddAgent(agent);
    if (!teamName.empty()) {
        world->GetTeamByName(teamName)->Add(*agent);
    }
    return agent;
}

std::string WorldTest::TreeFile(std::string_view name, std::string_view root, std::string_view decorators,
                                std::string_view symbols)
{
    Json file;
    file.Set("name", name);
    AddEmptyDecorators(file.Set("root", Json::Parse(root)));
    file.Set("decorator", Json::Parse(decorators));
    file.Set("symbols", Json::Parse(symbols));
    return file.ToText();
}

Ref<BehaviourTree> WorldTest::ParseTree(std::string_view root, std::string_view decorators, std::string_view symbols)
{
    // Counts up before use, so a test's trees are "Tree1", "Tree2" and so on, and differ in name.
    const std::string name = "Tree" + std::to_string(++_treeCount);
    return BehaviourParser::Parse(name, TreeFile(name, root, decorators, symbols));
}

void WorldTest::RunTree(Agent& agent, const Ref<BehaviourTree>& tree)
{
    agent.GetOrAddModule<BehaviourModule>()->AddBehaviourTree({.btKey = tree->id, .tree = tree, .launchAtStart = true});
}

void WorldTest::EndWorld()
{
    if (world) {
        world->Dispose();
        EnvironmentManager::Instance().RemoveEnvironment(*world);
    }
    // Destroyed at once, so that no later frame updates the disposed world through the old driver.
    if (_driver) {
        _driver->DestroyNow();
    }
}

} // namespace Quillon
