/*
 * Gathers what the AI registries hold and carries it between processes as JSON. OfRegistries
 * copies the keys, watcher parameters and enumeration members, so everything must be registered
 * before it is called. Save and Load go through the Describe functions, whose quoted names are the
 * file's format: they differ from some of the members' names, and changing one makes older files
 * unreadable or incomplete.
 */
#include "content-tool/ai/AiCatalogue.h"

#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"
#include "ai/runtime/state-machines/AbstractFSMAction.h"
#include "ai/runtime/state-machines/AbstractFSMConnection.h"
#include "ai/runtime/state-machines/AbstractFSMFlavour.h"
#include "ai/runtime/symbols/AbstractEnumSymbol.h"
#include "ai/runtime/trees/AbstractBehaviourNodeDecorator.h"
#include "ai/runtime/trees/ActionBehaviourNode.h"
#include "base/files/Files.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"

namespace ContentTool {

using Quillon::Provider;

void AiCatalogue::Enumeration::Describe(TypeBuilder<Enumeration>& type)
{
    type.Field("type", &Enumeration::typeName);
    type.Field("values", &Enumeration::valuesByName);
}

EnumTable AiCatalogue::Enumeration::Names() const
{
    std::vector<EnumTable::Entry> entries;
    for (const auto& [name, value] : valuesByName) {
        entries.push_back({name, value});
    }
    return {typeName, std::move(entries)};
}

void AiCatalogue::Describe(TypeBuilder<AiCatalogue>& type)
{
    type.Field("actions", &AiCatalogue::actions);
    type.Field("decorators", &AiCatalogue::decorators);
    type.Field("stateActions", &AiCatalogue::stateActions);
    type.Field("flavours", &AiCatalogue::flavours);
    type.Field("connections", &AiCatalogue::connections);
    type.Field("watchers", &AiCatalogue::parametersByWatcher);
    type.Field("enumerations", &AiCatalogue::enumerationsByKey);
}

AiCatalogue AiCatalogue::OfRegistries()
{
    AiCatalogue catalogue{
        .actions = Provider<Quillon::ActionBehaviourNode>::Instance().GetKeys(),
        .decorators = Provider<Quillon::AbstractBehaviourNodeDecorator>::Instance().GetKeys(),
        .stateActions = Provider<Quillon::AbstractFSMAction>::Instance().GetKeys(),
        .flavours = Provider<Quillon::AbstractFSMFlavour>::Instance().GetKeys(),
        .connections = Provider<Quillon::AbstractFSMConnection>::Instance().GetKeys(),
    };
    const auto& watchers = Provider<Quillon::AbstractArchetypePropertyWatcher>::Instance();
    for (const std::string& key : watchers.GetKeys()) {
        // A watcher is stored with its parameter names, so that a source's parameters can be
        // checked without the watcher itself.
        catalogue.parametersByWatcher.Add(key, watchers.Get(key)->ParameterNames());
    }

    const auto& enumerations = Provider<Quillon::AbstractEnumSymbol>::Instance();
    for (const std::string& key : enumerations.GetKeys()) {
        const EnumTable* names = enumerations.Get(key)->Names();
        // Without a name table there are no member names to list, so the enumeration is left out
        // and FindEnumerationKey cannot find it.
        if (!names) {
            continue;
        }
        // Added with no values, then filled through the reference, which is not kept past this
        // turn of the loop.
        Enumeration& enumeration = catalogue.enumerationsByKey.Add(key, {.typeName = std::string(names->TypeName())});
        for (const EnumTable::Entry& entry : names->Entries()) {
            enumeration.valuesByName.Add(std::string(entry.name), entry.value);
        }
    }
    return catalogue;
}

AiCatalogue AiCatalogue::Load(const std::filesystem::path& file)
{
    return JsonReader().Read<AiCatalogue>(Json::Parse(Files::Read(file)));
}

void AiCatalogue::Save(const std::filesystem::path& file) const
{
    const std::string text = JsonWriter().Write(*this).ToText();
    // The whole text is compared, so a mere change of order or layout also causes a write.
    if (Files::TryRead(file) != text) {
        Files::Write(file, text);
    }
}

const std::string* AiCatalogue::FindEnumerationKey(std::string_view typeName) const
{
    // Searches in the map's order, so if one C++ type is registered under two keys, the first is
    // returned. The pointer leads into this catalogue and must not outlive it.
    for (const auto& [key, enumeration] : enumerationsByKey) {
        if (enumeration.typeName == typeName) {
            return &key;
        }
    }
    return nullptr;
}

} // namespace ContentTool
