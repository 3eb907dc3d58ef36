#include "interfaces/boreother100/datachecker.h"

#include "core/runtime/ipelna.h"
#include "interfaces/boreother100/othrtypes.h"

namespace rules_boreother_100 {

using brisco::IPelna;

DataChecker::DataChecker(brisco::IRule* rule) : rules_soiltest_100::SequenceDataChecker(rule) {}

DataChecker::~DataChecker() = default;

void DataChecker::checkObject(IPelna* object)
{
    switch (object->getType().pelnaID) {
    case OTHRS_RECORD:
        checkDTDVersion(object);
        checkXmlData(object);
        break;
    case OTHRS_FILE:
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
        checkXmlData(object);
        break;
    default:
        break;
    }
}

}  // namespace rules_boreother_100
