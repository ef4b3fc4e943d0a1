#include "game/kit/toolkit/progress-line/ConnectableBehaviour.h"

#include "engine/ui/canvas/RectTransform.h"

namespace Halberd::ProgressLine {

void Connector::Describe(TypeBuilder<Connector>& type)
{
    type.Field("side", &Self::side);
    type.Field("pivot", &Self::pivot).Required();
}

void Connector::Link(Connector& target)
{
    if (IsLinked() || target.IsLinked()) {
        throw InvalidOperationError("one of connectors already linked");
    }
    _link = &target;
    target._link = this;
}

void Connector::Unlink()
{
    if (_link) {
        _link->_link.Reset();
        _link.Reset();
    }
}

void ConnectableBehaviour::Describe(TypeBuilder<ConnectableBehaviour>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("connectors", &Self::_connectors);
}

RectTransform& ConnectableBehaviour::Root() const
{
    return *_root;
}

bool ConnectableBehaviour::IsConnected() const
{
    return std::ranges::any_of(_connectors, [](const Ref<Connector>& connector) { return connector->IsLinked(); });
}

void ConnectableBehaviour::Connect(ConnectableBehaviour& connectable, Side side)
{
    Connector& theirs = *connectable.FindConnector(side);
    Connector& mine = GetValidConnector(connectable, theirs);

    const Vector3 gap = mine.pivot->transform.Position() - theirs.pivot->transform.Position();
    const bool movesSelf = connectable.IsConnected();
    Transform& moving = (movesSelf ? Root() : connectable.Root()).GetTransform();
    moving.SetPosition(moving.Position() + (movesSelf ? -gap : gap));

    mine.Link(theirs);
}

Connector& ConnectableBehaviour::GetValidConnector(const ConnectableBehaviour& connectable,
                                                   const Connector& connector) const
{
    if (IsConnected() && connectable.IsConnected()) {
        throw ArgumentError("both connecables are already connected");
    }
    return FindValidConnectorFor(connector.side);
}

Connector& ConnectableBehaviour::FindValidConnectorFor(Side side) const
{
    for (const Ref<Connector>& connector : _connectors) {
        if (connector->IsValidFor(side)) {
            return *connector;
        }
    }
    throw InvalidOperationError("there are no valid connector");
}

Handle<Connector> ConnectableBehaviour::FindConnector(Side side) const
{
    for (const Ref<Connector>& connector : _connectors) {
        if (connector->side == side) {
            return connector;
        }
    }
    return nullptr;
}

void ConnectableBehaviour::DisconnectAll()
{
    for (const Ref<Connector>& connector : _connectors) {
        connector->Unlink();
    }
}

} // namespace Halberd::ProgressLine
