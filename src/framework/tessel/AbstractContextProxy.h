#pragma once

#include "engine/scene/Component.h"
#include "framework/tessel/AbstractContext.h"

namespace Tessel {

/// Gives a context its life: creates it with the component, drives it from the engine and destroys it with the scene.
class AbstractContextProxy : public Component
{
    DECLARE_TYPE(AbstractContextProxy, Component);

protected:
    virtual Ref<AbstractContext> CreateContext() = 0;

    void OnCreate() override;
    void OnFocusChanged(bool focusStatus) override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    void OnLateUpdate() override;

    Ref<AbstractContext> _abstractContext;
};

} // namespace Tessel
