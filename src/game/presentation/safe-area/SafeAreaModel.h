#pragma once

#include "base/math/Rect.h"
#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "engine/render/Screen.h"
#include "framework/tessel/IModel.h"

#include <map>

namespace Halberd {

/// The part of the screen that no notch, camera cut-out or rounded corner hides, in pixels of the picture from its
/// bottom left. The interface's safe-area views follow it.
class SafeAreaModel : public Object, public Tessel::IModel
{
    DECLARE_TYPE(SafeAreaModel, Object);

public:
    /// The whole screen.
    SafeAreaModel();

    virtual Rect CurrentSafeArea() const { return _currentSafeArea; }

    /// Raises safeAreaUpdated even when the area is the same: it is up to the writer to write only changes.
    virtual void SetCurrentSafeArea(Rect area);

    /// The whole screen again. Drops every listener, so that views bound before follow no later change.
    void Reset() override;
    void Destroy() override;

    Signal<> safeAreaUpdated;
    /// For the screens that do not report their own safe area: the area for each way the device is held.
    std::map<Engine::ScreenOrientation, Rect> safeAreasByOrientation;

private:
    Rect _currentSafeArea;
};

/// Insets the screen by SIMULATED_INSET on each side, whatever is written, to try a screen layout against a notch on a
/// screen without one.
class SimulatedNotchSafeAreaModel final : public SafeAreaModel
{
    DECLARE_TYPE(SimulatedNotchSafeAreaModel, SafeAreaModel);

public:
    /// Pixels.
    static constexpr float SIMULATED_INSET = 50;

    Rect CurrentSafeArea() const override;
    void Reset() override {}
    void Destroy() override {}
};

} // namespace Halberd
