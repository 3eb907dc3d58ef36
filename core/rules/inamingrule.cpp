/*
 * Supplies the pieces from which a derived rule composes a file name: special elements from a
 * schema master, XML data values, tree and relate positions, extensions and regulation names.
 * Values flow from an object's role, where needed through a master lookup, to a string or number,
 * and the methods here store nothing in the rule. A lookup that finds nothing throws
 * NamingRuleError, while a null object or an empty data value throws PelnaCoreException. Hooks
 * without a result of their own return true or an empty string.
 */
#include "core/rules/inamingrule.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"

namespace brisco {

bool INamingRule::getSpecialImageName(IPelna*, std::string, std::string&) { return true; }

std::string INamingRule::updateImageFileName(IPelna* object) { return getImageFileName(object); }

std::string INamingRule::getFixedName(IPelna*, std::string, std::string) { return std::string(); }

bool INamingRule::action(IPelna*) { return true; }

// Turns a numeric special id into the element name that getSpecialData and setSpecialData use as
// their key. Id 0 is refused with the same error as an id that has no row in the schema.
std::string INamingRule::getSpecialElement(unsigned schemaType, unsigned specialId)
{
    auto* schemas = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    auto schema = checker::openSchema(schemas->getSchema(schemaType));
    if (!schema || specialId == 0)
        throw NamingRuleError();
    MasterData row = schema->getSpecialElement(specialId);
    if (row.isNull())
        throw NamingRuleError();
    return row.getParam(SchemaMasterOperator::SCM_NAME).toString();
}

std::string INamingRule::getSpecialData(IPelna* object, unsigned specialId)
{
    if (!object)
        throw PelnaCoreException();
    auto& data = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
    const std::string value = data.getData(getSpecialElement(data.getSchemaType(), specialId));
    // An empty value counts as missing, so callers never receive an empty string, but they must be
    // ready for this exception as well as the NamingRuleError of the element lookup.
    if (value.empty())
        throw PelnaCoreException();
    return value;
}

bool INamingRule::setSpecialData(IPelna* object, unsigned specialId, std::string value)
{
    if (!object)
        throw PelnaCoreException();
    auto& data = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
    return data.setData(getSpecialElement(data.getSchemaType(), specialId), value);
}

unsigned INamingRule::getParentIndex(IPelna* object)
{
    return fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID)->getTypePosition(object);
}

std::string INamingRule::getParentIndexString(IPelna*) { return std::string(); }

unsigned INamingRule::getRelateIndex(IPelna* owner, IPelna* related)
{
    auto& relate = dynamic_cast<PelnaRelate&>(owner->getRole(ROLE_RELATE));
    unsigned count = 0;
    // Entries are matched by pointer, and counting comes before the comparison: in a list A, B, C,
    // asking for B gives 2.
    for (IPelna* entry : relate.getRelateList()) {
        ++count;
        if (entry == related)
            return count;
    }
    throw NamingRuleError();
}

std::string INamingRule::getRelateIndexString(IPelna*, IPelna*) { return std::string(); }

std::string INamingRule::getExtString(IPelna* object)
{
    return dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getExt();
}

std::string INamingRule::changeFileNumber(unsigned number)
{
    static const char ALPHABET[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const unsigned head = number / 10;
    // The tens pick one character and the units stay a decimal digit: 123 gives head 12 and unit
    // 3, so "C3". Without this bound, 360 would give head 36 and index past the last letter.
    if (head >= 36)
        return std::string();
    return std::string{ALPHABET[head], static_cast<char>('0' + number % 10)};
}

std::string INamingRule::getFixedString(IPelna*) { return std::string(); }

std::string INamingRule::getRegulationName(IPelna* object)
{
    auto* manager = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    IMaster* master = manager->getMaster({CoreMain::getActiveProductID(), MT_PELNATYPE});
    if (!master)
        throw NamingRuleError();
    PelnaTypeMasterOperator types(master, true);
    if (!types.initData())
        throw NamingRuleError();
    return types.getRegulationName(object->getType().pelnaID);
}

} // namespace brisco
