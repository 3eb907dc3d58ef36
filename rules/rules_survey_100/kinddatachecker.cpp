#include "rules/rules_survey_100/kinddatachecker.h"

#include <cstdlib>
#include <list>
#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"

namespace rules_survey_100 {

using brisco::IPelna;
using brisco::SchemaMasterOperator;

namespace {

constexpr const char* KIND_CHECK_MARK = "×";

unsigned schemaNumber(const brisco::MasterData& row, const char* name)
{
    return static_cast<unsigned>(std::atoi(row.getParam(name).toString().c_str()));
}

}  // namespace

KindDataChecker::KindDataChecker(brisco::IRule* rule) : SurveyDataChecker(rule) {}

KindDataChecker::~KindDataChecker() = default;

bool KindDataChecker::checkData()
{
    m_targets.clear();
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(getIRule()->createPelnaSequenceOperator());
    if (sequence)
        sequence->getSequenceList(m_targets);
    clearMaps();
    m_currentObject = nullptr;
    return check();
}

bool KindDataChecker::checkNextData()
{
    return check();
}

bool KindDataChecker::check()
{
    getCheckResults().clear();
    auto entry = m_targets.begin();
    if (m_currentObject) {
        while (entry != m_targets.end() && *entry != m_currentObject)
            ++entry;
        if (entry != m_targets.end())
            ++entry;
        else if (restartsWithoutCurrent())
            entry = m_targets.begin();
    }
    for (; entry != m_targets.end(); ++entry) {
        m_currentObject = *entry;
        if (!*entry || !checkObject(*entry))
            continue;
        checkXmlData(*entry);
        if (isResultFalse())
            return true;
    }
    return false;
}

bool KindDataChecker::restartsWithoutCurrent() const
{
    return false;
}

bool KindDataChecker::checkXmlData(IPelna* object)
{
    brisco::PelnaXmlData* record = object->hasRole(brisco::ROLE_XMLDATA)
                                       ? dynamic_cast<brisco::PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA))
                                       : nullptr;
    std::vector<brisco::MasterData>* rows = record ? getSectionInfo(object->getType().pelnaID) : nullptr;
    if (!rows)
        return false;
    for (const brisco::MasterData& row : *rows) {
        const unsigned dataType = schemaNumber(row, SchemaMasterOperator::SCM_DATATYPE);
        if (!isShowElement(static_cast<brisco::SchemaDefsType::DATATYPE>(dataType)))
            continue;
        if ((schemaNumber(row, SchemaMasterOperator::SCM_ITEMTYPE) == 2 &&
             schemaNumber(row, SchemaMasterOperator::SCM_INPUTFORM) == 2) ||
            schemaNumber(row, SchemaMasterOperator::SCM_ATTRIBUTE) == 1)
            continue;
        const std::string name = row.getParam(SchemaMasterOperator::SCM_NAME).toString();
        const unsigned length = schemaNumber(row, SchemaMasterOperator::SCM_DATALENGTH);
        const unsigned inputType = schemaNumber(row, SchemaMasterOperator::SCM_INPUTTYPE);
        const unsigned required = schemaNumber(row, SchemaMasterOperator::SCM_REQUIRED);
        const unsigned inputForm = schemaNumber(row, SchemaMasterOperator::SCM_INPUTFORM);
        const std::string format = row.getParam(SchemaMasterOperator::SCM_FORMAT).toString();
        std::list<brisco::MasterItem> marks;
        row.getParam(SchemaMasterOperator::SCM_SPECIAL, marks);
        unsigned fileNameFlag = 0;
        for (const brisco::MasterItem& mark : marks)
            fileNameFlag = mark.toString() == "1" ? 1 : fileNameFlag;
        if (isRepeatData(schemaNumber(row, SchemaMasterOperator::SCM_APPEARANCE))) {
            std::list<std::string> values;
            record->getData(name, values);
            unsigned position = 0;
            for (const std::string& value : values) {
                if (position > 0 || checkRequired(object, value, name, required, inputForm))
                    checkCharData(value, name, length, inputType, format, static_cast<unsigned short>(position),
                                  fileNameFlag);
                ++position;
            }
            continue;
        }
        const std::string value = record->getData(name);
        if (dataType == brisco::SchemaDefsType::DATATYPE_DATE) {
            std::string message;
            if (!CheckDateTime(value, message))
                setCheckResults("日付", message, KIND_CHECK_MARK, name);
        }
        if (checkRequired(object, value, name, required, inputForm))
            checkCharData(value, name, length, inputType, format, 0, fileNameFlag);
    }
    return true;
}

bool KindDataChecker::neverMissing(IPelna*, const std::string&)
{
    return false;
}

bool KindDataChecker::checkRequired(IPelna* object, std::string value, std::string element, unsigned required,
                                    unsigned inputForm)
{
    if (neverMissing(object, element))
        return true;
    const bool missing = object->hasRole(brisco::ROLE_MEDIA) ? required == 1 && value.empty()
                                                            : required == 1 && inputForm != 2 && value.empty();
    if (!missing)
        return true;
    setCheckResults("入力必須", "必須項目に入力されていません。", KIND_CHECK_MARK, element);
    return false;
}

int KindDataChecker::firstYear() const
{
    return 100;
}

bool KindDataChecker::CheckDateTime(const std::string& date, std::string& message)
{
    if (date.empty())
        return true;
    const std::size_t monthAt = date.find('-') != std::string::npos ? 5 : 4;
    const int year = std::atoi(date.substr(0, 4).c_str());
    const int month = monthAt < date.size() ? std::atoi(date.substr(monthAt, 2).c_str()) : 0;
    const int day = std::atoi(date.substr(date.size() < 2 ? 0 : date.size() - 2).c_str());
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const bool real = year >= firstYear() && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                      day <= DAYS[month - 1] + (month == 2 && leap ? 1 : 0);
    message = real ? "実際に存在する日付です。" : "実際に存在する日付ではありません。";
    return real;
}

}  // namespace rules_survey_100
