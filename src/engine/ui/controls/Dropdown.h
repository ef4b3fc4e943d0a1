#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

class ScrollView;
class Text;
class Toggle;

/// Chooses one of several texts from a list that opens on a click.
///
/// The list is an inactive child, placed where it should open and as high as it may get. Somewhere in it lies one item,
/// a Toggle with a Text, whose parent lays out the copies that are made for the options.
class Dropdown : public Selectable
{
    DECLARE_TYPE(Dropdown, Selectable);

public:
    static void Describe(TypeBuilder<Dropdown>& type);

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);
    void ClearOptions() { SetOptions({}); }

    /// The index of the chosen option, clamped to those there are.
    int Value() const { return _value; }
    void SetValue(int value);

    bool IsOpen() const { return static_cast<bool>(_openList); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

    /// Raised for every real change, by the player or by code.
    UIEvent<int> valueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Clamped(int value) const;
    void ShowCaption() const;
    void AddBlocker(Canvas& root);
    RectTransform& AddItems(Toggle& model);
    void FitList(RectTransform& list, RectTransform& items, Canvas& root) const;
    void ScrollToValue(ScrollView& scroll, RectTransform& items) const;

    std::vector<std::string> _options;
    int _value = 0;
    Handle<Text> _caption;
    Handle<RectTransform> _list;
    Handle<SceneObject> _openList;
    Handle<SceneObject> _blocker;
};

} // namespace Engine
