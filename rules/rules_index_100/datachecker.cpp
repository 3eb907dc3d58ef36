/*
 * Walks the objects of the rule's sequence, and for each index object takes the schema rows one by
 * one and tests the stored value against them. checkData fills the target list, posts a heading to
 * the main window and starts check, which stops at the first object that leaves a failing result.
 * checkRow decides whether an element is tested at all, and checkValue then picks the TECRIS or
 * the ordinary character checks. The tests written here report through addResult. m_currentObject
 * marks the place behind which check resumes, so checkData clears it first.
 */
#include "rules/rules_index_100/datachecker.h"

#include <cstdlib>
#include <list>
#include <memory>
#include <stdexcept>

#include "core/masters/masterdata.h"
#include "core/masters/schemadefstype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkresult.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mainwindow.h"
#include "interfaces/verikit/charcheck.h"
#include "interfaces/verikit/datecheck.h"
#include "interfaces/verikit/formcheck.h"
#include "platform/win/message.h"
#include "rules/rules_index_100/indexconstants.h"

namespace rules_index_100 {

namespace {

using Schema = brisco::SchemaMasterOperator;

constexpr const char* MARK = "×";
constexpr unsigned CHECK_RESULT_COMMAND = 32793;
constexpr unsigned TECRIS_FIRST = 1017;
// Both ends belong to the range: 1017 and 1067 count, 1016 and 1068 do not.
constexpr unsigned TECRIS_LAST = 1067;

// atoi turns empty or non-numeric text into 0, so such a column matches none of the codes 1 and 2
// compared in checkRow.
unsigned number(const brisco::MasterData& row, const char* column)
{
    return static_cast<unsigned>(std::atoi(row.getParam(column).toString().c_str()));
}

bool hasTecrisCode(const brisco::MasterData& row)
{
    std::list<brisco::MasterItem> codes;
    row.getParam(Schema::SCM_SPECIAL, codes);
    for (const brisco::MasterItem& code : codes) {
        const unsigned value = static_cast<unsigned>(std::atoi(code.toString().c_str()));
        if (value >= TECRIS_FIRST && value <= TECRIS_LAST)
            return true;
    }
    return false;
}

const std::vector<DataChecker::FolderRule> folderRules = {
    {"報告書フォルダ名", "./REPORT"},
    {"報告書オリジナルファイルフォルダ名", "./REPORT/ORG"},
    {"図面フォルダ名", "./DRAWING"},
    {"写真フォルダ名", "./PHOTO"},
    {"測量データフォルダ名", "./SURVEY"},
    {"地質データフォルダ名", "./BORING"},
};

// The heading line of the result tab; its receiver owns the bag.
void postHeading()
{
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), CHECK_RESULT_COMMAND, 0});
    auto* heading = new brisco::CheckResult();
    heading->kind = "業務管理ファイルチェック中";
    heading->message = "業務管理ファイルをチェックしています。";
    bag->setParameter("CheckResult", heading, veltro::CommandParameter::defaultDeleteFunc);
    HWND main = veltro::mainwindow::handle();
    // The bag is deleted here only when there is no window or the post fails, since no receiver
    // will get it then. After a successful post it must not be touched again, because the receiver
    // may already have freed it.
    if (!main || !PostMessage(main, WM_USER, CHECK_RESULT_COMMAND, reinterpret_cast<LPARAM>(bag)))
        delete bag;
}

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : brisco::IDataChecker(rule) {}

DataChecker::~DataChecker() = default;

bool DataChecker::checkData()
{
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(getIRule()->createPelnaSequenceOperator());
    if (sequence)
        sequence->getSequenceList(m_targets);
    // A null current object makes check start at the head of the list.
    m_currentObject = nullptr;
    postHeading();
    return check();
}

bool DataChecker::checkNextData()
{
    return false;
}

// Returns true when it stopped at an object with a failing result and false when the list ran out.
// With targets A, B, C and A as the current object, the walk begins at B. A current object that is
// not in the list leaves nothing to walk.
bool DataChecker::check()
{
    m_results.clear();
    auto at = m_targets.begin();
    if (m_currentObject) {
        while (at != m_targets.end() && *at != m_currentObject)
            ++at;
        if (at != m_targets.end())
            ++at;
    }
    for (; at != m_targets.end(); ++at) {
        brisco::IPelna* object = *at;
        if (object->getType().pelnaID != INDEX_PELNAID)
            continue;
        // Set before the checks, so that a further call of check goes on behind this object even
        // when the walk stops here.
        m_currentObject = object;
        checkObject(object);
        if (isResultFalse())
            return true;
    }
    return false;
}

void DataChecker::checkObject(brisco::IPelna* object)
{
    checkDTDVersion(object);
    checkXmlData(object);
}

// Virtual, so that a derived checker can bring its own folder table while checkSpecFolderName
// stays the same. The table is returned by reference and must outlive the call.
const std::vector<DataChecker::FolderRule>& DataChecker::specFolderRules() const
{
    return folderRules;
}

// True means that schema rows were found and gone through, not that the values passed; failures
// show only in the results.
bool DataChecker::checkXmlData(brisco::IPelna* object)
{
    std::vector<brisco::MasterData>* rows = getSectionInfo(object->getType().pelnaID);
    if (!rows || rows->empty())
        return false;
    for (const brisco::MasterData& row : *rows)
        checkRow(object, row, true);
    return true;
}

