/*
 * Declares a toggle that carries its own index, so that a handler given only the toggle can tell
 * which one turned on.
 */
#pragma once

#include "engine/ui/controls/Toggle.h"

namespace Engine {
class Text;
}

namespace Halberd {

/// One stop of a LineToggleWidget.
class LineToggle final : public Toggle
{
    DECLARE_TYPE(LineToggle, Toggle);

public:
    static void Describe(TypeBuilder<LineToggle>& type);

    int Index() const { return _index; }

    /// An empty text is hidden.
    void SetToggleProperties(const std::string& toggleText, int toggleIndex, bool interactable);
    void SetTextVisibility(bool isVisible);
    // The picture stands for the off state, hence the negation.
    void ChangeTogglePicto(bool value) { _inactivePicto->SetActive(!value); }

private:
    Handle<Text> _text;
    Handle<SceneObject> _inactivePicto;
    int _index = 0;
};

} // namespace Halberd
