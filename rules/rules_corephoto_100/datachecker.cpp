#include "rules/rules_corephoto_100/datachecker.h"

#include <string>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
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

DataChecker::DataChecker(brisco::IRule* rule) : SequenceDataChecker(rule) {}

DataChecker::~DataChecker() = default;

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
