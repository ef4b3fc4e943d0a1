/*
 * Keeps the tree of objects, their activity and their components in step. Changes of parent go
 * through Relink, which alters links and versions, while MoveTo adds the checks, the kept place
 * and the notifications around it. Activity is worked out from the top down as flags first, and
 * then each affected component refreshes itself. Destruction marks the subtree as dying, runs its
 * hooks and then expires it, with the graveyard holding the memory until the frame ends. Children
 * are owned by reference and point back with plain pointers, which the destructor clears.
 */
#include "engine/scene/SceneObject.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "engine/scene/Component.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObjectNames.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace Engine {

void SceneObject::Describe(TypeBuilder<SceneObject>& type)
{
    // The described state goes through the setters where a change has effects beyond the field,
    // such as the index of names or the activity of the subtree.
    type.Property("name", &SceneObject::Name, &SceneObject::SetName);
    type.Field("tag", &SceneObject::tag);
    type.Property(
        "layer", [](const SceneObject& object) { return Layer{object.layer}; },
        [](SceneObject& object, Layer layer) { object.layer = layer.index; });
    type.Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive);
    type.Property(
        "position", [](const SceneObject& object) { return object.transform.LocalPosition(); },
        [](SceneObject& object, Vector3 position) { object.transform.SetLocalPosition(position); });
    type.Property(
        "rotation", [](const SceneObject& object) { return object.transform.LocalRotation(); },
        [](SceneObject& object, Quaternion rotation) { object.transform.SetLocalRotation(rotation); });
    type.Property(
        "scale", [](const SceneObject& object) { return object.transform.LocalScale(); },
        [](SceneObject& object, Vector3 scale) { object.transform.SetLocalScale(scale); });
    type.Method("SetActive", &SceneObject::SetActive);
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    const Ref<SceneObject> object = New<SceneObject>();
    object->SetName(std::move(name));
    // The list that the object joins holds the reference that keeps it alive after this function
    // returns. If MoveTo throws, the object goes with the local one.
    object->MoveTo(parent, parent ? nullptr : &Global<Scenes>().Active(), Keep::LOCAL_PLACE);
    return *object;
}

SceneObject::SceneObject()
{
    Global<SceneObjectNames>().Add(*this);
}

SceneObject::~SceneObject()
{
    // The index may be gone by the time the last objects are freed, so it is looked up without
    // being required.
    if (SceneObjectNames* names = FindGlobal<SceneObjectNames>()) {
        names->Remove(*this);
    }
    transform.UnlistChildren();
    // Others may still hold references to children and components, whose back pointers would
    // otherwise dangle.
    for (const Ref<SceneObject>& child : _children) {
        child->_parent = nullptr;
    }
    for (const Ref<Component>& component : _components) {
        component->_owner = nullptr;
    }
}

int SceneObject::InstanceId() const
{
    return static_cast<int>(Handle(this).Id().slot);
}

void SceneObject::SetName(std::string name)
{
    if (name == _name) {
        return;
    }
    SceneObjectNames& names = Global<SceneObjectNames>();
    // The index files objects by name, so the object must leave under the old name before it is
    // changed.
    names.Remove(*this);
    _name = std::move(name);
    names.Add(*this);
}

std::string SceneObject::Path() const
{
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool isActive)
{
    if (std::exchange(_isActiveSelf, isActive) != isActive) {
        if (_isSwitchWatched) {
            ++Global<SwitchChanges>().count;
        }
        // A search that skips inactive objects finds another set beneath the parent.
        if (_parent) {
            _parent->MarkSubtreeChanged();
        }
    }
    // This runs even if the switch was already so. PropagateActivity stops at once when the
    // resulting flag does not change.
    RefreshActivity();
}

void SceneObject::Destroy()
{
    Global<Graveyard>().Condemn({this, &SceneObject::DestroyNow});
}

void SceneObject::DestroyNow()
{
    // Ends repeated requests, and calls from the object's own destroy hooks.
    if (_isDying) {
        return;
    }
    // The graveyard's reference keeps the plain pointers used below good, even after Relink drops
    // the one in the parent's list.
    Global<Graveyard>().Bury(this);
    const std::vector<SceneObject*> subtree = Subtree(Inactive::INCLUDE);
    // From here on MoveTo ignores these objects and Attach refuses them, so hooks cannot change
    // which objects and components are being destroyed.
    for (SceneObject* object : subtree) {
        object->_isDying = true;
    }
    // The dying flag turns activity off, so components are refreshed as inactive before their
    // destroy hooks run.
    RefreshActivity();

    // Every hook still finds the whole subtree alive. Only then does any of it expire.
    const std::vector<Ref<Component>> components = SubtreeComponents();
    for (const Ref<Component>& component : components) {
        component->RunDestroyHook();
    }
    for (const Ref<Component>& component : components) {
        component->Expire();
    }
    for (SceneObject* object : subtree) {
        object->Expire();
    }

    SceneObject* oldParent = _parent;
    // The subtree leaves the hierarchy after the hooks, which can therefore still follow its
    // parent and find its scene.
    Relink(nullptr, nullptr);
    if (oldParent) {
        oldParent->NotifyChildrenChanged();
    }
}

