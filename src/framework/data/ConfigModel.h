#pragma once

#include "base/types/Type.h"
#include "framework/core/IModel.h"

namespace Vantor {

/// The base of the core models that are filled from configuration files at start-up.
class ConfigModel : public Object, public IModel
{
    DECLARE_TYPE(ConfigModel, Object);
};

/// A configuration that is one address, such as that of a request.
class PathConfigModel : public ConfigModel
{
    DECLARE_TYPE(PathConfigModel, ConfigModel);

public:
    virtual std::string Path() const { return _path; }
    virtual void SetPath(std::string path) { _path = std::move(path); }
    void Reset() override { SetPath({}); }

private:
    std::string _path;
};

} // namespace Vantor
