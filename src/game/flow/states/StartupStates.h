#pragma once

#include "framework/states/StateController.h"

namespace Halberd {

/// Where every run begins, and each soft restart. Entering it starts the start-up jobs.
class InitState final : public StateController
{
    DECLARE_TYPE(InitState, StateController);

public:
    static void Describe(TypeBuilder<InitState>& type);

private:
    void OnEnter() override;
};

/// The start-up goes on, and the scenes that last the whole session arrive.
class NetworkConnectionState final : public StateController
{
    DECLARE_TYPE(NetworkConnectionState, StateController);

private:
    void OnEnter() override;
};

/// The video of the first session plays.
class IntroVideoState final : public StateController
{
    DECLARE_TYPE(IntroVideoState, StateController);
};

/// The start-up is over. The hub loads behind the loading screen, which waits for a tap.
class TapToPlayState final : public StateController
{
    DECLARE_TYPE(TapToPlayState, StateController);

public:
    static void Describe(TypeBuilder<TapToPlayState>& type);

private:
    void OnEnter() override;
};

/// Trying soldiers and views out without a server.
class SandboxState final : public StateController
{
    DECLARE_TYPE(SandboxState, StateController);

public:
    static void Describe(TypeBuilder<SandboxState>& type);
};

/// No screen at all.
class NoneState final : public StateController
{
    DECLARE_TYPE(NoneState, StateController);
};

} // namespace Halberd