Scene* SceneObject::GetScene() const
{
    // The scene is stored on the root alone, so moving a subtree needs no update further down.
    // Outside every scene this is null.
    return _parent ? _parent->GetScene() : _scene;
}

SceneObject& SceneObject::Root()
{
    return _parent ? _parent->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, Keep keep)
{
    // Setting the same parent again leaves the sibling order alone. Without a parent, the scene is
    // looked up while the object is still linked; a child outside every scene has none, and MoveTo
    // throws.
    if (parent != _parent) {
        MoveTo(parent, parent ? nullptr : GetScene(), keep);
    }
}

void SceneObject::MoveToScene(Scene& scene)
{
    MoveTo(nullptr, &scene, Keep::WORLD_PLACE);
}

SceneObject& SceneObject::Child(int index) const
{
    return *At(_children, index);
}

int SceneObject::SiblingIndex() const
{
    return Siblings() ? IndexOf(*Siblings(), this) : 0;
}

void SceneObject::SetSiblingIndex(int index)
{
    std::vector<Ref<SceneObject>>* siblings = Siblings();
    if (!siblings) {
        return;
    }
    const int from = SiblingIndex();
    // The list holds at least this object, so the upper bound is never below 0.
    const int to = std::clamp(index, 0, Count(*siblings) - 1);
    if (from == to) {
        return;
    }
    Ref<SceneObject> self = RemoveAt(*siblings, from);
    // The index counts after the removal: moving A to 2 in A B C D first leaves B C D and then
    // gives B C A D.
    siblings->insert(siblings->begin() + to, std::move(self));
    if (_parent) {
        ++_parent->_childOrderVersion;
        _parent->MarkSubtreeChanged();
        _parent->NotifyChildrenChanged();
    }
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

SceneObject* SceneObject::Find(std::string_view path)
{
    if (path.empty()) {
        return this;
    }
    // With "Body/../Arm", the child Body is asked for "../Arm", and it asks this object for "Arm".
    // The min leaves an empty rest after the last name, which ends the search at that object.
    const std::string_view step = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(path.size(), step.size() + 1));
    if (step == ".") {
        return Find(rest);
    }
    if (step == "..") {
        return _parent ? _parent->Find(rest) : nullptr;
    }
    for (const Ref<SceneObject>& child : _children) {
        // A namesake that lacks the rest of the path does not end the search; the next one is
        // tried.
        if (SceneObject* found = child->_name == step ? child->Find(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName)
{
    // The order of FindFirst, walked by name alone: binding a clip looks up each bone it moves this way, and a
    // soldier's bones lie some ten objects deep in its tree.
    for (const Ref<SceneObject>& child : _children) {
        if (child->_name == descendantName) {
            return child.Get();
        }
        if (SceneObject* found = child->FindDescendant(descendantName)) {
            return found;
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindFirst(FunctionRef<bool(SceneObject&)> matches, Inactive inactive)
{
    // The starting object is tested even when it is inactive.
    if (matches(*this)) {
        return this;
    }
    for (const Ref<SceneObject>& child : _children) {
        // Skipping a child skips all beneath it. The test uses the child's own switch, not its
        // activity in the hierarchy, so that searches also work in templates, where nothing is
        // active.
        const bool isSearched = child->_isActiveSelf || inactive == Inactive::INCLUDE;
        if (SceneObject* found = isSearched ? child->FindFirst(matches, inactive) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree(Inactive inactive)
{
    std::vector<SceneObject*> objects;
    const auto collect = [&](SceneObject& object) {
        objects.push_back(&object);
        return false;
    };
    FindFirst(collect, inactive);
    return objects;
}

Component& SceneObject::AddComponent(Ref<Component> component)
{
    // The component is listed and owned before Refresh, so its hooks can already find it through
    // this object.
    Attach(component);
    component->Refresh();
    return *component;
}

bool SceneObject::SendMessage(std::string_view method, const Json& argument)
{
    bool isReceived = false;
    // The loop walks a copy, since a called method may add or remove components. One that expired
    // meanwhile is passed over.
    for (const Ref<Component>& component : std::vector(_components)) {
        const MethodInfo* found = component->GetType().FindMethod(method);
        if (found && !component->IsExpired()) {
            isReceived = true;
            Console::Guard(method, [&] { found->Invoke(*component, argument); });
        }
    }
    return isReceived;
}

void SceneObject::BroadcastMessage(std::string_view method, const Json& argument)
{
    for (SceneObject* object : Subtree()) {
        // Checked just before sending, because an earlier receiver may have switched this object
        // off or destroyed it.
        if (object->_isActiveInHierarchy) {
            object->SendMessage(method, argument);
        }
    }
}

void SceneObject::ThrowLacks(std::string_view componentName) const
{
    throw NullError(fmt::format("'{}' has no {}", Path(), componentName));
}

std::vector<Ref<SceneObject>>* SceneObject::Siblings() const
{
    if (_parent) {
        return &_parent->_children;
    }
    return _scene ? &_scene->_roots : nullptr;
}

// Changes links without checking them and leaves activity and component hooks to the caller. The
// object goes to the end of its new siblings.
void SceneObject::Relink(SceneObject* parent, Scene* scene)
{
    // The old list may hold the last reference to this object.
    const Ref<SceneObject> self = this;
    transform.Unlist();
    // Siblings follows the current links, so here it gives the old list and after the assignments
    // below the new one.
    if (Siblings()) {
        RemoveFirst(*Siblings(), self);
    }
    if (_parent) {
        // Leaving shifts the children that follow, whereas joining at the end does not, so the new
        // parent's order version stays as it is.
        ++_parent->_childOrderVersion;
        _parent->MarkSubtreeChanged();
    }
    _parent = parent;
    _scene = scene;
    if (Siblings()) {
        Siblings()->push_back(self);
    }
    if (_parent) {
        _parent->MarkSubtreeChanged();
    }
    transform._isLocalChanged = true;
    transform.MarkWorldStale();
    transform.MarkScaleStale();
    // Comes last, when the links are set and the cached places are marked stale.
    transform.parentChanged();
}

void SceneObject::MoveTo(SceneObject* parent, Scene* scene, Keep keep)
{
    // A dying object stays where it is without an error, since hooks may try to move it during its
    // destruction.
    if (_isDying) {
        return;
    }
    // IsWithin is true for the object itself too, so this rules out every cycle. The checks come
    // before any change, and a refused move leaves the hierarchy untouched.
    if (parent && (parent->_isDying || parent->IsWithin(*this))) {
        throw InvalidOperationError(fmt::format("'{}' cannot become a child of '{}'", Path(), parent->Path()));
    }
    if (!parent && (!scene || scene->IsExpired())) {
        throw InvalidOperationError(fmt::format("'{}' has no scene to become a root of", Path()));
    }

    // World values are read before Relink, because afterwards they would follow from the new
    // parent.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();
    SceneObject* oldParent = _parent;
    Relink(parent, scene);
    if (keep == Keep::WORLD_PLACE) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetLossyScale(scale);
    }

    // Components hear of the new parent before a change of activity reaches them. The list is a
    // copy with references, so a hook may change the hierarchy.
    for (const Ref<Component>& component : SubtreeComponents()) {
        component->Notify(&Component::OnParentChanged);
    }
    RefreshActivity();
    for (SceneObject* changed : {oldParent, parent}) {
        if (changed) {
            changed->NotifyChildrenChanged();
        }
    }
}

void SceneObject::Attach(Ref<Component> component)
{
    // A component has one owner for life at most at a time, and a dying object takes no more.
    if (_isDying || component->_owner) {
        throw InvalidOperationError(fmt::format("A {} cannot be added to '{}'", component->TypeName(), Path()));
    }
    component->_owner = this;
    _components.push_back(component);
    MarkSubtreeChanged();
    component->OnAttach();
}

void SceneObject::NotifyChildrenChanged()
{
    // Walking by index allows a hook to add components, which would invalidate iterators; the size
    // is read anew each time.
    for (size_t index = 0; index < _components.size(); ++index) {
        _components[index]->Notify(&Component::OnChildrenChanged);
    }
}

void SceneObject::MarkSubtreeChanged()
{
    // The walk up to the root lets a cached search compare one number instead of looking through
    // the subtree.
    for (SceneObject* object = this; object; object = object->_parent) {
        ++object->_subtreeVersion;
    }
}

void SceneObject::RefreshActivity()
{
    // All flags are right before the first hook runs. A hook may change them again: each Refresh looks for itself.
    // A hook that changes this object's activity again finds the kept list taken, and makes one of its own.
    const Ref<SceneObject> keep = this;
    std::vector<Ref<Component>> affected = std::exchange(_affected, {});
    PropagateActivity(affected);
    for (const Ref<Component>& component : affected) {
        component->Refresh();
    }
    // Clearing drops the references but keeps the capacity for the next change.
    affected.clear();
    _affected = std::move(affected);
}

void SceneObject::PropagateActivity(std::vector<Ref<Component>>& affected)
{
    // A root takes its activity from being in a scene, so a template's root is inactive whatever
    // its switch says.
    const bool isParentActive = _parent ? _parent->_isActiveInHierarchy : _scene != nullptr;
    const bool isActive = isParentActive && _isActiveSelf && !_isDying;
    // An unchanged result means the flags beneath need no change either: switching off an object
    // under an inactive parent affects no component.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    // Components are listed parents first, and are refreshed in that order.
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (const Ref<SceneObject>& child : _children) {
        child->PropagateActivity(affected);
    }
}

std::vector<Ref<Component>> SceneObject::SubtreeComponents()
{
    std::vector<Ref<Component>> components;
    for (SceneObject* object : Subtree(Inactive::INCLUDE)) {
        components.insert(components.end(), object->_components.begin(), object->_components.end());
    }
    return components;
}

} // namespace Engine
