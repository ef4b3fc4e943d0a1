#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Color.h"
#include "game/battle/replay/ReplayableEntity.h"

#include <typeindex>

namespace Halberd {

/// Which entity a viewer shows, and in what colour.
struct ReplayableEntityTrack
{
    /// A random opaque colour, uniform in hue, saturation and value.
    static ReplayableEntityTrack Of(const IReplayableEntity& entity);

    std::string entityName;
    int entityId = 0;
    Color color;
};

/// Which entities show their track of one id.
struct ReplayableDataFilter
{
    /// True when every one of `tracksCount` entities shows it.
    bool considerAllTrack(int tracksCount) const { return static_cast<int>(entitiesIds.size()) == tracksCount; }
    void Dispose();

    std::string name;
    int dataId = 0;
    Color color;
    std::vector<int> entitiesIds;
};

/// A whole replay viewer.
class IReplayView
{
public:
    virtual ~IReplayView() = default;

    virtual void Initialize() = 0;
    virtual void Reset() = 0;
    virtual void Dispose() = 0;
};

/// Shows one track of an entity. A prototype is cloned for each track it is to show.
class IReplayDataView : public Object
{
public:
    virtual const Ref<IReplayableData>& data() const = 0;
    virtual bool isShowed() const = 0;
    virtual void isShowed(bool value) = 0;
    virtual void Inititialize(const ReplayableEntityTrack& track, const Ref<IReplayableData>& data) = 0;
    virtual Ref<IReplayDataView> Clone() const = 0;
    virtual void OnShow() = 0;
    virtual std::string OnSceneViewText() = 0;
    virtual void Dispose() = 0;
};

/// The base of the views of tracks of class T.
template <class T>
class AbstractReplayDataView : public IReplayDataView
{
public:
    const Ref<IReplayableData>& data() const override { return _data; }
    bool isShowed() const override { return _isShowed; }
    void isShowed(bool value) override { _isShowed = value; }

    void Inititialize(const ReplayableEntityTrack& track, const Ref<IReplayableData>& data) override
    {
        _track = track;
        _data = data;
    }

    std::string OnSceneViewText() override { return {}; }
    void Dispose() override { _data = nullptr; }

protected:
    T& Data() const { return static_cast<T&>(*_data); }

    ReplayableEntityTrack _track;

private:
    Ref<IReplayableData> _data;
    bool _isShowed = true;
};

/// Shows the chosen tracks of one entity.
class IReplayEntityView : public Object
{
public:
    virtual int dataCount() const = 0;
    virtual const std::vector<Ref<IReplayDataView>>& data() const = 0;
    virtual const ReplayableEntityTrack& track() const = 0;
    virtual void AddDataVisualizer(const Ref<IReplayDataView>& view) = 0;
    virtual void UpdateDataVisibility(const ReplayableDataFilter& filter) = 0;
    virtual void OnShow() = 0;
    virtual void Dispose() = 0;
};

class ReplayEntityView : public IReplayEntityView
{
public:
    explicit ReplayEntityView(ReplayableEntityTrack track) : _track(std::move(track)) {}

    int dataCount() const override { return _dataCount; }
    const std::vector<Ref<IReplayDataView>>& data() const override { return _dataViews; }
    const ReplayableEntityTrack& track() const override { return _track; }

    /// Ignored for a track that a view of it already shows.
    void AddDataVisualizer(const Ref<IReplayDataView>& view) override;

    /// Shows the filter's track where the filter names this entity, and hides it elsewhere.
    void UpdateDataVisibility(const ReplayableDataFilter& filter) override;
    void OnShow() override;
    void Dispose() override;

private:
    ReplayableEntityTrack _track;
    int _dataCount = 0;
    std::vector<int> _dataIds;
    std::vector<Ref<IReplayDataView>> _dataViews;
};

/// Makes the view of an entity, with a clone of the prototype registered for each of its tracks' classes.
class IReplayaEntityViewFactory
{
public:
    virtual ~IReplayaEntityViewFactory() = default;

    virtual Ref<IReplayEntityView> Mount(const ReplayableEntityTrack& track) = 0;
    virtual void AddDataVisualizerToEntity(IReplayEntityView& entityView, const Ref<IReplayableData>& data) = 0;
    virtual void Dispose() = 0;
};

template <class T>
class AbstractReplayEntityViewFactory : public IReplayaEntityViewFactory
{
public:
    /// The entity is the one of the current replay model with the track's id.
    Ref<IReplayEntityView> Mount(const ReplayableEntityTrack& track) override
    {
        const Ref<T> view = NewView(track);
        if (const Ref<IReplayableEntity> entity = CurrentEntity(track.entityId)) {
            for (const Ref<IReplayableData>& data : entity->data()) {
                AddDataVisualizerToEntity(*view, data);
            }
        }
        return view;
    }

    void AddDataVisualizerToEntity(IReplayEntityView& entityView, const Ref<IReplayableData>& data) override
    {
        const IReplayableData& track = *data;
        const Ref<IReplayDataView>* pattern = _dataVisualizerPatterns.Find(std::type_index(typeid(track)));
        if (!pattern) {
            return;
        }
        const Ref<IReplayDataView> view = (*pattern)->Clone();
        view->Inititialize(entityView.track(), data);
        entityView.AddDataVisualizer(view);
    }

    void Dispose() override { _dataVisualizerPatterns.Clear(); }

protected:
    virtual Ref<T> NewView(const ReplayableEntityTrack& track) = 0;

    /// Prototypes by the exact class of the tracks they show.
    OrderedMap<std::type_index, Ref<IReplayDataView>> _dataVisualizerPatterns;

private:
    static Ref<IReplayableEntity> CurrentEntity(int entityId);
};

/// The entity of that id in the current replay model, or empty.
Ref<IReplayableEntity> CurrentReplayEntity(int entityId);

template <class T>
Ref<IReplayableEntity> AbstractReplayEntityViewFactory<T>::CurrentEntity(int entityId)
{
    return CurrentReplayEntity(entityId);
}

} // namespace Halberd
