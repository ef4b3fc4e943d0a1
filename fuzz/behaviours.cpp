// The AI's behaviour files: trees, state machines and archetypes, read with every node and watcher of the game
// published. A file that cannot be read throws an Error and registers nothing.

#include "FuzzSupport.h"
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/archetypes/ArchetypeParser.h"
#include "ai/runtime/state-machines/FSMGraph.h"
#include "ai/runtime/state-machines/FSMParser.h"
#include "ai/runtime/trees/BehaviourParser.h"
#include "base/Error.h"
#include "game/battle/registry/BehaviourInitializer.h"

using namespace Quillon;

namespace {

constexpr char PATH[] = "Archetype/Fuzzed";

template <class Read>
void TryReading(Read read)
{
    try {
        read();
    } catch (const Base::Error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Halberd::BehaviourInitializer::OnRuntimeMethodLoad();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = FuzzText(data, size);
    TryReading([&] { BehaviourParser::Parse(PATH, text); });
    TryReading([&] { FSMParser::Parse(PATH, text); });
    TryReading([&] { ArchetypeParser::Parse(PATH, text); });
    // The next input starts from the same catalogues.
    Provider<BehaviourTree>::Instance().Clear();
    Provider<FSMGraph>::Instance().Clear();
    Provider<Archetype>::Instance().Clear();
    ForgetConsole();
    return 0;
}
