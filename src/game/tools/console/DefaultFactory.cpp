/*
 * Creates the console's objects on demand and looks up classes by their marks. A lookup by name
 * goes through a cached list of types, and the type found then yields either the cached object or
 * a new one. Components take a separate path, as they are added to the shared scene object instead
 * of being created on their own. Both paths share one cache of single instances. Init has to come
 * first, because the settings are passed on to new objects.
 */
#include "game/tools/console/DefaultFactory.h"

#include "base/containers/Lists.h"
#include "base/types/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/tools/console/Console.h"
#include "game/tools/console/ConsoleInterfaces.h"
#include "game/tools/console/ConsoleSettings.h"
#include "game/tools/console/History.h"
#include "game/tools/console/MainBehaviour.h"

namespace Halberd::Pellam {

void DefaultFactory::Init(DefaultSettings& settings)
{
    if (!_settings) {
        _settings = &settings;
    }
}

// Made at the first request and moved to the persistent scene, so that a change of scene does not
// take the console's components with it.
SceneObject& DefaultFactory::GetPellamObject()
{
    if (!_pellam) {
        SceneObject& pellam = SceneObject::Create(PELLAM_OBJECT_NAME);
        pellam.MoveToScene(Global<Scenes>().Persistent());
        _pellam = &pellam;
    }
    return *_pellam;
}

// Gives the cached component of a single-instance class. A class without that mark gets a further
// component on each call.
template <class T>
T& DefaultFactory::GetOrAddComponent()
{
    if (!IsNoInstance(TypeOf<T>())) {
        return CastOrThrow<T>(*_singleInstanceObjects.At(&TypeOf<T>()));
    }
    T& component = GetPellamObject().AddComponent<T>();
    // Cached before Init, because Init may call back into the factory: MainBehaviour's Init asks
    // for the console. A request for this same class during Init then finds this component and
    // does not add a second one.
    TryCacheInstance(Ref<Object>(&component));
    component.Init(*_settings);
    return component;
}

// A repeated call does nothing, since MainBehaviour carries the single-instance mark and is in the
// cache after the first.
void DefaultFactory::CreateMainBehaviour()
{
    if (IsNoInstance(TypeOf<MainBehaviour>())) {
        GetOrAddComponent<MainBehaviour>();
    }
}

Console& DefaultFactory::GetConsole()
{
    return GetOrAddComponent<Console>();
}

History& DefaultFactory::GetHistory()
{
    return CastOrThrow<History>(*GetOrMakeInstance(TypeOf<History>()));
}

Ref<Trigger> DefaultFactory::GetTriggerByDisplayName(std::string_view name)
{
    const TypeInfo* type = GetTypeByDisplayedName(name, GetTriggerTypes());
    return type ? Cast<Trigger>(GetOrMakeInstance(*type)) : nullptr;
}

Ref<ICommand> DefaultFactory::GetCommandByDisplayName(std::string_view name)
{
    const TypeInfo* type = GetCommandTypeByDisplayName(name);
    return type ? Cast<ICommand>(GetOrMakeInstance(*type)) : nullptr;
}

const TypeInfo* DefaultFactory::GetCommandTypeByDisplayName(std::string_view name)
{
    return GetTypeByDisplayedName(name, GetCommandTypes());
}

// The list is built once. A class registered after the first call does not appear in it.
const TypeList& DefaultFactory::GetCommandTypes()
{
    if (!_commandTypes) {
        _commandTypes = GetAllChildNonAbstractTypes(TypeOf<ICommand>());
    }
    return *_commandTypes;
}

const TypeList& DefaultFactory::GetTriggerTypes()
{
    if (!_triggerTypes) {
        _triggerTypes = GetAllChildNonAbstractTypes(TypeOf<Trigger>());
    }
    return *_triggerTypes;
}

// The types are cached but the objects are asked for anew, so a reaction without the
// single-instance mark is a fresh object at each event.
std::vector<Ref<IReaction>> DefaultFactory::GetReactionsByEventType(EventType eventType)
{
    if (!_reactionTypes) {
        _reactionTypes = GetAllChildNonAbstractTypes(TypeOf<IReaction>());
    }
    std::vector<Ref<IReaction>> reactions;
    for (const TypeInfo* type : *_reactionTypes) {
        if (TypeExtension::IsBoundToEvent(*type, eventType)) {
            reactions.push_back(Cast<IReaction>(GetOrMakeInstance(*type)));
        }
    }
    return reactions;
}

TypeList DefaultFactory::GetAllChildNonAbstractTypes(const TypeInfo& base)
{
    TypeList types;
    for (const auto& [name, type] : Global<TypeRegistry>().TypesByName()) {
        if (type->IsA(base) && type->CanCreate()) {
            types.push_back(type);
        }
    }
    return types;
}

// A class without a display name matches nothing, not even an empty name. Where two classes share
// a name, the one earlier in the list is taken.
const TypeInfo* DefaultFactory::GetTypeByDisplayedName(std::string_view name, const TypeList& types)
{
    const TypeInfo* const* found = FindFirst(types, [&](const TypeInfo* type) {
        return TypeExtension::HasDisplayName(*type) && TypeExtension::GetDisplayName(*type) == name;
    });
    return found ? *found : nullptr;
}

// True as well for a class that is not single-instance, so for such a class "no instance" means
// that a new one has to be made.
bool DefaultFactory::IsNoInstance(const TypeInfo& type) const
{
    return !TypeExtension::IsSingleInstance(type) || !_singleInstanceObjects.Contains(&type);
}

void DefaultFactory::TryCacheInstance(const Ref<Object>& object)
{
    if (TypeExtension::IsSingleInstance(object->GetType())) {
        _singleInstanceObjects.Set(&object->GetType(), object);
    }
}

void DefaultFactory::TryInitWithSettings(Object& object)
{
    // ISettingsUser stands apart from Object, so whether an object wants the settings is found out
    // at run time. Other objects pass through untouched.
    if (auto* user = dynamic_cast<ISettingsUser*>(&object)) {
        user->Init(*_settings);
    }
}

// The settings are handed over before the object is cached, so a class's Init must not ask the
// factory for that same class.
Ref<Object> DefaultFactory::GetOrMakeInstance(const TypeInfo& type)
{
    if (!IsNoInstance(type)) {
        return _singleInstanceObjects.At(&type);
    }
    const Ref<Object> instance = type.Create();
    TryInitWithSettings(*instance);
    TryCacheInstance(instance);
    return instance;
}

} // namespace Halberd::Pellam
