#pragma once

#include "game/startup/Job.h"

namespace Halberd {

// These finish models that the answer to the login has filled. They read no file.

class InitDateConfigJob final : public Job
{
    DECLARE_TYPE(InitDateConfigJob, Job);

public:
    static void Describe(TypeBuilder<InitDateConfigJob>& type);

private:
    void FinalizeData() override;
};

class InitMotdConfigJob final : public Job
{
    DECLARE_TYPE(InitMotdConfigJob, Job);

public:
    static void Describe(TypeBuilder<InitMotdConfigJob>& type);

private:
    void FinalizeData() override;
};

/// Also asks the platform's store for the products that the real-money offers sell, so that the offers show their
/// prices. Without an answer those offers are not shown.
class InitStoreConfigJob final : public Job
{
    DECLARE_TYPE(InitStoreConfigJob, Job);

public:
    static void Describe(TypeBuilder<InitStoreConfigJob>& type);

private:
    Task<> Run() override;
    void FinalizeData() override;
};

} // namespace Halberd
