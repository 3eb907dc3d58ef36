#include "rules/rules_level_100/datachecker.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_level_100/levelelements.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/leveltypes.h"

namespace rules_level_100 {

using brisco::IPelna;

namespace {

// The table slot of a result-file type.
unsigned fileSlotOf(unsigned type)
{
    if (!isResultFile(type))
        throw brisco::PelnaCoreException("no file map of this type");
    return type;
}

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : KindDataChecker(rule) {}

DataChecker::~DataChecker() = default;

bool DataChecker::checkObject(IPelna* object)
{
    const unsigned type = object->getType().pelnaID;
    if (type != MANAGEMENT_FILE && !isResultEntry(type) && !isResultFile(type))
        return false;
    const LevelVersion version = levelVersionOf(getIRule());
    if (type == MANAGEMENT_FILE) {
        if (version == LevelVersion::V100)
            checkSolutionCount(object, SUBDIVISION_FILE);
        checkDTDVersion(object);
    } else if (isResultEntry(type)) {
        checkAreaFolder(object);
        checkDetailFolder(object);
        if (version == LevelVersion::V200 && type == OTHRS_ENTRY)
            checkSaikubunForOthrs(object);
    } else {
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
    }
    return true;
}

bool DataChecker::checkRequired(IPelna* object, std::string value, std::string element, unsigned required,
                                unsigned inputForm)
{
    if (element == SUBDIVISION_INFO_ELEMENT && object && object->getType().pelnaID == OTHRS_ENTRY)
        return true;
    return SurveyDataChecker::checkRequired(object, value, element, required, inputForm);
}

brisco::IDataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    throw brisco::PelnaCoreException("no serial map");
}

brisco::IDataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    return fileTable(fileSlotOf(typeId));
}

brisco::IDataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return fileNameTable(fileSlotOf(typeId));
}

bool DataChecker::checkDateValue(const std::string& value, std::string& message)
{
    if (levelVersionOf(getIRule()) == LevelVersion::V200)
        return SurveyDataChecker::checkDateValue(value, message);
    return CheckDateTime(value, message);
}

}  // namespace rules_level_100
