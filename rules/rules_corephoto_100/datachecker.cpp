#include "rules/rules_corephoto_100/datachecker.h"

#include <memory>
#include <string>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_boring_100/datachecker.h"
#include "rules/rules_corephoto_100/corephototypes.h"

namespace rules_corephoto_100 {

using brisco::IPelna;

namespace {

constexpr const char* TOP_DEPTH = "コア上端深度";
constexpr const char* BOTTOM_DEPTH = "コア下端深度";

// The photo's record, when its schema master can be read.
brisco::PelnaXmlData* depthRecord(IPelna* photo)
{
    if (!photo || !photo->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(photo->getRole(brisco::ROLE_XMLDATA));
    if (!record.getSchemaMaster())
        return nullptr;
    brisco::SchemaMasterOperator schema(record.getSchemaMaster(), false);
    return schema.initData() ? &record : nullptr;
}

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : BoringDataChecker(rule) {}

DataChecker::~DataChecker() = default;

bool DataChecker::checkData()
{
    m_targets.clear();
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(getIRule()->createPelnaSequenceOperator());
    if (sequence)
        sequence->getSequenceList(m_targets);
    m_fileNames.clear();
    m_files.clear();
    m_currentObject = nullptr;
    return check();
}

bool DataChecker::checkNextData()
{
    return check();
}

brisco::IDataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    return m_serials;
}

brisco::IDataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    return m_files[typeId];
}

brisco::IDataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return m_fileNames[typeId];
}

bool DataChecker::check()
{
    m_results.clear();
    for (auto at = rules_boring_100::boringcheck::nextTarget(m_targets, m_currentObject); at != m_targets.end(); ++at) {
        if (!*at)
            continue;
        m_currentObject = *at;
        checkObject(*at);
        if (isResultFalse())
            return true;
    }
    return false;
}

void DataChecker::checkObject(IPelna* object)
{
    switch (object->getType().pelnaID) {
    case PIC_RECORD:
        checkDTDVersion(object);
        checkXmlData(object);
        break;
    case PIC_FILE:
        checkBoringName(object);
        checkBoringSequence(object);
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
        checkXmlData(object);
        checkRelateSub(object);
        checkTopdepthAndBottomdepthCompare(object);
        checkBottomdepthAlldepthCompare(object);
        break;
    default:
        break;
    }
}

bool DataChecker::checkTopdepthAndBottomdepthCompare(IPelna* photo)
{
    brisco::PelnaXmlData* record = depthRecord(photo);
    if (!record)
        return false;
    const std::string top = record->getData(TOP_DEPTH);
    const std::string bottom = record->getData(BOTTOM_DEPTH);
    if (top.empty() || bottom.empty())
        return false;
    return checkTopdepthAndBottomdepth(top, bottom, BOTTOM_DEPTH);
}

bool DataChecker::checkBottomdepthAlldepthCompare(IPelna* photo)
{
    brisco::PelnaXmlData* record = depthRecord(photo);
    if (!record)
        return false;
    const std::string bottom = record->getData(BOTTOM_DEPTH);
    if (bottom.empty())
        return false;
    return checkBottomdepthAndAlldepth(photo, bottom, BOTTOM_DEPTH);
}

}  // namespace rules_corephoto_100
