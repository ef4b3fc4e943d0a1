#pragma once

#include "game/bundles/pack/BundleContent.h"

namespace Vantor {

/// The pack description: every bundle that the delivery service has for one platform and category, in order.
class PackContent final : public Object
{
    DECLARE_TYPE(PackContent, Object);

public:
    static void Describe(TypeBuilder<PackContent>& type);

    /// An entry that cannot be read, or whose name holds a path, is logged and left out. Addresses that are relative
    /// are resolved against `packUrl`, if one is given. Throws when the text is no pack description at all.
    static Ref<PackContent> Parse(std::string_view text, std::string_view packUrl = {});
    std::string ToText() const;

    const std::vector<BundleContent>& Bundles() const { return _bundles; }
    std::vector<std::string> AllNames() const;

    /// Null when there is none of this name.
    const BundleContent* TryGetBundleContent(std::string_view bundleName) const;
    bool Contains(std::string_view bundleName) const { return TryGetBundleContent(bundleName) != nullptr; }

    /// The first bundle that holds an asset or folder. The answer is remembered.
    std::optional<std::string> TryGetFirstBundleName(std::string_view path) const;
    std::vector<std::string> TryGetBundleNames(std::string_view path) const;

    /// A name that is given twice counts twice.
    uint64_t GetBundleSize(const std::vector<std::string>& bundleNames) const;

    /// Throws for a name that is taken, empty or holds a path.
    void Add(BundleContent bundleContent);
    bool Remove(std::string_view bundleName);

    std::string description;

private:
    std::vector<BundleContent> _bundles;
    mutable OrderedMap<std::string, std::optional<std::string>> _bundleNamesByPath;
};

} // namespace Vantor
