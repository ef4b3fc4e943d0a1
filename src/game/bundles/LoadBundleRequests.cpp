/*
 * Splits a request for several bundles into one request for each name and merges their reports.
 * The single requests share a tally, which calls the caller's success callback once all have
 * succeeded, and its progress callback with the summed bytes.
 */
#include "game/bundles/LoadBundleRequests.h"

namespace Vantor {
namespace {

/// Adds up what the single requests of one LoadMultiBundlesRequest report. Their callbacks own it.
class MultiBundlesTally final : public Object
{
public:
    explicit MultiBundlesTally(MultiBundlesParameter param) : _param(std::move(param)) {}

    void OnSuccess()
    {
        // The count reaches the number of names once at most. If one of three bundles fails it
        // stops at 2, and success is not reported.
        if (++_succeededCount == _param.assetBundleNames.size()) {
            _param.successCallback();
        }
    }

    void OnProgress(const BundleMetadata& bundle, uint64_t downloadedBytes)
    {
        // Replaces the bundle's earlier report, as the bytes are a running total.
        _progressByName.Set(bundle.name, {bundle.size, downloadedBytes});
        const auto [target, done] = Sum();
        _param.progressCallback(target, done, target == 0 ? 0 : static_cast<float>(done) / static_cast<float>(target));
    }

private:
    struct BytesProgress
    {
        uint64_t total = 0;
        uint64_t downloaded = 0;
    };

    BytesProgress Sum() const
    {
        BytesProgress sum;
        for (const std::string& name : _param.assetBundleNames) {
            const BytesProgress* progress = _progressByName.Find(name);
            if (!progress) {
                // Until every bundle has reported, the total would be too small and the progress
                // too high, so zeros are given. With 50 of 100 and 100 of 300 bytes it is 150 of
                // 400, or 0.375.
                return {};
            }
            sum.total += progress->total;
            sum.downloaded += progress->downloaded;
        }
        return sum;
    }

    MultiBundlesParameter _param;
    size_t _succeededCount = 0;
    OrderedMap<std::string, BytesProgress> _progressByName;
};

} // namespace

LoadMultiBundlesRequest::LoadMultiBundlesRequest(MultiBundlesParameter parameter) : param(std::move(parameter))
{
    const auto tally = New<MultiBundlesTally>(param);
    const auto onProgress = [tally](const BundleMetadata& bundle, uint64_t downloadedBytes, float) {
        tally->OnProgress(bundle, downloadedBytes);
    };
    const auto onSuccess = [tally](const BundleMetadata&) { tally->OnSuccess(); };

    for (const std::string& name : param.assetBundleNames) {
        // The fail callback bypasses the tally, so it is called for each bundle that fails.
        _singleRequests.push_back(New<LoadBundleRequest>(LoadBundleRequest::Parameter{
            name, {tally.Get(), onProgress}, {tally.Get(), onSuccess}, param.failCallback}));
    }
}

} // namespace Vantor
