#include "rules/rules_level_100/datachecker.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_level_100/levelelements.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/leveltypes.h"

namespace rules_level_100 {

using brisco::IPelna;

namespace {


int indexOfFileType(unsigned type)
{
    switch (type) {
    case WORK_FILE: return 0;
    case DATA_FILE: return 1;
    case OTHRS_FILE: return 2;
    default: throw brisco::PelnaCoreException("no file map of this type");
    }
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : SurveyDataChecker(rule) {}

DataChecker::~DataChecker() = default;

bool DataChecker::checkData()
{
    m_targets.clear();
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(getIRule()->createPelnaSequenceOperator());
    if (sequence)
        sequence->getSequenceList(m_targets);
    for (KeyMap& map : m_names)
        map.clear();
    for (KeyMap& map : m_paths)
        map.clear();
    m_currentObject = nullptr;
    return check();
}

bool DataChecker::checkNextData()
{
    return check();
}

bool DataChecker::check()
{
    m_results.clear();
    auto at = m_targets.begin();
    if (m_currentObject) {
        at = std::find(m_targets.begin(), m_targets.end(), m_currentObject);
        at = at == m_targets.end() ? m_targets.begin() : std::next(at);
    }
    for (; at != m_targets.end(); ++at) {
        IPelna* object = *at;
        if (!object)
            continue;
        m_currentObject = object;
        const unsigned type = object->getType().pelnaID;
        if (type != MANAGEMENT_FILE && !isResultEntry(type) && !isResultFile(type))
            continue;
        checkObject(object);
        checkXmlData(object);
        if (!m_results.empty())
            return true;
    }
    return false;
}

void DataChecker::checkObject(IPelna* object)
{
    const unsigned type = object->getType().pelnaID;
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
    return m_paths[indexOfFileType(typeId)];
}

brisco::IDataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return m_names[indexOfFileType(typeId)];
}

bool DataChecker::CheckDateTime(const std::string& value, std::string& message)
{
    if (value.empty())
        return true;
    const auto part = [&value](std::size_t from, std::size_t count) {
        return from < value.size() ? std::atoi(value.substr(from, count).c_str()) : 0;
    };
    const int year = part(0, 4);
    const int day = value.size() >= 2 ? std::atoi(value.substr(value.size() - 2).c_str()) : std::atoi(value.c_str());
    const int month = part(value.find('-') != std::string::npos ? 5 : 4, 2);
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The range of the calendar the dates are kept in: 100 to 9999.
    const bool valid = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                       day <= days[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
    message = valid ? "実際に存在する日付です。" : "実際に存在する日付ではありません。";
    return valid;
}

bool DataChecker::checkDateValue(const std::string& value, std::string& message)
{
    if (levelVersionOf(getIRule()) == LevelVersion::V200)
        return SurveyDataChecker::checkDateValue(value, message);
    return CheckDateTime(value, message);
}

}  // namespace rules_level_100
