#pragma once

#include "content-tool/pipeline/Compiler.h"

namespace ContentTool {

/// Compiles an asset that is nothing but described fields, for ContentReader::ReadAsset to read.
class AssetCompiler final : public Compiler
{
public:
    /// The source is one class name with the fields beneath it.
    AssetCompiler() = default;

    /// The source is only the fields of a `type`.
    AssetCompiler(const TypeInfo& type, std::string extension) : _type(&type), _extension(std::move(extension)) {}

    void Compile(SourceFile& source) const override;
    void CheckClasses(SourceFile& source) const override;

private:
    YamlNode StoredForm(SourceFile& source) const;

    const TypeInfo* _type = nullptr;
    std::string _extension = "asset";
};

/// The fields with a "$type" member in front, which is how an object of any class is stored.
YamlNode WithType(const YamlNode& fields, std::string typeName);

} // namespace ContentTool
