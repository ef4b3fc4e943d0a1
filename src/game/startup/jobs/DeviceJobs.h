#pragma once

#include "game/startup/Job.h"

namespace Halberd {

/// Asks the server how much this device can draw, and fills in the graphics options. Most jobs wait for it.
class InitDeviceParamsJob final : public Job
{
    DECLARE_TYPE(InitDeviceParamsJob, Job);

public:
    static constexpr int DEFAULT_DEVICE_SCORE = 55;

    static void Describe(TypeBuilder<InitDeviceParamsJob>& type);

    /// The performance score to force, if any. A level that the player has chosen gets one launch to be confirmed,
    /// and the preferences keep count of that.
    static std::optional<int> GetQualitySettingsLevel();

private:
    Task<> Run() override;
};

/// Overrides the graphics options in a build that forces a quality.
class ForceDeviceParamsJob final : public Job
{
    DECLARE_TYPE(ForceDeviceParamsJob, Job);

public:
    static void Describe(TypeBuilder<ForceDeviceParamsJob>& type);

private:
    void PrepareData() override;
};

/// Hands the graphics options to the engine, and files the render configuration of each application state.
class InitRenderSettingsJob final : public Job
{
    DECLARE_TYPE(InitRenderSettingsJob, Job);

public:
    static void Describe(TypeBuilder<InitRenderSettingsJob>& type);

private:
    void PrepareData() override;
    void FinalizeData() override;
};

} // namespace Halberd
