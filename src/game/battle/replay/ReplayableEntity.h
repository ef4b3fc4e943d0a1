#pragma once

#include "base/signals/Signal.h"
#include "game/battle/replay/ReplayableData.h"

namespace Halberd {

class IReplayableEntity;

/// Raised with an entity and the track that it has just taken.
using DataAdded = Signal<IReplayableEntity&, IReplayableData&>;

/// What a replay records of one source object, such as a soldier: a set of tracks, moved together.
class IReplayableEntity : public Object
{
public:
    /// Empty once the source is gone: the tracks outlive it.
    virtual const Handle<Object>& source() const = 0;
    virtual const std::string& name() const = 0;
    virtual int id() const = 0;
    virtual int currentFrame() const = 0;
    virtual int dataCount() const = 0;
    virtual const std::vector<Ref<IReplayableData>>& data() const = 0;

    /// Ignored for a track whose id the entity already holds.
    virtual void AddData(const Ref<IReplayableData>& track) = 0;
    virtual bool Exist(int trackId) const = 0;
    virtual void UpdateFrame(int frameCount) = 0;
    virtual void ReplayTo(int frame) = 0;
    virtual void Reset() = 0;
    virtual void Dispose() = 0;

    /// The first track that is a T, or empty.
    template <class T>
    Ref<T> DataByType() const
    {
        for (const Ref<IReplayableData>& track : data()) {
            if (const Ref<T> found = Cast<T>(track)) {
                return found;
            }
        }
        return nullptr;
    }

    DataAdded dataAdded;
};

/// The tracks and their frame; a subclass names the source and its id.
class AbstractReplayableEntity : public IReplayableEntity
{
public:
    const Handle<Object>& source() const override { return _source; }
    const std::string& name() const override { return _name; }
    int id() const override { return _id; }
    int currentFrame() const override { return _currentFrame; }
    int dataCount() const override { return _dataCount; }
    const std::vector<Ref<IReplayableData>>& data() const override { return _data; }

    void AddData(const Ref<IReplayableData>& track) override;
    bool Exist(int trackId) const override;
    void UpdateFrame(int frameCount) override;

    /// Ignores a negative frame and the frame it is at.
    void ReplayTo(int frame) override;
    void Reset() override;
    void Dispose() override;

protected:
    Handle<Object> _source;
    std::string _name;
    int _id = 0;

private:
    int _dataCount = 0;
    std::vector<int> _dataId;
    std::vector<Ref<IReplayableData>> _data;
    int _currentFrame = 0;
};

} // namespace Halberd
