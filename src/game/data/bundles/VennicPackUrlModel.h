#pragma once

#include "engine/device/DeviceInfo.h"
#include "game/data/network/NetworkResponseModel.h"

namespace Halberd {

/// The address of the asset pack for one platform and bundle category. Set those two, then pull the model.
class VennicPackUrlModel final : public NetworkResponseModel
{
    DECLARE_TYPE(VennicPackUrlModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<VennicPackUrlModel>& type);

    void SetPlatform(RuntimePlatform platform);
    void SetCategory(std::string category);
    RuntimePlatform Platform() const { return _platform; }
    const std::string& Category() const { return _category; }

    /// What the model is pulled under, such as "Android/url".
    const std::string& Id() const { return _id; }

    const std::string& Url() const { return _url; }

    /// Fills in "{CATEGORY}" and "{PLATFORM}" as they are now.
    void SetUrl(const std::string& urlTemplate);

private:
    void UpdateIdentifier();

    RuntimePlatform _platform = RuntimePlatform::Android;
    std::string _category;
    std::string _id;
    std::string _url;
};

} // namespace Halberd
