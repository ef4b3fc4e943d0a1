#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class VertexBuilder;
}

namespace Halberd {

class CustomText;

/// Adds to, or changes, the mesh of the CustomText beside it. It is registered from its start until it is destroyed.
class TextEffect : public Component
{
    DECLARE_TYPE(TextEffect, Component);

public:
    /// `mesh` holds the glyphs and what earlier effects have added. A disabled effect is called too.
    virtual void OnAfterMeshPopulated(VertexBuilder& mesh) = 0;

    /// For a text that was added or replaced after the start.
    void TryUpdateRegistration();

    /// Has the text rebuild its mesh.
    Signal<> onChanged;

protected:
    void OnEnable() override { onChanged.Execute(); }
    void OnStart() override { FindTextAndRegisterEffect(); }
    void OnDisable() override { onChanged.Execute(); }
    void OnDestroy() override { TryUnregisterEffect(); }

    Handle<CustomText> _customText;

private:
    void FindTextAndRegisterEffect();
    void TryUnregisterEffect();
};

} // namespace Halberd
