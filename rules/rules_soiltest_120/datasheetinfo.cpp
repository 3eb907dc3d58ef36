/*
 * Reads one item of a loaded data sheet in two steps: the item's special code becomes an element
 * name through the data-sheet schema of the chosen version, then that element's text is taken from
 * the document. Both setVerNo and setXmlDoc have to run before action, which starts the two steps
 * through extract. A kind whose text is itself a code overrides action and translates what extract
 * returns, as DataSheetInfo_PickInfo does.
 */
#include "rules/rules_soiltest_120/datasheetinfo.h"

#include <cstdlib>
#include <new>

#include "core/masters/masterdata.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using namespace brisco;

DataSheetInfo::DataSheetInfo(DataSheetItem kind) : m_kind(kind) {}

DataSheetInfo::~DataSheetInfo() = default;

void DataSheetInfo::setVerNo(std::string version)
{
    m_version = std::move(version);
}

void DataSheetInfo::setXmlDoc(XcsXmlDocument* document)
{
    m_document = document;
}

std::string DataSheetInfo::action()
{
    return extract(m_kind);
}

std::string DataSheetInfo::getXmlElementName(DataSheetItem kind)
{
    auto* manager = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    if (!manager)
        throw PelnaCoreException();
    SchemaVersions* schema = manager->getSchema(DATASHEET_SCHEMA);
    SchemaMaster* master = schema ? schema->getSchemaVersion(m_version) : nullptr;
    if (!master)
        return std::string();
    SchemaMasterOperator reader(master, false);
    if (!reader.initData())
        return std::string();
    // The enum's number is the key of the schema row, so DataSheetItem values must stay equal to
    // the special codes in the master.
    MasterData row = reader.getSpecialElement(static_cast<unsigned>(kind));
    return row.isNull() ? std::string() : row.getParam(SchemaMasterOperator::SCM_NAME).toString();
}

std::string DataSheetInfo::extract(DataSheetItem kind)
{
    // The name is looked up before the document is checked, so a missing schema master manager
    // throws even when no document was set.
    const std::string name = getXmlElementName(kind);
    if (!m_document || m_document->isNull() || name.empty())
        return std::string();
    XcsXmlNode child = m_document->getElementsByTagName(name).item(0).getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

DataSheetInfo_PickInfo::DataSheetInfo_PickInfo(DataSheetItem kind) : DataSheetInfo(kind) {}

std::string DataSheetInfo_PickInfo::action()
{
    switch (std::atoi(extract(m_kind).c_str())) {
    case 0: return "乱さない試料";
    case 1: return "乱した試料";
    default: return std::string();
    }
}

DataSheetInfoFactory::DataSheetInfoFactory() = default;

DataSheetInfoFactory::~DataSheetInfoFactory() = default;

DataSheetInfo* DataSheetInfoFactory::createInfo(DataSheetItem kind)
{
    const auto id = static_cast<unsigned>(kind);
    // The gaps count: 1053 and 1055 are listed, 1054 between them gives null. A failed allocation
    // also comes back as null instead of throwing.
    const bool listed = (id >= 1009 && id <= 1012) || (id >= 1050 && id <= 1053) || id == 1055 || id == 1079 ||
                        id == 1081 || id == 1082 || (id >= 1112 && id <= 1120);
    return listed ? new (std::nothrow) DataSheetInfo(kind) : nullptr;
}

}  // namespace rules_soiltest_120
