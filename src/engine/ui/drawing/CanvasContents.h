#pragma once

#include "engine/ui/drawing/CanvasBatcher.h"
#include "engine/ui/events/PointerEvent.h"

#include <unordered_map>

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

/// The hierarchy of a root canvas, flattened into drawing order. It is walked again only when it has been marked, and
/// then, where it can be, only beneath the objects that changed. Meshes are filled again only for the graphics that
/// were marked or walked again, unless what every text is drawn for has changed: so a row that comes to a list of a
/// thousand costs what it costs in a list of ten.
class CanvasContents
{
public:
    explicit CanvasContents(Canvas& root) : _root(root) {}

    void MarkDirty();
    /// A graphic, mask, group or canvas on or beneath the object has come, gone or changed places.
    void MarkDirty(const SceneObject& changed);
    /// Children have come to the object, gone from it or changed places beneath it. The walk takes only those that came
    /// when nothing else changed, so that a list that grows costs as much at a thousand rows as at ten.
    void MarkChildrenDirty(const SceneObject& parent);
    /// The graphic's mesh is to be filled again. It is looked at in the next update, if the canvas draws it then.
    void MarkMeshDirty(Graphic& graphic);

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

    /// What an object that the walk visited takes up in the lists with those beneath it, and what it inherits from
    /// above. The items, groups, clips and sections between its marks are theirs alone, and so are the spans of the
    /// objects beneath it, which follow its own.
    struct Span
    {
        Handle<const SceneObject> object;
        Handle<Canvas> sortedBy;
        int group = NONE;
        int clip = NONE;
        uint8_t maskDepth = 0;
        bool hasCanvas = false;
        /// Whether a section was open as it began and as it ended. Without a canvas of its own, it can be walked again
        /// alone only while its last section goes on after it, and it either goes on in the one before or opens it.
        bool continuesSection = false;
        bool endsOpen = false;
        Marks first;
        Marks end;
        /// The object's children when it was walked, and their order's version then: while that stays, those that came
        /// since follow the others.
        size_t childCount = 0;
        uint32_t childOrder = 0;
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

    /// Where each of what a mesh may read beyond its graphic's values stands, as the graphics say they read it.
    struct MeshInputs
    {
        float pixelsPerUnit = 0;
        uint32_t scaleChanges = 0;
        int atlasGeneration = 0;

        /// The `MeshReads` bits of those that differ from the other's.
        uint8_t ChangedFrom(const MeshInputs& other) const;
    };

    MeshInputs CurrentInputs() const;
    void UpdateDueMeshes();
    void Flatten();
    void FlattenAll();
    bool WalkAgain(const SceneObject& changed);
    bool CanWalkAlone(const Span& span) const;
    static bool SharesSection(const Span& span);
    bool WalkSpanAgain(size_t index);
    bool WalkSpanAgain(const Span& old, size_t index);
    bool WalkNewChildren(const SceneObject& parent);
    std::optional<size_t> FindLastWalkedChild(const Span& parent) const;
    /// Null when the child cannot be walked alone after the span of its sibling before it.
    std::optional<bool> WalkNewChild(size_t before, const SceneObject& child);
    bool IsBeneathWalked(const SceneObject& object) const;
    std::optional<size_t> FindSpan(const SceneObject& object) const;
    void IndexSpan(size_t index);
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
    /// Where the span of each object is.
    std::unordered_map<Handle<const SceneObject>, size_t> _spanIndex;
    /// The graphics whose meshes were marked, or whose objects were walked again, since the last update.
    std::vector<Handle<Graphic>> _dueMeshes;
    MeshInputs _inputs;
    /// Since the whole was walked again.
    bool _isEveryMeshDue = true;
    /// The objects beneath which to walk again, while the whole is not dirty.
    std::vector<Handle<const SceneObject>> _changedObjects;
    /// Those whose children changed, walked before the others.
    std::vector<Handle<const SceneObject>> _changedParents;
    /// The objects walked again in this flattening, beneath which nothing needs walking again.
    std::vector<Handle<const SceneObject>> _walked;
    bool _isSectionOpen = false;
    bool _isDirty = true;
};

} // namespace Engine
