#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/assets/Asset.h"
#include "game/tools/console/ConsoleMarks.h"

namespace Engine {
class SceneObject;
}

namespace Halberd::Pellam {

class Console;
class DefaultSettings;
class History;
class ICommand;
class IReaction;
class Trigger;

using TypeList = std::vector<const TypeInfo*>;

/// Makes the console's objects and finds its commands, triggers and reactions among the registered classes by their
/// marks. Single-instance classes are made once. Everything it makes lives on the scene object "pellam", which
/// outlasts every scene, or in its own cache.
class DefaultFactory final : public Asset
{
    DECLARE_TYPE(DefaultFactory, Asset);

public:
    static constexpr char PELLAM_OBJECT_NAME[] = "pellam";

    /// Keeps the first settings that it is given.
    void Init(DefaultSettings& settings);

    SceneObject& GetPellamObject();

    /// Once, on the "pellam" object.
    void CreateMainBehaviour();
    Console& GetConsole();
    History& GetHistory();

    // Each gives null when no class has the name, which is compared letter for letter.

    Ref<Trigger> GetTriggerByDisplayName(std::string_view name);
    Ref<ICommand> GetCommandByDisplayName(std::string_view name);
    const TypeInfo* GetCommandTypeByDisplayName(std::string_view name);

    /// In the order of the registry: the console's own, then the game's.
    const TypeList& GetCommandTypes();
    const TypeList& GetTriggerTypes();

    /// A new list on each call.
    std::vector<Ref<IReaction>> GetReactionsByEventType(EventType eventType);

private:
    static TypeList GetAllChildNonAbstractTypes(const TypeInfo& base);
    static const TypeInfo* GetTypeByDisplayedName(std::string_view name, const TypeList& types);

    bool IsNoInstance(const TypeInfo& type) const;
    void TryCacheInstance(const Ref<Object>& object);
    void TryInitWithSettings(Object& object);

    /// The cached one, or a new one, set up with the settings.
    Ref<Object> GetOrMakeInstance(const TypeInfo& type);

    template <class T>
    T& GetOrAddComponent();

    Handle<DefaultSettings> _settings;
    Handle<SceneObject> _pellam;
    OrderedMap<const TypeInfo*, Ref<Object>> _singleInstanceObjects;
    std::optional<TypeList> _triggerTypes;
    std::optional<TypeList> _commandTypes;
    std::optional<TypeList> _reactionTypes;
};

} // namespace Halberd::Pellam
