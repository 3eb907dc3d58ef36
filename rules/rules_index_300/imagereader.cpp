#include "rules/rules_index_300/imagereader.h"

#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"

namespace rules_index_300 {

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    if (!schemas)
        throw brisco::PelnaCoreException();
    brisco::SchemaVersions* versions = schemas->getSchema(getSchemaType());
    return versions ? versions->getSchemaVersion("3.0") : nullptr;
}

}  // namespace rules_index_300
