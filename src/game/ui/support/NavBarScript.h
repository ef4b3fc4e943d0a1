#pragma once

#include "base/object/Delegate.h"
#include "engine/scene/Component.h"

namespace Halberd {

/// The native bar above the support page, with its "Back" and "Exit" buttons.
class NavBarScript final : public Component
{
    DECLARE_TYPE(NavBarScript, Component);

public:
    static void Describe(TypeBuilder<NavBarScript>& type);

    void SetBackListener(Delegate<void()> callback);
    void SetExitListener(Delegate<void()> callback);

    /// Offsets of the bar's rectangle from its anchors, in canvas units.
    void SetMargins(int left, int top, int right, int bottom);

    /// In canvas units.
    int height = 45;

protected:
    void OnStart() override;

private:
    /// False, with the message logged, when the bar has no such button.
    bool SetListener(std::string_view child, Delegate<void()> callback);
};

} // namespace Halberd
