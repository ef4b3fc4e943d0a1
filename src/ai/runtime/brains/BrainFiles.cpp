/*
 * Loads trees, state machines and archetypes by path, parsing a file at the first request and
 * asking the type's Provider after that.
 */
#include "ai/runtime/brains/BrainFiles.h"

#include "ai/foundation/registries/Marker.h"
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/archetypes/ArchetypeParser.h"
#include "ai/runtime/state-machines/FSMParser.h"
#include "ai/runtime/trees/BehaviourParser.h"

namespace Quillon::BrainFiles {

namespace {

template <class T>
Ref<T> LoadOnce(const std::string& path, MarkerKeyEnum kind, Ref<T> (*parse)(const std::string&))
{
    // The path is marked before the parsing, so it stays marked when the parser throws.
    return Marker::GetInstance(kind).Register(path) ? parse(path) : Provider<T>::Instance().Get(path);
}

} // namespace

Ref<BehaviourTree> LoadTree(const std::string& path)
{
    return LoadOnce<BehaviourTree>(path, MarkerKeyEnum::BEHAVIOUR, &BehaviourParser::Parse);
}

Ref<FSMGraph> LoadStateMachine(const std::string& path)
{
    // Shares its marker with the trees, so a path already read as a tree is never parsed here.
    return LoadOnce<FSMGraph>(path, MarkerKeyEnum::BEHAVIOUR, &FSMParser::Parse);
}

Ref<Archetype> LoadArchetype(const std::string& path)
{
    return LoadOnce<Archetype>(path, MarkerKeyEnum::ARCHETYPE, &ArchetypeParser::Parse);
}

} // namespace Quillon::BrainFiles
