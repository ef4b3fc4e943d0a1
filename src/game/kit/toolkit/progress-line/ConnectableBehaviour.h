#pragma once

#include "base/Namespaces.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Halberd::ProgressLine {

enum class Side
{
    Undefined = 0,
    Left = 1,
    Right = -1,
    Top = 2,
    Bottom = -2
};
ENUM_NAMES(Side, Undefined, Left, Right, Top, Bottom)

constexpr Side Opposite(Side side)
{
    return static_cast<Side>(-static_cast<int>(side));
}

/// A point on one side of an element, at which another can be attached.
class Connector final : public Object
{
    DECLARE_TYPE(Connector, Object);

public:
    static void Describe(TypeBuilder<Connector>& type);

    bool IsLinked() const { return _link != nullptr; }

    /// Whether it faces a connector on that side.
    bool IsValidFor(Side other) const { return side != Side::Undefined && side == Opposite(other); }

    /// Both act on both ends. Link throws when either is linked already.
    void Link(Connector& target);
    void Unlink();

    Side side = Side::Undefined;
    Handle<SceneObject> pivot;

private:
    Handle<Connector> _link;
};

/// An element of a line, which is placed by laying one of its connectors on one of its neighbour's.
class ConnectableBehaviour : public Component
{
    DECLARE_TYPE(ConnectableBehaviour, Component);

public:
    static void Describe(TypeBuilder<ConnectableBehaviour>& type);

    RectTransform& Root() const;
    virtual bool IsConnected() const;

    /// Attaches `connectable` by its connector on `side`. Whichever of the two is not connected yet moves.
    void Connect(ConnectableBehaviour& connectable, Side side);

    /// Both give the own connector that faces the other, and throw when there is none.
    Connector& GetValidConnector(const ConnectableBehaviour& connectable, const Connector& connector) const;
    virtual Connector& FindValidConnectorFor(Side side) const;

    /// Empty when there is none on that side.
    virtual Handle<Connector> FindConnector(Side side) const;

    virtual void DisconnectAll();

private:
    Handle<RectTransform> _root;
    std::vector<Ref<Connector>> _connectors;
};

/// An element that never moves, such as the start of a line.
class FixedConnectableBehaviour final : public ConnectableBehaviour
{
    DECLARE_TYPE(FixedConnectableBehaviour, ConnectableBehaviour);

public:
    bool IsConnected() const override { return true; }
};

} // namespace Halberd::ProgressLine
