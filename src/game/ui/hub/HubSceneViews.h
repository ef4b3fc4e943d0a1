#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Tessel {
class Timer;
}

namespace Vantor {
class StateController;
}

namespace Halberd {

class MotionSequence;

/// The background and loading wheel of the first launch: shown until the first state past the network connection,
/// then hidden for the rest of the run.
class HubContextBackgroundView final : public VantorComplientView
{
    DECLARE_TYPE(HubContextBackgroundView, VantorComplientView);

public:
    static void Describe(TypeBuilder<HubContextBackgroundView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnStateChanged(Vantor::StateController* fromState, Vantor::StateController& toState);
    void CheckState(const Vantor::StateController* state);

    Handle<SceneObject> _root;
    Handle<MotionSequence> _loadingWheelSequence;
};

/// The feature signs' canvas: shown only while the hub is the current state. The hub's scenes stay loaded under the
/// screens that open from it and under the result screens, whose backgrounds let an overlay canvas show through.
class HubEntriesView final : public VantorComplientView
{
    DECLARE_TYPE(HubEntriesView, VantorComplientView);

public:
    static void Describe(TypeBuilder<HubEntriesView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnStateChanged(Vantor::StateController* fromState, Vantor::StateController& toState);
    void CheckState(const Vantor::StateController* state);

    Handle<SceneObject> _root;
};

/// The hub's wall clock: its hands show the device's local time, ticking while the hub is the current state.
class ClockView final : public VantorComplientView
{
    DECLARE_TYPE(ClockView, VantorComplientView);

public:
    static void Describe(TypeBuilder<ClockView>& type);

    /// Degrees about z of the hour and of the minute hand.
    static float HourHandAngle(int hour, int minute);
    static float MinuteHandAngle(int minute);

    void UpdateHands(int hour, int minute);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnStateChanged(Vantor::StateController* fromState, Vantor::StateController& toState);
    void CheckState(const Vantor::StateController* state);
    void OnLooped(Tessel::Timer& timer);
    void UpdateHands();

    Handle<SceneObject> _hours;
    Handle<SceneObject> _minutes;
    Ref<Tessel::Timer> _timer;
};

} // namespace Halberd
