#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// A file that the game reads for itself, as text or as bytes.
class TextAsset final : public Asset
{
    DECLARE_TYPE(TextAsset, Asset);

public:
    static AssetList Read(AssetFile file) { return {New<TextAsset>(std::move(file.bytes))}; }

    explicit TextAsset(std::string bytes) : _bytes(std::move(bytes)) {}

    std::string_view Bytes() const { return _bytes; }

    /// Without a leading byte-order mark.
    std::string_view Text() const
    {
        constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
        return Bytes().substr(_bytes.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
    }

private:
    std::string _bytes;
};

} // namespace Engine
