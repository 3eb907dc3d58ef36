/*
 * Finds the name of an element in the boring exchange data schema of a given version from its
 * special id. getXMLSpecialElement gets the version's master through getSchemaMaster and opens a
 * new operator on it at each call.
 */
#include "rules/rules_boring_120/boringcommonfunction.h"

#include "core/masters/masterdata.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"

namespace rules_boring_120 {

using namespace brisco;

// A missing manager raises an exception, while an unknown schema or version comes back as null for
// the caller to test.
SchemaMaster* BoringCommonFunction::getSchemaMaster(std::string version)
{
    auto* manager = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    if (!manager)
        throw PelnaCoreException();
    SchemaVersions* schema = manager->getSchema(BED_SCHEMA);
    return schema ? schema->getSchemaVersion(version) : nullptr;
}

// An unknown version raises an exception; a schema that fails to load or an id without a row gives
// "" instead, so callers must handle both.
std::string BoringCommonFunction::getXMLSpecialElement(std::string version,
                                                       vanto::DesignSchemaDefsType::DESIGNSPECIALDATA id)
{
    SchemaMaster* master = getSchemaMaster(version);
    if (!master)
        throw PelnaCoreException();
    SchemaMasterOperator reader(master, false);
    if (!reader.initData())
        return std::string();
    MasterData row = reader.getSpecialElement(static_cast<unsigned>(id));
    if (row.isNull())
        return std::string();
    return row.getParam(SchemaMasterOperator::SCM_NAME).toString();
}

}  // namespace rules_boring_120
