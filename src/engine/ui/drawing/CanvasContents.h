#pragma once

#include "engine/ui/drawing/CanvasBatcher.h"
#include "engine/ui/events/PointerEvent.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Mask;
class RectTransform;
class SceneObject;

struct CanvasHit
{
    PointerHit hit;
    int sortingOrder = 0;
    /// From the camera to the root canvas.
    float canvasDistance = 0;
};

/// The hierarchy of a root canvas, flattened into drawing order. It is walked again only when it has been marked, and a
/// change beneath a nested canvas walks only that canvas again, in its place.
class CanvasContents
{
public:
    explicit CanvasContents(Canvas& root) : _root(root) {}

    void MarkDirty();
    /// Something beneath the nested canvas, or on its object, has come, gone or changed places.
    void MarkDirty(Canvas& nested);

    void UpdateMeshes();
    void Draw(DrawList& list);
    std::optional<CanvasHit> Raycast(Vector2 screenPoint);

private:
    static constexpr int NONE = -1;

    /// What an object inherits from those above it.
    struct Scope
    {
        Canvas* sortedBy = nullptr;
        /// Indices into `_groups` and `_clips`.
        int group = NONE;
        int clip = NONE;
        uint8_t maskDepth = 0;
    };

    struct Group
    {
        Handle<CanvasGroup> source;
        int parent = NONE;
        float alpha = 1;
    };

    struct Clip
    {
        Handle<RectTransform> source;
        int parent = NONE;
        Rect rect;
    };

    struct Item
    {
        Handle<Graphic> graphic;
        int group = NONE;
        int clip = NONE;
        StencilState stencil;
        /// Set on the item that draws a mask's shape; another takes the shape out of the stencil buffer again.
        Handle<Mask> mask;
    };

    /// A run of items that no nested canvas interrupts. Each has a mesh of its own.
    struct Section
    {
        Handle<Canvas> sortedBy;
        size_t firstItem = 0;
        size_t endItem = 0;
        CanvasBatcher batcher;
    };

    /// How long each list was at a moment of the walk.
    struct Marks
    {
        size_t items = 0;
        size_t groups = 0;
        size_t clips = 0;
        size_t sections = 0;
        size_t spans = 0;
    };

    /// What a nested canvas and the objects beneath it take up in the lists, and what it inherits from above. The
    /// items, groups, clips and sections between its marks are its own alone, and so are the spans of the canvases
    /// nested in it, which follow it.
    struct Span
    {
        Handle<Canvas> canvas;
        Handle<Canvas> sortedBy;
        int group = NONE;
        int clip = NONE;
        uint8_t maskDepth = 0;
        Marks first;
        Marks end;
    };

    /// How far the entries after a span that was walked again have moved.
    struct Shift
    {
        Marks oldEnd;
        Marks newEnd;

        /// An index of a group or clip, which moves only when it lay beyond the span.
        int Group(int index) const { return Moved(index, oldEnd.groups, newEnd.groups); }
        int Clip(int index) const { return Moved(index, oldEnd.clips, newEnd.clips); }
        void Move(Marks& marks) const;

        static int Moved(int index, size_t oldEnd, size_t newEnd);
    };

    void Flatten();
    void FlattenAll();
    bool WalkAgain(const Canvas& nested);
    Marks Current() const;
    int AddGroupsAbove(const SceneObject& object);
    int AddGroup(const SceneObject& object, int parent);
    void AddObject(const SceneObject& object, Scope scope);
    void AddGraphicAndChildren(const SceneObject& object, Scope scope);
    void AddItem(const Scope& scope, Item item);

    void UpdateGroupsAndClips();
    void AddLook(const Item& item, CanvasBatcher& batcher) const;
    std::optional<PointerHit> Raycast(const Section& section, Vector2 screenPoint, Camera* camera) const;

    Canvas& _root;
    std::vector<Group> _groups;
    std::vector<Clip> _clips;
    std::vector<Item> _items;
    /// Those from `_sectionCount` on are spare, and kept only while the hierarchy is being walked.
    std::vector<Section> _sections;
    size_t _sectionCount = 0;
    /// In the order of the walk, each before those nested in it.
    std::vector<Span> _spans;
    /// The nested canvases to walk again, while the whole is not dirty.
    std::vector<Handle<Canvas>> _changedCanvases;
    bool _isSectionOpen = false;
    bool _isDirty = true;
};

} // namespace Engine
