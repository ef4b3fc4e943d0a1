#pragma once

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/trees/TreePiece.h"

namespace Quillon {

/// True while the agent or the smart object has its scene object.
inline bool IsInScene(const Ref<Agent>& agent)
{
    return agent && agent->HasBody();
}

inline bool IsInScene(const Ref<SmartObject>& smartObject)
{
    return smartObject && smartObject->actor;
}

/// Reads an agent or a smart object, and fails the piece unless it is in the scene, whatever the symbol's declared
/// type.
template <class T>
Ref<T> SceneParameter(TreePiece& piece, int index)
{
    Ref<T> value = piece.Parameter<T>(index);
    if (!IsInScene(value)) {
        piece.Fail();
    }
    return value;
}

/// Fails the piece when the parameter holds no set.
inline Ref<AgentSet> SetParameter(TreePiece& piece, int index)
{
    Ref<AgentSet> set = piece.Parameter<AgentSet>(index);
    if (!set) {
        piece.Fail();
    }
    return set;
}

/// Reads the parameter as an Agent, a SmartObject or a Vector3, and gives its place. One that is gone fails the piece.
template <class T>
Vector3 PlaceParameter(TreePiece& piece, int index)
{
    if constexpr (std::is_same_v<T, Vector3>) {
        return piece.Parameter<Vector3>(index);
    } else if (const Ref<T> value = SceneParameter<T>(piece, index); !IsInScene(value)) {
        return Math::ZERO;
    } else if constexpr (std::is_same_v<T, Agent>) {
        return value->actor->position;
    } else {
        return value->Position();
    }
}

/// The place of the first of these kinds that the parameter holds, if it holds any.
template <class Kind, class... OtherKinds>
std::optional<Vector3> FindPlace(TreePiece& piece, int index)
{
    if (piece.HasParameter<Kind>(index)) {
        return PlaceParameter<Kind>(piece, index);
    }
    if constexpr (sizeof...(OtherKinds) > 0) {
        return FindPlace<OtherKinds...>(piece, index);
    }
    return std::nullopt;
}

/// The place of the parameter's agent, and otherwise its point.
inline Vector3 AgentOrPointParameter(TreePiece& piece, int index)
{
    return piece.HasParameter<Agent>(index) ? PlaceParameter<Agent>(piece, index) : piece.Parameter<Vector3>(index);
}

} // namespace Quillon
