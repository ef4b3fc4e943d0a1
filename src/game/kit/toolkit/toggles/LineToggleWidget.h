#pragma once

#include "base/signals/Signal.h"
#include "base/types/Enum.h"
#include "engine/ui/canvas/UIComponent.h"

namespace Engine {
class RectTransform;
class Template;
class ToggleGroup;
} // namespace Engine

namespace Halberd {

class LineToggle;

/// Where a new toggle goes. The container's first child is a fixed one, such as the line.
enum class LineToggleMode
{
    Queue,
    Stack,
    Insert
};
ENUM_NAMES(LineToggleMode, Queue, Stack, Insert)

/// Which toggles get a label.
enum class LineToggleText
{
    None,
    All,
    Limits
};
ENUM_NAMES(LineToggleText, None, All, Limits)

/// A row of toggles, spread evenly over a container, of which one is on.
class LineToggleWidget final : public UIComponent
{
    DECLARE_TYPE(LineToggleWidget, UIComponent);

public:
    using Labels = std::vector<std::string>;

    static void Describe(TypeBuilder<LineToggleWidget>& type);

    void InitLineToggle(int togglesCount, const Labels& labels, LineToggleMode mode, LineToggleText textOption,
                        int currentSelectedIndex);
    void InitLineToggle(int togglesCount, LineToggleMode mode, int currentSelectedIndex);
    void InitLineToggle(const Labels& labels, LineToggleMode mode, LineToggleText textOption, int currentSelectedIndex);

    // Both keep the selection.
    void RefreshLineToggle(const Labels& labels);
    void RefreshLineToggle(int togglesCount);

    /// Ignores an index that has no toggle.
    void SelectToggle(int index);
    /// -1 for none.
    int SelectedToggleIndex() const { return _selectedToggleIndex; }

    void OnRectChanged() override { UpdateSpacing(); }

    /// Raised with the index of a toggle that has turned on, by the player or by code.
    Signal<int> onValueChanged;

private:
    void OnEnable() override;
    void OnUpdate() override;

    void UpdateSpacing() const;
    void AddToggle();
    int NextPosition() const;
    void WireToggles(const Labels& labels);
    std::string LabelOf(int index, const Labels& labels) const;
    void OnToggleChanged(const LineToggle& toggle, bool isOn);

    Ref<Template> _toggleTemplate;
    /// Both are on the widget's own object when unset.
    Handle<ToggleGroup> _toggleGroup;
    Handle<RectTransform> _container;
    LineToggleMode _orderingMode = LineToggleMode::Queue;
    LineToggleText _textOption = LineToggleText::All;
    bool _forceLabelUpperCase = true;
    std::vector<Handle<LineToggle>> _toggles;
    Handle<SceneObject> _uiSelectedObject;
    int _selectedToggleIndex = -1;
};

} // namespace Halberd
