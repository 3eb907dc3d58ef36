#include "rules/surveykind/datachecker.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/surveykind/kindmodel.h"

namespace surveykind {

using brisco::IPelna;

DataChecker::DataChecker(brisco::IRule* rule) : KindDataChecker(rule) {}

DataChecker::~DataChecker() = default;

void DataChecker::clearMaps()
{
    m_fileNames.clear();
    m_files.clear();
}

bool DataChecker::checkObject(IPelna* object)
{
    const KindModel& kind = kindOf(getIRule());
    const unsigned type = object->getType().pelnaID;
    if (type == kind.managementFile) {
        checkDTDVersion(object);
        return true;
    }
    if (kind.isResultEntry(type)) {
        checkAreaFolder(object);
        checkDetailFolder(object);
        return true;
    }
    if (kind.isResultFile(type)) {
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
        return true;
    }
    return false;
}

bool DataChecker::neverMissing(IPelna* object, const std::string& element)
{
    return element == "測量細区分情報" && object->getType().pelnaID == kindOf(getIRule()).othrs.entry;
}

unsigned DataChecker::slotOf(unsigned typeId)
{
    const KindModel& kind = kindOf(getIRule());
    return kind.isResultFile(typeId) ? typeId : kind.othrs.file;
}

DataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    return m_serials;
}

DataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    return m_files[slotOf(typeId)];
}

DataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return m_fileNames[slotOf(typeId)];
}

}  // namespace surveykind
