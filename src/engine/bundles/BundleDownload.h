#pragma once

#include "base/tasks/Task.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/web/WebRequest.h"

namespace Engine {

/// Reads and loads a bundle file in the background. Throws unless it is a sound bundle of this name. A file whose CRC
/// is `crc`, the one that its download or its packing checked, is not inflated until its files are read, which checks
/// them; any other has all its files checked first.
Task<Ref<AssetBundle>> LoadBundleFromFile(std::filesystem::path file, std::string name, uint32_t crc);

/// Loads one version of a bundle: from the cache, which must be ready, or else from its address and into the cache.
/// It starts at once, and letting go of it ends it.
class BundleDownload final : public Object
{
    DECLARE_TYPE(BundleDownload, Object);

public:
    enum class Outcome
    {
        UNDER_WAY,
        LOADED,
        NETWORK_ERROR, ///< No whole answer arrived, or the download was aborted.
        HTTP_ERROR,
        REJECTED ///< What arrived has the wrong checksum, or is not this bundle.
    };

    BundleDownload(std::string url, std::string name, Hash128 hash, uint32_t crc);
    ~BundleDownload() override;

    /// Unless it is done, it ends with the error REQUEST_ABORTED.
    void Abort();

    Outcome GetOutcome() const { return _outcome; }
    bool IsDone() const { return _outcome != Outcome::UNDER_WAY; }

    /// Null unless it has loaded.
    const Ref<AssetBundle>& Bundle() const { return _bundle; }

    /// Empty unless it has failed.
    const std::string& ErrorText() const { return _error; }

    /// 0 when no status line has arrived.
    int Status() const;
    const HttpMessage& Message() const { return _request->message; }
    uint64_t ReceivedBytes() const { return _request->ReceivedBytes(); }

    /// 0 to 1, and exactly 1 when it has loaded.
    float Progress() const { return _bundle ? 1 : _request->Progress(); }

private:
    Task<> Run();
    Task<> LoadFromCache();
    Task<> Fetch();
    Task<> Accept();
    void Fail(Outcome outcome, std::string error);

    std::string _name;
    Hash128 _hash;
    uint32_t _crc;
    Ref<WebRequest> _request;
    Outcome _outcome = Outcome::UNDER_WAY;
    Ref<AssetBundle> _bundle;
    std::string _error;
};

} // namespace Engine
