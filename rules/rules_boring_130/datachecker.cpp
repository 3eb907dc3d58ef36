#include "rules/rules_boring_130/datachecker.h"

#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "rules/borecheck/borecheck.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/datachecker.h"

namespace rules_boring_130 {

using brisco::IPelna;
using vanto::DesignCommonFunction;
using namespace rules_boring_100;

namespace {

// The record types of the PIC, TEST and OTHRS folders, whose versions BORING.XML 1.30 needs.
constexpr unsigned DEPENDENT_TYPES[] = {5026, 5014, 5023};

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : BoringDataChecker(rule) {}

DataChecker::~DataChecker() = default;

brisco::IDataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    return m_maps.files(0);
}

brisco::IDataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    return m_maps.files(typeId);
}

brisco::IDataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return m_maps.names(typeId);
}

bool DataChecker::checkData()
{
    m_targets.clear();
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(getIRule()->createPelnaSequenceOperator());
    if (sequence)
        sequence->getSequenceList(m_targets);
    setUserFile();
    m_maps.clear();
    m_currentObject = nullptr;
    boringcheck::postHeading();
    return check();
}

bool DataChecker::checkNextData()
{
    return check();
}

bool DataChecker::setUserFile()
{
    return boringcheck::appendUserFiles(m_targets);
}

void DataChecker::makeRelateSubList(std::list<brisco::MasterItem>& ids)
{
    ids.clear();
    ids.emplace_back(std::string("5007"));
    ids.emplace_back(std::string("5009"));
}

bool DataChecker::check()
{
    m_results.clear();
    for (auto at = boringcheck::nextTarget(m_targets, m_currentObject); at != m_targets.end(); ++at) {
        IPelna* object = *at;
        if (!object)
            continue;
        m_currentObject = object;
        switch (object->getType().pelnaID) {
        case BORING_XML:
            checkDTDVersion(object);
            checkXmlData(object);
            checkDependency(object);
            break;
        case BED_FILE: {
            checkBoringNo(object);
            checkBoringNo_Seq(object);
            checkDomesticIdoRange(object);
            checkDomesticKeidoRange(object);
            checkLogType();
            checkOverLapFileName(object);
            checkOverLapFile(object);
            checkFileExist(object);
            checkXmlData(object);
            std::list<brisco::MasterItem> subs;
            makeRelateSubList(subs);
            checkRelateMain(object, subs);
            checkBoringOrgFile(object, this, bedVersion(), BED_SCHEMA);
            break;
        }
        case LOG_FILE:
        case DRA_FILE:
            checkOverLapFileName(object);
            checkOverLapFile(object);
            checkFileExist(object);
            checkXmlData(object);
            checkRelateSub(object);
            break;
        case USER_FILE:
            checkFileExist(object);
            break;
        default:
            continue;
        }
        if (isResultFalse())
            return true;
    }
    return false;
}

unsigned DataChecker::serialOf(IPelna* object)
{
    return static_cast<unsigned>(getXmlDataEx(object, BORING_SERIAL));
}

bool DataChecker::checkBoringNo(IPelna* object)
{
    auto finding = boringcheck::serialStart(object, [this](IPelna* o) { return serialOf(o); });
    if (!finding)
        return true;
    setCheckResults("ボーリング連番", finding->message, "×", finding->item);
    return false;
}

bool DataChecker::checkBoringNo_Seq(IPelna* object)
{
    auto finding = boringcheck::serialStep(object, [this](IPelna* o) { return serialOf(o); });
    if (finding)
        setCheckResults("ボーリング連番", finding->message, "×", finding->item);
    return true;
}

bool DataChecker::checkDomesticIdoRange(IPelna* object)
{
    if (!boringcheck::isFirstBoring(object))
        return true;
    return checkDomesticIdo(DesignCommonFunction::getXMLSpecialData(object, LATITUDE));
}

bool DataChecker::checkDomesticKeidoRange(IPelna* object)
{
    if (!boringcheck::isFirstBoring(object))
        return true;
    return checkDomesticKeido(DesignCommonFunction::getXMLSpecialData(object, LONGITUDE));
}

bool DataChecker::checkDependency(IPelna*)
{
    // A master that cannot be opened, or a type without a schema, breaks the dependency too.
    bool allFirst = false;
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    brisco::IMaster* master = masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE});
    if (master) {
        brisco::PelnaTypeMasterOperator types(master, false);
        if (types.initData()) {
            allFirst = true;
            const std::vector<std::string> wanted = dependentVersions();
            for (std::size_t i = 0; i < std::size(DEPENDENT_TYPES); ++i) {
                brisco::SchemaVersions* versions = schemas->getSchema(types.getSchemaType(DEPENDENT_TYPES[i]));
                if (!versions || i >= wanted.size() || versions->getVerNo() != wanted[i])
                    allFirst = false;
            }
        }
    }
    if (allFirst)
        return true;
    setCheckResults("依存関係", "PIC,TEST,OTHRSとの依存関係が成立していません。", "×", "");
    return false;
}

std::string DataChecker::bedVersion()
{
    return "2.00";
}

std::vector<std::string> DataChecker::dependentVersions()
{
    return {"1.00", "1.00", "1.00"};
}

bool DataChecker::checkLogType()
{
    return true;
}

}  // namespace rules_boring_130
