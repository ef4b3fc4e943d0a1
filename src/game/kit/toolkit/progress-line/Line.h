#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/kit/toolkit/progress-line/Node.h"

namespace Engine {
class Canvas;
class ScrollView;
} // namespace Engine

namespace Halberd::ProgressLine {

/// The part of a line that does not depend on the classes of its elements.
class AbstractLine : public Component
{
    DECLARE_TYPE(AbstractLine, Component);

public:
    static void Describe(TypeBuilder<AbstractLine>& type);

    /// Only the first call counts.
    void Initialize();

    /// Attaches an element to the last one. A frame later the content is resized and the focused element centred.
    void Connect(ConnectableBehaviour& node);

    /// False when nothing is focused.
    virtual bool TryFocus();

    virtual void Clear();

    Handle<ConnectableBehaviour> focusedObject;

protected:
    using Items = std::vector<Handle<ConnectableBehaviour>>;

    void OnStart() override { Initialize(); }
    virtual void InitPools(SceneObject& content) = 0;

    /// The host of the resizing, which has to be active while elements are added.
    virtual Component& GetRoutiner() { return *this; }
    virtual Task<> RecalculateContentSizeAfterFrame();

    ScrollView& Scroll() const;

    Items _activeNodes;
    Items _activeLines;

private:
    void RecalculateContentSize();

    /// In world units, from the outermost connector on one side to that on the other. Nothing when a side has none.
    std::optional<float> Extent(Side low, Side high, int axis) const;

    Handle<ConnectableBehaviour> _root;
    Handle<RectTransform> _scrollViewContent;
    Vector2 _scrollViewContentSizeExtension;
    Side _direction = Side::Right;
    Handle<Canvas> _canvas;
    Handle<ScrollView> _scroll;

    Handle<ConnectableBehaviour> _lastAddedItem;
    Handle<Routine> _recalculatingRoutine;
    bool _isInitialized = false;
};

/// A scrolling strip of nodes and of the pieces between them, each a kind of Node. Clear it, add them in the order of
/// display, and set `focusedObject`.
template <class NodeBehaviour, class LineBehaviour>
class Line : public AbstractLine
{
    DECLARE_TYPE(Line, AbstractLine);

public:
    static void Describe(TypeBuilder<Line>& type)
    {
        type.Field("nodesPool", &Self::_nodesPool).Required();
        type.Field("linesPool", &Self::_linesPool).Required();
    }

    /// Nodes are drawn over the pieces.
    NodeBehaviour& AddNode(const typename NodeBehaviour::Data& data)
    {
        NodeBehaviour& node = Add(*_nodesPool, _activeNodes, data);
        node.Root().Owner().SetAsLastSibling();
        return node;
    }

    LineBehaviour& AddLine(const typename LineBehaviour::Data& data)
    {
        LineBehaviour& piece = Add(*_linesPool, _activeLines, data);
        piece.Root().Owner().SetSiblingIndex(0);
        return piece;
    }

    void Clear() override
    {
        Super::Clear();
        _nodesPool->EndOfRefresh(0);
        _linesPool->EndOfRefresh(0);
    }

private:
    void InitPools(SceneObject& content) final
    {
        _nodesPool->Init(nullptr, &content);
        _linesPool->Init(nullptr, &content);
    }

    template <class T>
    T& Add(TilePoolWidget<T>& pool, Items& active, const typename T::Data& data)
    {
        // Before the first tile is made, or that would lie outside the content.
        Initialize();
        T& item = pool.GetTile(static_cast<int>(active.size()));
        active.push_back(&item);
        item.GetPopulator().Populate(data);
        Connect(item);
        return item;
    }

    Handle<TilePoolWidget<NodeBehaviour>> _nodesPool;
    Handle<TilePoolWidget<LineBehaviour>> _linesPool;
};

} // namespace Halberd::ProgressLine
