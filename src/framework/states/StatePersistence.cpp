/*
 * Writes a state machine's current state and history to JSON and reads them back. An entry holds
 * the class name of a state and its context, the latter as JSON text inside the JSON. Names are
 * looked up among the machine's own states, so these must be created before RestoreStateMachine
 * runs. A context that cannot be read costs only itself, and Restore puts a blank one in its place
 * if the state declares a class; an unknown state name throws and ends the whole restore.
 */
#include "framework/states/StatePersistence.h"

#include "base/log/Console.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "framework/states/IStateMachine.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

// Stands for a section without a version key.
constexpr int UNKNOWN_VERSION = 0;
constexpr int CURRENT_VERSION = 1;

constexpr char VERSION_KEY[] = "version";
constexpr char CURRENT_STATE_KEY[] = "current_state";
constexpr char HISTORY_KEY[] = "history";
constexpr char STATE_TYPE_KEY[] = "history_type";
constexpr char STATE_DATA_KEY[] = "history_data";
constexpr char CLASS_KEY[] = "$type";

/// Names the class of every object that it writes.
class ContextWriter final : public JsonWriter
{
public:
    Json WriteFields(DescribedValue source) override
    {
        // An object that leads back to itself would recurse without end. 32 nested levels pass and
        // the 33rd throws. A throw leaves `_depth` raised, so a writer must not be used again
        // after one; WriteEntry makes a new one for each context.
        if (++_depth > MAX_DEPTH) {
            throw FormatError(fmt::format("{} refers to itself", source.type.Name()));
        }
        Json annotated;
        annotated.Set(CLASS_KEY, source.type.QualifiedName());
        // `fields` is declared in the loop header so that it outlives the loop over its members.
        for (Json fields = JsonWriter::WriteFields(source); auto& [name, value] : fields.AsObject()) {
            annotated.Set(name, std::move(value));
        }
        --_depth;
        return annotated;
    }

private:
    static constexpr int MAX_DEPTH = 32;

    int _depth = 0;
};

/// A name in the text never chooses the class of a nested object: it has to be the one that the field declares.
class ContextReader final : public JsonReader
{
public:
    void ReadFields(DescribedValue target, const Json& json) override
    {
        const std::string& name = json.At(CLASS_KEY).AsText();
        if (name != target.type.QualifiedName()) {
            throw FormatError(fmt::format("{} is not a {}", name, target.type.Name()));
        }
        JsonReader::ReadFields(target, json);
    }
};

Json WriteEntry(const StateHistoryEntry& entry)
{
    Json json;
    json.Set(STATE_TYPE_KEY, entry.stateType->QualifiedName());
    // If its context cannot be written, the entry still keeps its state, so the history loses no
    // step.
    try {
        // A state without a context is written as the text of a JSON null, which ReadContext turns
        // back into no context.
        const Json context = entry.stateData ? ContextWriter().Write(*entry.stateData) : Json();
        json.Set(STATE_DATA_KEY, context.ToText());
    } catch (const Error& error) {
        Console::Warning(fmt::format("Context serialization error: {}", error.what()));
    }
    return json;
}

const TypeInfo& StateTypeNamed(const IStateMachine& machine, const std::string& name)
{
    for (const TypeInfo* stateType : machine.StateTypes()) {
        if (stateType->QualifiedName() == name) {
            return *stateType;
        }
    }
    throw FormatError(name + " wasn't registered in state machine!");
}

// Limits what a saved name can create to the classes that the machine's states declare as their
// contexts.
const TypeInfo& ContextTypeNamed(const IStateMachine& machine, const std::string& name)
{
    for (const TypeInfo* stateType : machine.StateTypes()) {
        const TypeInfo* contextType = IStateMachine::ContextTypeOf(*stateType);
        if (contextType && contextType->QualifiedName() == name) {
            return *contextType;
        }
    }
    throw FormatError(name + " is not the context of any state");
}

Ref<StateContextData> ReadContext(const IStateMachine& machine, const Json& entry)
{
    try {
        // The context is parsed here, apart from the section around it, so that damaged text is
        // caught below and does not spoil the other entries.
        const Json json = Json::Parse(entry.At(STATE_DATA_KEY).AsText());
        if (json.IsNull()) {
            return nullptr;
        }
        const auto context = ContextTypeNamed(machine, json.At(CLASS_KEY).AsText()).Create<StateContextData>();
        ContextReader().Read(*context, json);
        return context;
    } catch (const Error& error) {
        Console::Warning(fmt::format("Context deserialization error: {}", error.what()));
        return nullptr;
    }
}

StateHistoryEntry ReadEntry(const IStateMachine& machine, const Json& entry)
{
    // Only the context has its errors caught: one from StateTypeNamed goes on to the caller of
    // RestoreStateMachine.
    return {&StateTypeNamed(machine, entry.At(STATE_TYPE_KEY).AsText()), ReadContext(machine, entry)};
}

} // namespace

Json PackStateMachine(const IStateMachine& machine)
{
    Json section;
    section.Set(VERSION_KEY, CURRENT_VERSION);

    // Asking for the base class returns the context whatever its own class is.
    const StateHistoryEntry current = {machine.CurrentStateType(),
                                       machine.TryGetCurrentStateContext<StateContextData>()};
    section.Set(CURRENT_STATE_KEY, current.stateType ? WriteEntry(current) : Json());

    Json::Array history;
    for (const StateHistoryEntry& entry : machine.GetHistory()) {
        history.push_back(WriteEntry(entry));
    }
    section.Set(HISTORY_KEY, std::move(history));
    return section;
}

void RestoreStateMachine(IStateMachine& machine, const Json& section)
{
    const int64_t version = section.Contains(VERSION_KEY) ? section.At(VERSION_KEY).AsInt64() : UNKNOWN_VERSION;

    StateHistory history;
    // Everything is read before Restore is called, so an unknown state throws while the machine
    // still has its old state and history.
    for (const Json& entry : section.At(HISTORY_KEY).AsArray()) {
        history.push_back(ReadEntry(machine, entry));
    }

    // Before the current version, the current state was saved as a bare class name.
    const Json& current = section.At(CURRENT_STATE_KEY);
    if (version == CURRENT_VERSION) {
        machine.Restore(std::move(history), ReadEntry(machine, current));
    } else {
        // No context was saved in this form, so Restore supplies a blank one where the state
        // declares a class.
        machine.Restore(std::move(history), {&StateTypeNamed(machine, current.AsText())});
    }
}

} // namespace Vantor
