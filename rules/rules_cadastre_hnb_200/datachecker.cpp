#include "rules/rules_cadastre_hnb_200/datachecker.h"

#include <utility>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"

namespace rules_cadastre_hnb_200 {

using brisco::IPelna;

DataChecker::DataChecker(brisco::IRule* rule) : KindDataChecker(rule) {}

DataChecker::~DataChecker() = default;

bool DataChecker::checkObject(IPelna* object)
{
    const unsigned type = object->getType().pelnaID;
    if (type == KIND_XML) {
        checkDTDVersion(object);
    } else if (isResultRecord(type)) {
        checkAreaFolder(object);
        checkDetailFolder(object);
        if (type == OTHRS_RECORD)
            checkSaikubunForOthrs(object);
    } else if (isResultFile(type)) {
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
    } else {
        return false;
    }
    return true;
}

bool DataChecker::checkRequired(IPelna* object, std::string value, std::string element, unsigned required,
                                unsigned kind)
{
    if (element == "地籍調査細区分情報" && object && object->getType().pelnaID == OTHRS_RECORD)
        return true;
    return IDataChecker::checkRequired(object, std::move(value), std::move(element), required, kind);
}

brisco::IDataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    spareTable().clear();
    return spareTable();
}

brisco::IDataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    return isResultFile(typeId) ? fileTable(typeId) : spareTable();
}

brisco::IDataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return isResultFile(typeId) ? fileNameTable(typeId) : spareTable();
}

}  // namespace rules_cadastre_hnb_200
