/*
 * Keeps the list of scenes, changes it through a queue of operations, and searches the objects in
 * it. Load() and Unload() only enqueue; AdvanceOperations() later performs the work through Fill()
 * and Remove(), which LoadNow() and DestroyAll() call directly. A scene is listed from the moment
 * it is asked for, but counts as loaded only once it is filled, or at once when created empty.
 * Objects() sets the order of searches, and IsWalked() and PlaceOf() repeat its rules for single
 * objects, so the three have to change together.
 */
#include "engine/scene/Scenes.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/SceneAssembly.h"
#include "engine/scene/SceneAsset.h"
#include "engine/scene/SceneObjectNames.h"
#include "engine/scene/SceneReader.h"

#include <algorithm>
#include <fmt/format.h>
#include <unordered_map>

namespace Engine {
namespace {

/// An operation is not done until it has been performed, however long it waits behind others.
constexpr float PROGRESS_WHEN_READY = 0.9f;

Ref<SceneAsset> FindSceneAsset(std::string_view name)
{
    return Cast<SceneAsset>(Global<AssetLibrary>().LoadByFileName(fmt::format("{}.scene", name)));
}

std::string MissingSceneText(std::string_view name)
{
    return fmt::format("The scene '{}' is neither built in nor in a loaded bundle", name);
}

// Each listener has a guard of its own, so that a failure in one is not taken for a failure of the
// whole event. The identity type leaves Args to be deduced from the event alone: for Event<Scene&>
// a plain scene argument would otherwise deduce Scene and conflict with Scene&.
template <class... Args>
void RaiseGuarded(const Event<Args...>& event, std::type_identity_t<Args>... args)
{
    event.ForEach([&](const auto& listener) { Console::Guard("a scene's listener", [&] { listener(args...); }); });
}

} // namespace

Scenes::Scenes() : _persistent(New<Scene>("Persistent"))
{
    // Remove() needs the graveyard, even when the destructor calls it by way of DestroyAll().
    Global<Graveyard>();
    _persistent->_isLoaded = true;
}

Scenes::~Scenes()
{
    DestroyAll();
}

Ref<SceneOperation> Scenes::Load(std::string_view name, SceneLoadMode mode)
{
    const Ref<SceneAsset> asset = FindSceneAsset(name);
    if (!asset) {
        Console::Error(MissingSceneText(name));
        return nullptr;
    }
    // The asset is already found, so a wrong name shows at the call and not frames later. The
    // scene is listed now, which keeps All() in the order of asking; only its filling waits.
    Scene& scene = Add(asset->name);
    return Enqueue(scene, {&scene, [this, &scene, asset, mode] { Fill(scene, *asset, mode); }});
}

bool Scenes::Exists(std::string_view name)
{
    return FindSceneAsset(name) != nullptr;
}

Ref<SceneOperation> Scenes::Unload(std::string_view name)
{
    Scene* scene = Find(name);
    return scene ? Unload(*scene) : nullptr;
}

Ref<SceneOperation> Scenes::Unload(Scene& scene)
{
    if (!Contains(_scenes, &scene)) {
        return nullptr;
    }
    return Enqueue(scene, {&scene, [this, &scene] { Remove(scene); }});
}

Scene& Scenes::LoadNow(std::string_view name)
{
    const Ref<SceneAsset> asset = FindSceneAsset(name);
    if (!asset) {
        throw ArgumentError(MissingSceneText(name));
    }
    Scene& scene = Add(asset->name);
    // Goes past the queue: the scene is filled, and sceneLoaded raised, before this returns, even
    // while earlier operations still wait.
    Fill(scene, *asset, SceneLoadMode::ADDITIVE);
    return scene;
}

Scene& Scenes::CreateEmpty(std::string name)
{
    Scene& scene = Add(std::move(name));
    // There is nothing to fill, so it counts as loaded at once, and sceneLoaded is not raised.
    scene._isLoaded = true;
    if (!_active) {
        ChangeActive(&scene);
    }
    return scene;
}

Scene* Scenes::Find(std::string_view name) const
{
    const int index = FindIndex(_scenes, [name](const Ref<Scene>& scene) { return scene->Name() == name; });
    return index >= 0 ? _scenes[index].Get() : nullptr;
}

Scene& Scenes::Active() const
{
    return _active ? *_active : *_persistent;
}

bool Scenes::SetActive(Scene& scene)
{
    // Choosing the scene that is already active raises no event but still gives true.
    if (scene.IsLoaded() && _active != &scene) {
        ChangeActive(&scene);
    }
    return scene.IsLoaded();
}

std::vector<SceneObject*> Scenes::Objects(Inactive inactive) const
{
    std::vector<SceneObject*> objects;
    const auto collect = [&](const Scene& scene) {
        for (const Ref<SceneObject>& root : scene.Roots()) {
            if (root->IsActiveSelf() || inactive == Inactive::INCLUDE) {
                const std::vector<SceneObject*> subtree = root->Subtree(inactive);
                objects.insert(objects.end(), subtree.begin(), subtree.end());
            }
        }
    };
    for (const Ref<Scene>& scene : _scenes) {
        collect(*scene);
    }
    // Last, as PlaceOf() has it.
    collect(*_persistent);
    return objects;
}

std::vector<SceneObject*> Scenes::FindObjectsWithTag(std::string_view tag) const
{
    std::vector<SceneObject*> objects = Objects();
    std::erase_if(objects, [tag](const SceneObject* object) { return object->tag != tag; });
    return objects;
}

std::vector<SceneObject*> Scenes::ObjectsNamed(std::string_view name) const
{
    return InWalkOrder(Global<SceneObjectNames>().Named(name));
}

std::vector<SceneObject*> Scenes::InWalkOrder(std::span<SceneObject* const> objects) const
{
    std::vector<SceneObject*> walked;
    for (SceneObject* object : objects) {
        if (IsWalked(*object)) {
            walked.push_back(object);
        }
    }
    if (walked.size() < 2) {
        return walked;
    }

    // Each object's place among its siblings, found for all of them at once: the rows of a long list share a parent.
    std::unordered_map<const SceneObject*, int> siblingPlaces;
    // The first object asked about under a parent records all its siblings in one pass, so a
    // thousand rows of one list cost one walk of that list, not a thousand. A root's siblings are
    // the roots of its scene, which IsWalked() has made sure is not null.
    const auto placeAmongSiblings = [&](const SceneObject& object) {
        if (!siblingPlaces.contains(&object)) {
            const std::vector<Ref<SceneObject>>& siblings =
                object.Parent() ? object.Parent()->Children() : object.GetScene()->Roots();
            for (int index = 0; index < Count(siblings); ++index) {
                siblingPlaces.emplace(siblings[index].Get(), index);
            }
        }
        return siblingPlaces.at(&object);
    };
    // The scene's place first, then those of the root and of each object below it down to this one.
    const auto walkPlace = [&](const SceneObject& object) {
        std::vector<int> place;
        const SceneObject* step = &object;
        for (; step->Parent(); step = step->Parent()) {
            place.push_back(placeAmongSiblings(*step));
        }
        place.push_back(placeAmongSiblings(*step));
        place.push_back(PlaceOf(*step->GetScene()));
        std::ranges::reverse(place);
        return place;
    };

    std::vector<std::pair<std::vector<int>, SceneObject*>> placed;
    for (SceneObject* object : walked) {
        placed.emplace_back(walkPlace(*object), object);
    }
    // Places compare number by number, and a shorter one comes before those it begins. The third
    // child of the first root in the second scene is at {1, 0, 2}: after its parent at {1, 0} and
    // before the next root at {1, 1}. That is depth first.
    std::ranges::sort(placed);
    walked.clear();
    for (const auto& [place, object] : placed) {
        // An object given twice has the same place twice, so its copies are neighbours after the
        // sort.
        if (walked.empty() || walked.back() != object) {
            walked.push_back(object);
        }
    }
    return walked;
}

SceneObject* Scenes::FindObject(std::string_view path) const
{
    const bool isFromRoot = path.starts_with('/');
    path.remove_prefix(isFromRoot ? 1 : 0);
    const std::string_view startName = path.substr(0, path.find('/'));
    // "Door/Hinge" gives "Door" and "Hinge"; "Door" alone leaves the rest empty, as the start is
    // held to the path's size.
    const std::string_view rest = path.substr(std::min(path.size(), startName.size() + 1));
    for (SceneObject* start : ObjectsNamed(startName)) {
        SceneObject* found = isFromRoot && start->Parent() ? nullptr : start->Find(rest);
        // The start is known to be active, but what lies below it may be switched off. The search
        // then goes on with the next object of the start's name.
        if (found && found->IsActiveInHierarchy()) {
            return found;
        }
    }
    return nullptr;
}

void Scenes::AdvanceOperations()
{
    // Waiting operations count frames too, so several asked for together can finish in the same
    // call. With framesPerOperation at 3 the progress goes 0.3, 0.6, 0.9, and then to 1 within
    // that third call if none ahead is still waiting.
    for (const Ref<SceneOperation>& operation : _operations) {
        const float share = static_cast<float>(++operation->_frames) / static_cast<float>(framesPerOperation);
        operation->_progress = PROGRESS_WHEN_READY * std::min(share, 1.0f);
    }
    while (!_operations.empty() && _operations.front()->_frames >= framesPerOperation) {
        // Off the queue before it runs, since performing it or telling its listeners may enqueue
        // more. The local Ref keeps the operation alive until they have been told.
        const Ref<SceneOperation> operation = std::move(_operations.front());
        _operations.pop_front();
        Console::Guard("a scene operation", std::exchange(operation->_perform, nullptr));
        operation->_progress = 1;
        RaiseGuarded(operation->completed);
    }
}

void Scenes::DestroyAll()
{
    // Remove() shortens the list and its listeners may change it, so the end is looked up afresh
    // each time.
    while (!_scenes.empty()) {
        Remove(*_scenes.back());
    }
    _persistent->DestroyObjects();
    _operations.clear();
}

Scene& Scenes::Add(std::string name)
{
    // The list holds Refs, so the scene stays where it is when the list grows and the reference
    // remains good.
    return *_scenes.emplace_back(New<Scene>(std::move(name)));
}

Ref<SceneOperation> Scenes::Enqueue(Scene& scene, Action perform)
{
    const Ref<SceneOperation> operation = New<SceneOperation>();
    operation->scene = &scene;
    operation->_perform = std::move(perform);
    _operations.push_back(operation);
    return operation;
}

void Scenes::Fill(Scene& scene, const SceneAsset& asset, SceneLoadMode mode)
{
    if (mode == SceneLoadMode::SINGLE) {
        // Goes through a copy, because Remove() takes scenes out of _scenes. This scene is not
        // loaded yet, so the test spares it along with others that still wait to be filled.
        for (const Ref<Scene>& other : std::vector(_scenes)) {
            if (other->IsLoaded()) {
                Remove(*other);
            }
        }
    }

    SceneReader reader;
    const std::vector<Ref<SceneObject>> roots = reader.ReadScene(asset.document);
    reader.LogProblems(asset.path);

    // Loaded and, if need be, active before its objects enter, so that code run by their entry
    // finds the scene in that state. Faulty parts have been logged by now, and the scene opens
    // with what could be read.
    scene._isLoaded = true;
    if (!_active) {
        ChangeActive(&scene);
    }
    SceneAssembly::Enter(roots, scene);
    RaiseGuarded(sceneLoaded, scene);
}

void Scenes::Remove(Scene& scene)
{
    // The burial comes before the list drops its Ref, as the scene is still used below. It leaves
    // the list before a new active scene is sought, so it cannot be chosen again, and Active() has
    // moved on by the time Close() runs.
    Global<Graveyard>().Bury(&scene);
    RemoveFirst(_scenes, &scene);
    if (_active == &scene) {
        const int next = FindIndex(_scenes, [](const Ref<Scene>& other) { return other->IsLoaded(); });
        ChangeActive(next >= 0 ? _scenes[next].Get() : nullptr);
    }
    scene.Close();
    RaiseGuarded(sceneUnloaded, scene);
}

bool Scenes::IsWalked(const SceneObject& object) const
{
    const SceneObject* step = &object;
    for (; step->Parent(); step = step->Parent()) {
        if (!step->IsActiveSelf()) {
            return false;
        }
    }
    const Scene* scene = step->GetScene();
    return step->IsActiveSelf() && scene && (scene == _persistent || Contains(_scenes, scene));
}

int Scenes::PlaceOf(const Scene& scene) const
{
    const int index = IndexOf(_scenes, &scene);
    // With three scenes listed at 0 to 2, the persistent one gets 3, behind them all.
    return index >= 0 ? index : Count(_scenes);
}

void Scenes::ChangeActive(Scene* scene)
{
    _active = scene;
    // Passes Active() and not the pointer, so that listeners get the persistent scene when the
    // pointer is null.
    RaiseGuarded(activeSceneChanged, Active());
}

} // namespace Engine
