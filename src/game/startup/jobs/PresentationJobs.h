#pragma once

#include "game/startup/Job.h"

namespace Halberd {

/// Has the localization service choose the language and load its texts.
class InitLocalizationJob final : public Job
{
    DECLARE_TYPE(InitLocalizationJob, Job);

public:
    static void Describe(TypeBuilder<InitLocalizationJob>& type);

private:
    void PrepareData() override;
};

/// Has the floating-text service set itself up.
class InitFloatingTextServiceJob final : public Job
{
    DECLARE_TYPE(InitFloatingTextServiceJob, Job);

public:
    static void Describe(TypeBuilder<InitFloatingTextServiceJob>& type);

private:
    void PrepareData() override;
};

} // namespace Halberd
