/*
 * Keeps a replay's entities in step with its timeline: a source object becomes an entity through
 * the factory registered for its class, and both timeline signals are passed on to every entity.
 * Ids and entities sit in two parallel lists, so an index found in one is used in the other.
 * Initialize must come first, since Mount looks in the factories it sets up.
 */
#include "game/battle/replay/Replay.h"

#include "base/containers/Lists.h"
#include "base/types/Type.h"

namespace Halberd {

void AbstractReplay::Initialize()
{
    InitialiseFactoryCollection();
    _timeline = NewTimeline();
    _timeline->Initialize();
    _timeline->currentFrameChanged.Bind({this, &AbstractReplay::OnTimelineCurrentFrameChanged});
    _timeline->ceilingFrameUpdated.Bind({this, &AbstractReplay::OnTimelineCeilingFrameUpdated});
    _entities.clear();
    _entitiesIds.clear();
}

void AbstractReplay::OnTimelineCurrentFrameChanged(int frame)
{
    // Iterates over a copy, so entities may join or leave while the frame is passed on.
    const std::vector<Ref<IReplayableEntity>> entities = _entities;
    for (const Ref<IReplayableEntity>& entity : entities) {
        entity->ReplayTo(frame);
    }
}

void AbstractReplay::OnTimelineCeilingFrameUpdated(int frameCount)
{
    const std::vector<Ref<IReplayableEntity>> entities = _entities;
    for (const Ref<IReplayableEntity>& entity : entities) {
        entity->UpdateFrame(frameCount);
    }
}

int AbstractReplay::IndexOf(int entityId) const
{
    return Base::IndexOf(_entitiesIds, entityId);
}

Ref<IReplayableEntity> AbstractReplay::EntityWithId(int entityId) const
{
    const int index = IndexOf(entityId);
    return index < 0 ? nullptr : _entities[index];
}

Ref<IReplayableEntity> AbstractReplay::Mount(Object& source)
{
    const Ref<IReplayableEntityFactory> factory = _entityFactories.GetOr(&source.GetType(), nullptr);
    return factory ? factory->Mount(source) : nullptr;
}

void AbstractReplay::AddEntity(Object& source)
{
    const Ref<IReplayableEntity> entity = Mount(source);
    if (!entity) {
        return;
    }
    _entitiesIds.push_back(entity->id());
    _entities.push_back(entity);
    // Raised after both lists are filled, so a listener can already find the entity by its id.
    entityAdded.Execute(*entity);
}

void AbstractReplay::RemoveEntity(int entityId)
{
    const int index = IndexOf(entityId);
    if (index < 0) {
        return;
    }
    // Both lists lose the same index; otherwise EntityWithId would pair later ids with the wrong
    // entities.
    RemoveAt(_entitiesIds, index);
    RemoveAt(_entities, index);
}

void AbstractReplay::Reset()
{
    if (_timeline) {
        _timeline->Reset();
    }
    for (const Ref<IReplayableEntity>& entity : _entities) {
        entity->Reset();
    }
    // The factories stay, so new sources can be added without another Initialize.
    _entities.clear();
    _entitiesIds.clear();
}

void AbstractReplay::Dispose()
{
    // The timeline goes first, so its signals are gone before the entities are disposed. It is
    // empty before Initialize and after an earlier Dispose.
    if (_timeline) {
        _timeline->Dispose();
        _timeline = nullptr;
    }
    entityAdded.Dispose();
    const std::vector<Ref<IReplayableEntity>> entities = std::move(_entities);
    for (const Ref<IReplayableEntity>& entity : entities) {
        entity->Dispose();
    }
    _entities.clear();
    _entitiesIds.clear();
    for (auto& [type, factory] : _entityFactories) {
        factory->Dispose();
    }
    _entityFactories.Clear();
}

} // namespace Halberd
