/*
 * Connects the game's core with Tessel and with the AI library. Shared models enter Tessel's
 * context before the job that waits for that context may start, while the AI gets its catalogues
 * and a loader for its text files. The AI job declares no dependency, so it must not rely on the
 * other two having run.
 */
#include "game/startup/jobs/FrameworkJobs.h"

#include "ai/foundation/registries/AssetsHelper.h"
#include "ai/foundation/registries/Provider.h"
#include "base/tasks/Waits.h"
#include "engine/assets/TextAsset.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameParts.h"
#include "framework/tessel/ContextHandler.h"
#include "game/battle/registry/BehaviourInitializer.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/pvp/PvpModel.h"

namespace Halberd {

namespace {

using AiAssetLibrary = Quillon::IClientAssetLibrary<TextAsset>;

// Answers the AI library's interface from the game's own assets. It has no fields, so one
// registered instance serves every request.
class QuillonAssetsAdapter final : public Object, public AiAssetLibrary
{
public:
    Ref<TextAsset> GetAsset(const std::string& path) override
    {
        Ref<TextAsset> asset = GameAccessor::Assets().Load<TextAsset>(path);
        if (!asset) {
            // The failure is logged here, but the null reference still goes back to the caller.
            LiveLogger::LogError("Cannot load the Ai config asset at path " + path);
        }
        return asset;
    }
};

/// The list outlives a soft restart, and the sandbox has neither model.
template <class T>
void ShareWithTessel()
{
    Tessel::ModelCollection& shared = Tessel::ContextHandler::GetInstance().models;
    const Handle<T> model = GameAccessor::GetModel<T>();
    // Duplicates are told by type: on a second run the instance listed first stays, and no other
    // is added.
    if (model && !shared.GetModel<T>()) {
        shared.models.push_back(Ref<T>(model.Get()));
    }
}

} // namespace

void InitVantorComplientStateModelsJob::PrepareData()
{
    ShareWithTessel<PvpModel>();
    ShareWithTessel<GuildModel>();
}

void WaitForTesselJob::Describe(TypeBuilder<WaitForTesselJob>& type)
{
    type.Mark(DependsOn::Of<InitVantorComplientStateModelsJob>());
}

Task<> WaitForTesselJob::Run()
{
    const Handle<TesselStateModel> tesselState = GetModel<TesselStateModel>();
    co_await WaitUntil([&] { return tesselState->IsTesselReady(); }, "the Tessel context");
}

void InitQuillonJob::PrepareData()
{
    BehaviourInitializer::OnRuntimeMethodLoad();
    Quillon::Provider<AiAssetLibrary>::Instance().Register(Quillon::ProviderHelper::AI_PROVIDER_ID,
                                                           New<QuillonAssetsAdapter>());
}

} // namespace Halberd
