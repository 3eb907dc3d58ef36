#include "rules/rules_soiltest_110/imagereader.h"

#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/managerfetch.h"

namespace rules_soiltest_110 {

ImageReader::ImageReader(brisco::IRule* rule) : rules_soiltest_100::ImageReader(rule) {}

ImageReader::~ImageReader() = default;

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    brisco::SchemaVersions* schema = schemas->getSchema(getSchemaType());
    return schema ? schema->getSchemaVersion("1.10") : nullptr;
}

}  // namespace rules_soiltest_110
