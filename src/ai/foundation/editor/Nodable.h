#pragma once

#include "ai/foundation/collections/Tuple.h"
#include "ai/foundation/graph/IEdgeConnection.h"
#include "base/math/Color.h"
#include "base/math/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillon {

/// The edited object behind a node of the editor.
class INodableTarget
{
public:
    virtual ~INodableTarget() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetVector3(std::string_view key, Vector3 value) = 0;
    virtual void SetColor(std::string_view key, Color value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    std::string type;
};

/// A frame around several nodes of the editor.
class NodableContainer final : public Object
{
public:
    /// A node, and the number of one of its ports.
    using Port = Tuple<int, int>;

    const int groupId;
    std::string title;
    std::string comments;
    Rect rect{0.0f, 0.0f, 150.0f, 100.0f};
    std::vector<Port> inputs;
    std::vector<Port> outputs;

    /// Takes an id above all that have been used.
    NodableContainer();
    explicit NodableContainer(int id);
    NodableContainer(std::string groupTitle, int id);

    /// Steps the counter of free ids, and returns its new value.
    static int GetNextGroupId();
};

/// The editor's view of one node of a tree or a state machine. The running game has none.
class Nodable final : public Object
{
public:
    Rect rect{0.0f, 0.0f, 100.0f, 100.0f};
    Ref<NodableContainer> container;
    Ref<INodableTarget> decorated;
    std::optional<std::string> comments;
};

/// A line that the editor draws from a port of one node to a port of another.
class NodeConnection final : public Object, public IEdgeConnection
{
public:
    NodeConnection(int exitPort, int enterPort) : exitIndex(exitPort), enterIndex(enterPort) {}

    int exitIndex;
    int enterIndex;
};

} // namespace Quillon
