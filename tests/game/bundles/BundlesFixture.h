#pragma once

#include "content-tool/game/bundles/BundlePacker.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/PackedContent.h"
#include "game/bundles/Bundles.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

namespace Halberd {

/// Content that is really packed, and a game that gets it from a server of the test's choice.
class BundlesFixture : public Testing::EngineTest
{
protected:
    /// Who was called back, in order.
    struct Outcomes final : Object
    {
        std::vector<std::string> loaded;
        std::vector<std::string> failed;
        std::vector<Ref<NetworkErrorEventArgs>> errors;
    };

    BundlesFixture() { _content.seesEngineContent = false; }

    /// Compiles and packs in an engine of its own, and gives the mistakes.
    std::vector<std::string> Pack(const OrderedMap<std::string, std::string>& sources);
    PackedContent Packed() const { return PackedContent(_content.OutputFolder()); }

    /// Starts a new process on the same profile, with the built-in assets only.
    void Launch();

    /// Gives the manager the address of the pack's folder; InitBundles also runs until it is ready.
    void StartBundles(const std::string& address);
    void InitBundles(const std::string& address);

    void Load(const std::string& bundleName);
    void LoadAndWait(const Bundles::Names& bundleNames);

    /// Empty when there is no such asset.
    static std::string TextAt(std::string_view path);

    Ref<Outcomes> outcomes;

private:
    Testing::ScratchContent _content;
    Testing::TemporaryFolder _profile;
};

} // namespace Halberd
