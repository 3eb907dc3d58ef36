/*
 * Gives the checks one way to reach masters, schemas and XML roles. Lookups that find nothing
 * answer with null or false, so callers test the result before going on. sectionOfType builds on
 * activeCommonMaster, and column turns master text into numbers.
 */
#include "core/rules/checkermasters.h"

#include <cstdlib>

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/classcast.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"

namespace brisco::checker {

IMaster* activeCommonMaster(unsigned masterTypeId)
{
    auto* manager = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    return manager->getMaster({CoreMain::getActiveProductID(), masterTypeId});
}

std::unique_ptr<SchemaMasterOperator> openSchema(SchemaVersions* schema)
{
    // Tested in this order so that the current version is asked for only on a loaded schema.
    if (!schema || !schema->isLoad() || !schema->getCurVersion())
        return nullptr;
    // Read the current version itself: an operator on the version set adds the records to the
    // shared list again each time it is opened.
    auto op = std::make_unique<SchemaMasterOperator>(schema->getCurVersion(), false);
    if (!op->initData())
        return nullptr;
    return op;
}

PelnaXmlData* xmlDataOf(IPelna* object)
{
    // The role is asked for only once the object is known to have it.
    if (!object || !object->hasRole(ROLE_XMLDATA))
        return nullptr;
    return classCast<PelnaXmlData>(&object->getRole(ROLE_XMLDATA));
}

bool sectionOfType(unsigned typeId, unsigned& section)
{
    IMaster* master = activeCommonMaster(MT_PELNATYPE);
    if (!master)
        return false;
    // The section is written only on success; after false the caller's variable keeps its old
    // value.
    PelnaTypeMasterOperator types(master, false);
    if (!types.initData() || types.getPelnaType(typeId).isNull())
        return false;
    section = types.getSchemaSectionID(typeId);
    return true;
}

int column(const MasterData& row, const char* name)
{
    // atoi stops at the first character that is not a digit, so "2x" reads as 2.
    return std::atoi(row.getParam(name).toString().c_str());
}

} // namespace brisco::checker
