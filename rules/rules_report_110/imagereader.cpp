#include "rules/rules_report_110/imagereader.h"

#include "core/masters/schemaversions.h"
#include "core/masters/schemamastermanager.h"
#include "core/runtime/managerfetch.h"

namespace rules_report_110 {

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    brisco::SchemaVersions* schema = schemas->getSchema(getSchemaType());
    return schema ? schema->getSchemaVersion("1.1") : nullptr;
}

}  // namespace rules_report_110
