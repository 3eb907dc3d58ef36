#include "rules/rules_photo_310/imagereader.h"

#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/managerfetch.h"
#include "platform/text/cp932.h"
#include "rules/rules_photo_300/phototypes.h"

namespace rules_photo_310 {

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    brisco::SchemaVersions* schema = schemas->getSchema(rules_photo_300::PHOTO_SCHEMA);
    return schema ? schema->getSchemaVersion("3.1") : nullptr;
}

bool ImageReader::readsVersion(const std::string& version)
{
    if (rules_photo_300::ImageReader::readsVersion(version))
        return true;
    brisco::SchemaMaster* schema = getSchemaMaster();
    if (!schema)
        return false;
    const std::string own = schema->getVerData();
    return !own.empty() && version.size() == own.size() && cp932::equalsNoCase(version, own);
}

}  // namespace rules_photo_310
