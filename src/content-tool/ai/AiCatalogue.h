#pragma once

#include "base/containers/OrderedMap.h"
#include "base/types/Enum.h"
#include "base/types/Type.h"

#include <filesystem>

namespace ContentTool {

using namespace Base;

/// What AI sources may name: the nodes, state-machine pieces and watchers that the game registers, and the
/// enumerations whose members values may be. The content tool links none of the game's rules, so a program of the
/// whole game writes the catalogue down for it; tests take it from the registries of their own process.
struct AiCatalogue
{
    struct Enumeration
    {
        static void Describe(TypeBuilder<Enumeration>& type);

        /// The names of the C++ enumeration, which sources write, viewed by a table that must not outlive this.
        EnumTable Names() const;

        std::string typeName;
        OrderedMap<std::string, int64_t> valuesByName;
    };

    static void Describe(TypeBuilder<AiCatalogue>& type);

    /// What this process's registries hold now.
    static AiCatalogue OfRegistries();

    static AiCatalogue Load(const std::filesystem::path& file);

    /// Leaves a file alone that would not change, so that the build compiles nothing again for it.
    void Save(const std::filesystem::path& file) const;

    /// The key under which the enumeration of that C++ type is registered, or null.
    const std::string* FindEnumerationKey(std::string_view typeName) const;

    std::vector<std::string> actions;
    std::vector<std::string> decorators;
    std::vector<std::string> stateActions;
    std::vector<std::string> flavours;
    std::vector<std::string> connections;
    OrderedMap<std::string, std::vector<std::string>> parametersByWatcher;
    OrderedMap<std::string, Enumeration> enumerationsByKey;
};

} // namespace ContentTool