// The single-element run passes `whole` as false, which leaves out the required, main-content and
// folder-name checks.
bool DataChecker::checkXmlData(brisco::IPelna* object, std::string element)
{
    m_currentObject = object;
    brisco::MasterData row = getSectionInfo(object->getType().pelnaID, element);
    if (row.isNull())
        return false;
    checkRow(object, row, false);
    return true;
}

void DataChecker::checkRow(brisco::IPelna* object, const brisco::MasterData& row, bool whole)
{
    const auto dataType = static_cast<brisco::SchemaDefsType::DATATYPE>(number(row, Schema::SCM_DATATYPE));
    if (!isShowElement(dataType))
        return;
    const std::string name = row.getParam(Schema::SCM_NAME).toString();
    const unsigned required = number(row, Schema::SCM_REQUIRED);
    const unsigned inputForm = number(row, Schema::SCM_INPUTFORM);
    // This combination is passed over in a whole-record run only; the single-element run still
    // checks it.
    if (whole && number(row, Schema::SCM_ITEMTYPE) == 2 && inputForm == 2)
        return;
    if (number(row, Schema::SCM_ATTRIBUTE) == 1)
        return;
    brisco::PelnaXmlData* data = indexRecordOf(object);
    if (!data)
        return;
    // Each value of a repeated element is checked with its position, so that a result can tell the
    // occurrences apart. The required check is made for position 0 of a whole-record run alone; if
    // it fails, that value skips checkValue, but the ones from position 1 on are still checked.
    // The branch returns, so the date, content and folder checks below see single values only.
    if (isRepeatData(number(row, Schema::SCM_APPEARANCE))) {
        std::list<std::string> values;
        data->getData(name, values);
        unsigned short position = 0;
        for (const std::string& value : values) {
            if (position == 0 && whole && !checkRequired(object, value, name, required, inputForm)) {
                ++position;
                continue;
            }
            checkValue(value, name, row, position);
            ++position;
        }
        return;
    }
    const std::string value = data->getData(name);
    // Stands before the split on `whole`, so dates are tested in both kinds of run.
    if (dataType == brisco::SchemaDefsType::DATATYPE_DATE) {
        std::string message;
        if (!CheckDateTime(value, message))
            addResult("日付", message, name, MARK);
    }
    if (!whole) {
        checkValue(value, name, row, 0);
        return;
    }
    // A value that fails the required check is spared the character checks, while the two content
    // checks below run either way.
    if (checkRequired(object, value, name, required, inputForm))
        checkValue(value, name, row, 0);
    checkGyomuNaiyohData(name, value);
    checkSpecFolderName(name, value);
}

void DataChecker::checkValue(const std::string& value, const std::string& name, const brisco::MasterData& row,
                             unsigned short position)
{
    const unsigned length = number(row, Schema::SCM_DATALENGTH);
    const unsigned inputType = number(row, Schema::SCM_INPUTTYPE);
    const std::string format = row.getParam(Schema::SCM_FORMAT).toString();
    if (hasTecrisCode(row))
        checkTecrisCharData(value, name, length, inputType, format, position);
    else
        checkCharData(value, name, length, inputType, format, position, 0);
}

void DataChecker::checkTecrisCharData(std::string value, std::string name, unsigned dataLength, unsigned,
                                      std::string format, unsigned short repeatIndex)
{
    // Each check runs whatever the one before it found, so one value can yield up to three
    // results. The message is cleared in between to keep one finding's text out of the next.
    std::string message;
    if (!CheckDataLenChar(value, dataLength, message))
        addResult("データ長", message, name, MARK, repeatIndex);
    message.clear();
    if (!CheckInputFormChar(value, format, message))
        addResult("入力書式", message, name, MARK, repeatIndex);
    // The registered names keep their own characters, but not one that Shift_JIS lacks: the
    // management file declares Shift_JIS, and a validating parser stops at it.
    message.clear();
    if (!CheckShiftJisChar(value, message))
        addResult("禁則文字", message, name, MARK, repeatIndex);
}

void DataChecker::checkGyomuNaiyohData(std::string name, std::string value)
{
    if (name != "主な業務の内容" || value.empty())
        return;
    const int content = std::atoi(value.c_str());
    // The size test rejects text that atoi alone would let through: "02" and "2a" both convert to
    // 2 but have two characters. "3" passes, "5" does not, and an empty value has already returned
    // above.
    if (value.size() != 1 || content < 1 || content > 4)
        addResult("データ内容", "1から4までのいずれかを入力しなければいけません。", "主な業務の内容", MARK);
}

void DataChecker::checkSpecFolderName(std::string name, std::string value)
{
    for (const FolderRule& rule : specFolderRules()) {
        // The comparison is exact, so "./report" or an empty value in 報告書フォルダ名 gives a result as
        // well. Elements outside the table are ignored.
        if (name == rule.element && value != rule.value)
            addResult("データ内容", std::string(rule.value) + "でなければいけません。", name, MARK);
    }
}

// The index checker keeps no serial-number, file or file-name maps.
DataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    throw std::logic_error("the index checker keeps no serial-number map");
}

DataChecker::KeyMap& DataChecker::getFileMap(unsigned)
{
    throw std::logic_error("the index checker keeps no file map");
}

DataChecker::KeyMap& DataChecker::getFileNameMap(unsigned)
{
    throw std::logic_error("the index checker keeps no file-name map");
}

}  // namespace rules_index_100
