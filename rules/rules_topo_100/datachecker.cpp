#include "rules/rules_topo_100/datachecker.h"

#include <cstdlib>
#include <list>
#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_topo_100/topotypes.h"

namespace rules_topo_100 {

using S = brisco::SchemaMasterOperator;

namespace {

const char* const MARK = "×";
const char* const NO_DATE = "実際に存在する日付ではありません。";
const char* const A_DATE = "実際に存在する日付です。";

unsigned number(const brisco::MasterData& row, const char* column)
{
    return static_cast<unsigned>(std::atoi(row.getParam(column).toString().c_str()));
}

bool anySpecialOne(const brisco::MasterData& row)
{
    std::list<brisco::MasterItem> specials;
    row.getParam(S::SCM_SPECIAL, specials);
    for (const brisco::MasterItem& special : specials) {
        if (special.toUInt() == 1)
            return true;
    }
    return false;
}

bool leapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : SurveyDataChecker(rule) {}

DataChecker::~DataChecker() = default;

bool DataChecker::checkData()
{
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(getIRule()->createPelnaSequenceOperator());
    m_targets.clear();
    if (sequence)
        sequence->getSequenceList(m_targets);
    m_fileNames.clear();
    m_filePaths.clear();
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
    auto next = m_targets.begin();
    if (m_currentObject) {
        for (auto it = m_targets.begin(); it != m_targets.end(); ++it) {
            if (*it == m_currentObject) {
                next = std::next(it);
                break;
            }
        }
    }
    for (; next != m_targets.end(); ++next) {
        m_currentObject = *next;
        if (!m_currentObject)
            continue;
        checkObject(m_currentObject);
        if (isResultFalse())
            return true;
    }
    return false;
}

void DataChecker::checkObject(brisco::IPelna* object)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    const unsigned type = object->getType().pelnaID;
    if (type == version.kind->xml) {
        if (version.oneHundred)
            checkSolutionCount(object, version.kind->subdivision);
        checkDTDVersion(object);
    } else if (version.isRecord(type)) {
        checkAreaFolder(object);
        checkDetailFolder(object);
        if (version.twoHundred && type == version.kind->othrsRecord)
            checkSaikubunForOthrs(object);
    } else if (version.isFile(type)) {
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
    } else {
        return;
    }
    checkXmlData(object);
}

bool DataChecker::checkXmlData(brisco::IPelna* object)
{
    if (topoOf(getIRule()).topoVersion().twoHundred)
        return SurveyDataChecker::checkXmlData(object);
    std::vector<brisco::MasterData>* section = getSectionInfo(object->getType().pelnaID);
    if (!section || !object->hasRole(brisco::ROLE_XMLDATA))
        return false;
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    for (const brisco::MasterData& row : *section) {
        const auto dataType = static_cast<brisco::SchemaDefsType::DATATYPE>(number(row, S::SCM_DATATYPE));
        if (!isShowElement(dataType) || (number(row, S::SCM_ITEMTYPE) == 2 && number(row, S::SCM_INPUTFORM) == 2) ||
            number(row, S::SCM_ATTRIBUTE) == 1)
            continue;
        const std::string name = row.getParam(S::SCM_NAME).toString();
        const unsigned length = number(row, S::SCM_DATALENGTH);
        const unsigned kind = number(row, S::SCM_INPUTTYPE);
        const unsigned required = number(row, S::SCM_REQUIRED);
        const unsigned inputMethod = number(row, S::SCM_INPUTFORM);
        const std::string format = row.getParam(S::SCM_FORMAT).toString();
        const unsigned special = anySpecialOne(row) ? 1 : 0;
        if (isRepeatData(number(row, S::SCM_APPEARANCE))) {
            std::list<std::string> values;
            data.getData(name, values);
            unsigned short index = 0;
            for (const std::string& value : values) {
                if (index > 0 || checkRequired(object, value, name, required, inputMethod))
                    checkCharData(value, name, length, kind, format, index, special);
                ++index;
            }
            continue;
        }
        const std::string value = data.getData(name);
        if (dataType == brisco::SchemaDefsType::DATATYPE_DATE) {
            std::string message;
            if (!CheckDateTime(value, message))
                addResult("日付", message, name, MARK);
        }
        if (checkRequired(object, value, name, required, inputMethod))
            checkCharData(value, name, length, kind, format, 0, special);
    }
    return true;
}

bool DataChecker::checkRequired(brisco::IPelna* object, std::string value, std::string elementName,
                                unsigned required, unsigned inputMethod)
{
    const unsigned type = object->getType().pelnaID;
    const TopoKind& kind = kindOf(getIRule());
    if (elementName == "測量細区分情報" && (type == kind.othrsRecord || (kind.dataRecord && type == kind.dataRecord)))
        return true;
    const bool missing = object->hasRole(brisco::ROLE_MEDIA) ? required == 1 && value.empty()
                                                             : required == 1 && inputMethod != 2 && value.empty();
    if (!missing)
        return true;
    addResult("入力必須", "必須項目に入力されていません。", elementName, MARK);
    return false;
}

bool DataChecker::CheckDateTime(const std::string& value, std::string& message)
{
    if (value.empty())
        return true;
    const std::size_t monthAt = value.find('-') == std::string::npos ? 4 : 5;
    const int year = std::atoi(value.substr(0, 4).c_str());
    const int month = monthAt < value.size() ? std::atoi(value.substr(monthAt, 2).c_str()) : 0;
    const int day = std::atoi(value.substr(value.size() < 2 ? 0 : value.size() - 2).c_str());
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool valid = year >= 0 && year <= 9999 && month >= 1 && month <= 12 && day >= 1;
    if (valid)
        valid = day <= days[month - 1] + (month == 2 && leapYear(year) ? 1 : 0);
    message = valid ? A_DATE : NO_DATE;
    return valid;
}

unsigned DataChecker::mapKey(unsigned typeId)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    if (!version.isFile(typeId))
        throw brisco::PelnaCoreException("no file map for the type");
    // The two further work classes of 2.00 share one map.
    return typeId == 6205 ? 6202 : typeId;
}

DataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    throw brisco::PelnaCoreException("the kind keeps no serial maps");
}

DataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    return m_filePaths[mapKey(typeId)];
}

DataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return m_fileNames[mapKey(typeId)];
}

}  // namespace rules_topo_100
