#pragma once

#include "base/containers/OrderedMap.h"
#include "game/battle/replay/ReplayTimeline.h"
#include "game/battle/replay/ReplayableEntity.h"

namespace Base {
class TypeInfo;
}

namespace Halberd {

/// Raised with an entity that has just joined a replay.
using ReplayableEntityAdded = Signal<IReplayableEntity&>;

/// Makes the entity that records one kind of source object.
class IReplayableEntityFactory : public Object
{
public:
    /// Empty for a source that it cannot record.
    virtual Ref<IReplayableEntity> Mount(Object& source) = 0;
    virtual void Dispose() = 0;
};

/// An in-memory recording of values over time: one entity per source object, moved together by a timeline. Nothing
/// of it is written anywhere.
class IReplay : public Object
{
public:
    virtual const Ref<IReplayTimeline>& timeline() const = 0;
    virtual const std::vector<Ref<IReplayableEntity>>& entities() const = 0;
    virtual void Initialize() = 0;
    virtual bool Exist(int entityId) const = 0;
    virtual int IndexOf(int entityId) const = 0;
    virtual Ref<IReplayableEntity> EntityWithId(int entityId) const = 0;

    /// A source that no factory records adds nothing.
    virtual void AddEntity(Object& source) = 0;

    /// The entity leaves the replay, undisposed.
    virtual void RemoveEntity(int entityId) = 0;
    virtual void Reset() = 0;
    virtual void Dispose() = 0;

    ReplayableEntityAdded entityAdded;
};

/// A replay whose subclass chooses the timeline and the factory for each class of source.
class AbstractReplay : public IReplay
{
public:
    const Ref<IReplayTimeline>& timeline() const override { return _timeline; }
    const std::vector<Ref<IReplayableEntity>>& entities() const override { return _entities; }
    void Initialize() override;
    bool Exist(int entityId) const override { return IndexOf(entityId) >= 0; }
    int IndexOf(int entityId) const override;
    Ref<IReplayableEntity> EntityWithId(int entityId) const override;
    void AddEntity(Object& source) override;
    void RemoveEntity(int entityId) override;

    /// Every entity is emptied and leaves, so that the ids and the entities stay in step.
    void Reset() override;
    void Dispose() override;

    /// The entity that the factory of exactly the source's class makes, or empty.
    Ref<IReplayableEntity> Mount(Object& source);

protected:
    virtual Ref<IReplayTimeline> NewTimeline() const = 0;
    virtual void InitialiseFactoryCollection() = 0;

    void OnTimelineCurrentFrameChanged(int frame);
    void OnTimelineCeilingFrameUpdated(int frameCount);

    Ref<IReplayTimeline> _timeline;
    std::vector<int> _entitiesIds;
    std::vector<Ref<IReplayableEntity>> _entities;
    OrderedMap<const TypeInfo*, Ref<IReplayableEntityFactory>> _entityFactories;
};

} // namespace Halberd
