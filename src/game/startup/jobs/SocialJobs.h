#pragma once

#include "base/object/Handle.h"
#include "game/startup/Job.h"

namespace Halberd {

class SocialModel;

/// Signs the player in again, silently, when this device was linked to the platform's game service and the player has
/// not turned that down. The sign-in itself ends later, and nothing waits for it.
class InitSocialJob : public Job
{
    DECLARE_TYPE(InitSocialJob, Job);

public:
    static void Describe(TypeBuilder<InitSocialJob>& type);

    InitSocialJob();

protected:
    virtual void SignIn() = 0;

private:
    void PrepareData() override;

    Handle<SocialModel> _socialModel;
};

class InitGooglePlayGamesJob final : public InitSocialJob
{
    DECLARE_TYPE(InitGooglePlayGamesJob, InitSocialJob);

public:
    static void Describe(TypeBuilder<InitGooglePlayGamesJob>& type);

private:
    void SignIn() override;
};

class InitGameCenterJob final : public InitSocialJob
{
    DECLARE_TYPE(InitGameCenterJob, InitSocialJob);

public:
    static void Describe(TypeBuilder<InitGameCenterJob>& type);

private:
    void SignIn() override;
};

} // namespace Halberd
