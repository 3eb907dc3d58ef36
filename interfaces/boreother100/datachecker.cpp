#include "interfaces/boreother100/datachecker.h"

#include <memory>

#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "interfaces/boreother100/othrtypes.h"
#include "rules/rules_boring_100/datachecker.h"

namespace rules_boreother_100 {

using brisco::IPelna;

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
