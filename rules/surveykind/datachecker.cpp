#include "rules/surveykind/datachecker.h"

#include <cstdlib>
#include <list>
#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::IPelna;
using brisco::SchemaMasterOperator;

namespace {

constexpr const char* MARK = "×";
constexpr const char* REQUIRED_KIND = "入力必須";
constexpr const char* REQUIRED_MESSAGE = "必須項目に入力されていません。";
constexpr const char* SUBDIVISION_INFO_ELEMENT = "測量細区分情報";
constexpr unsigned DATE_TYPE = 3;

unsigned number(const brisco::MasterData& row, const char* name)
{
    return static_cast<unsigned>(std::atoi(row.getParam(name).toString().c_str()));
}

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : KindDataChecker(rule) {}

DataChecker::~DataChecker() = default;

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

bool DataChecker::checkXmlData(IPelna* object)
{
    brisco::PelnaXmlData* record = recordOf(object);
    std::vector<brisco::MasterData>* rows = record ? getSectionInfo(object->getType().pelnaID) : nullptr;
    if (!rows)
        return false;
    for (const brisco::MasterData& row : *rows) {
        const unsigned dataType = number(row, SchemaMasterOperator::SCM_DATATYPE);
        if (!isShowElement(static_cast<brisco::SchemaDefsType::DATATYPE>(dataType)))
            continue;
        const std::string name = row.getParam(SchemaMasterOperator::SCM_NAME).toString();
        const unsigned length = number(row, SchemaMasterOperator::SCM_DATALENGTH);
        const unsigned inputType = number(row, SchemaMasterOperator::SCM_INPUTTYPE);
        const unsigned required = number(row, SchemaMasterOperator::SCM_REQUIRED);
        const std::string format = row.getParam(SchemaMasterOperator::SCM_FORMAT).toString();
        const unsigned itemType = number(row, SchemaMasterOperator::SCM_ITEMTYPE);
        const unsigned inputForm = number(row, SchemaMasterOperator::SCM_INPUTFORM);
        std::list<brisco::MasterItem> marks;
        row.getParam(SchemaMasterOperator::SCM_SPECIAL, marks);
        unsigned fileNameFlag = 0;
        for (const brisco::MasterItem& mark : marks)
            fileNameFlag = mark.toString() == "1" ? 1 : fileNameFlag;
        if ((itemType == 2 && inputForm == 2) || number(row, SchemaMasterOperator::SCM_ATTRIBUTE) == 1)
            continue;
        if (isRepeatData(number(row, SchemaMasterOperator::SCM_APPEARANCE))) {
            std::list<std::string> values;
            record->getData(name, values);
            unsigned position = 0;
            for (const std::string& value : values) {
                const bool first = position == 0;
                if (!first || checkRequired(object, value, name, required, inputForm))
                    checkCharData(value, name, length, inputType, format, static_cast<unsigned short>(position),
                                  fileNameFlag);
                ++position;
            }
            continue;
        }
        const std::string value = record->getData(name);
        if (dataType == DATE_TYPE) {
            std::string message;
            if (!CheckDateTime(value, message))
                setCheckResults("日付", message, MARK, name);
        }
        if (checkRequired(object, value, name, required, inputForm))
            checkCharData(value, name, length, inputType, format, 0, fileNameFlag);
    }
    return true;
}

bool DataChecker::checkRequired(IPelna* object, std::string value, std::string element, unsigned required,
                                unsigned inputForm)
{
    if (element == SUBDIVISION_INFO_ELEMENT && object->getType().pelnaID == kindOf(getIRule()).othrs.entry)
        return true;
    const bool missing = object->hasRole(brisco::ROLE_MEDIA) ? required == 1 && value.empty()
                                                            : required == 1 && inputForm != 2 && value.empty();
    if (!missing)
        return true;
    setCheckResults(REQUIRED_KIND, REQUIRED_MESSAGE, MARK, element);
    return false;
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
    return fileTable(slotOf(typeId));
}

DataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return fileNameTable(slotOf(typeId));
}

}  // namespace surveykind
