/*
 * Checks the objects of the kind one after another and pauses at the first one with a failed
 * result, so the caller can show it and then ask for the next. checkData builds the target list
 * and resets all state, and must come before checkNextData, which resumes behind the object last
 * visited. The file maps live across these calls, so a file can be compared with those seen before
 * an earlier pause.
 */
#include "rules/rules_cadastre_hnb_200/datachecker.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/surveykind/resultplace.h"
#include "rules/surveykind/unnamedfile.h"

namespace rules_cadastre_hnb_200 {

using brisco::IPelna;

DataChecker::DataChecker(brisco::IRule* rule) : SurveyDataChecker(rule) {}

DataChecker::~DataChecker() = default;

bool DataChecker::checkData()
{
    m_targets.clear();
    if (std::unique_ptr<brisco::IPelnaSequenceOperator> sequence{getIRule()->createPelnaSequenceOperator()})
        sequence->getSequenceList(m_targets);
    m_fileMaps.clear();
    m_fileNameMaps.clear();
    m_spare.clear();
    m_currentObject = nullptr;
    return check();
}

bool DataChecker::checkNextData()
{
    return check();
}

// Returns true when it stops at an object with a failed result, false when the list is used up.
// Results are cleared on each call, so the caller must read them before continuing.
bool DataChecker::check()
{
    m_results.clear();
    auto at = m_targets.begin();
    // The place is found again by comparing pointers; an object no longer in the list makes the
    // run start from the beginning.
    if (m_currentObject) {
        for (auto it = m_targets.begin(); it != m_targets.end(); ++it) {
            if (*it == m_currentObject) {
                at = std::next(it);
                break;
            }
        }
    }
    for (; at != m_targets.end(); ++at) {
        IPelna* object = *at;
        m_currentObject = object;
        if (!object)
            continue;
        const unsigned type = object->getType().pelnaID;
        if (type == KIND_XML) {
            checkDTDVersion(object);
        } else if (isResultRecord(type)) {
            checkAreaFolder(object);
            // The place is examined only if the detail folder check succeeded.
            if (checkDetailFolder(object))
                checkResultPlace(object);
            if (type == OTHRS_RECORD)
                checkSaikubunForOthrs(object);
            checkResultHoldsAFile(object, isResultFile, "TISEKI.XML");
        } else if (isResultFile(type)) {
            checkOverLapFileName(object);
            checkOverLapFile(object);
            checkFileExist(object);
            checkResultFileName(object);
        } else {
            // Other types skip the XML check below as well.
            continue;
        }
        checkXmlData(object);
        if (isResultFalse())
            return true;
    }
    return false;
}

// Lets this element stay empty on an OTHRS record, which check() passes to checkSaikubunForOthrs
// instead; all else follows the base rule.
bool DataChecker::checkRequired(IPelna* object, std::string value, std::string element, unsigned required,
                                unsigned kind)
{
    if (element == "地籍調査細区分情報" && object && object->getType().pelnaID == OTHRS_RECORD)
        return true;
    return IDataChecker::checkRequired(object, std::move(value), std::move(element), required, kind);
}

// Emptied on every call, so no serial number is ever compared with that of an earlier object.
brisco::IDataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    m_spare.clear();
    return m_spare;
}

// One map per result-file type, so equal keys under different types do not collide. Other types
// share the spare map.
brisco::IDataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    return isResultFile(typeId) ? m_fileMaps[typeId] : m_spare;
}

brisco::IDataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return isResultFile(typeId) ? m_fileNameMaps[typeId] : m_spare;
}

// Accepts dates with or without hyphens: "20240229" passes, as 2024 is a leap year, while
// "2023-02-29" fails. An empty date passes and leaves the message untouched.
bool DataChecker::CheckDateTime(const std::string& date, std::string& message)
{
    if (date.empty())
        return true;
    const auto number = [&date](std::size_t at, std::size_t length) {
        return at < date.size() ? std::atoi(date.substr(at, length).c_str()) : 0;
    };
    const int year = number(0, 4);
    // A hyphen anywhere moves the month from offset 4 to 5; the day is always the last two
    // characters.
    const int month = number(date.find('-') != std::string::npos ? 5 : 4, 2);
    const int day = date.size() >= 2 ? number(date.size() - 2, 2) : 0;
    // Read with month - 1 only after the month's range has been tested, so month 0 or 13 never
    // indexes outside the table.
    static const int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The calendar of the date type: years 100 to 9999.
    const bool exists = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                        day <= DAYS[month - 1] + (month == 2 && leap ? 1 : 0);
    // The message is filled for existing dates too, so only the return value tells the outcome.
    message = exists ? "実際に存在する日付です。" : "実際に存在する日付ではありません。";
    return exists;
}

void DataChecker::checkResultPlace(brisco::IPelna* result)
{
    if (const std::optional<surveykind::PlaceFinding> finding = surveykind::resultPlaceFinding(result, KIND_XML))
        setCheckResults(finding->item, finding->message, "×", finding->element);
}

void DataChecker::checkResultFileName(brisco::IPelna* file)
{
    if (const std::optional<surveykind::PlaceFinding> finding = surveykind::unnamedFileFinding(file))
        setCheckResults(finding->item, finding->message, "×", finding->element);
}

}  // namespace rules_cadastre_hnb_200
