/*
 * Checks an index record against the 3.00 rules. checkObject runs the checks one after another;
 * the coordinate and period checks read the current object's values and return false without one.
 * FindDataInCodeFileEx decides keywords and water-system or route codes itself and leaves other
 * elements undecided. checkRequired lets an empty item pass if its optional group is empty as a
 * whole, and otherwise hands over to the 2.00 rule.
 */
#include "rules/rules_index_300/datachecker.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/win/path.h"
#include "rules/rules_index_100/indexconstants.h"

namespace rules_index_300 {

namespace {

using Schema = brisco::SchemaMasterOperator;
// A filled value that stands for no coordinate: it is exempt from the range check and from the
// comparison of opposite sides.
constexpr const char* NOT_GIVEN = "99999999";
constexpr int LONGITUDE_LOW = 1225559;
constexpr int LONGITUDE_HIGH = 1535912;
constexpr int LATITUDE_LOW = 202514;
constexpr int LATITUDE_HIGH = 453319;
constexpr int LIMIT_WIDTH = 7;
constexpr const char* WEST = "西側境界座標経度";
constexpr const char* EAST = "東側境界座標経度";
constexpr const char* NORTH = "北側境界座標緯度";
constexpr const char* SOUTH = "南側境界座標緯度";
constexpr const char* START = "履行期間-着手";
constexpr const char* END = "履行期間-完了";
constexpr const char* WATER_SYSTEMS = "H1308水系路線等コード-水系.CSV";
constexpr const char* ROUTES = "H1308水系路線等コード-路線.CSV";

bool oneOf(const std::string& code, std::initializer_list<const char*> codes)
{
    return std::any_of(codes.begin(), codes.end(), [&code](const char* c) { return code == c; });
}

bool given(const std::string& value)
{
    return !value.empty() && value != NOT_GIVEN;
}

// YYYY-MM-DD as the number YYYYMMDD; false for any other form.
bool dateNumber(const std::string& value, int& number)
{
    if (value.size() < 10 || value[4] != '-' || value[7] != '-')
        return false;
    // "2010-04-01" becomes 20100401. With the year first, comparing the numbers compares the
    // dates.
    number = std::atoi((value.substr(0, 4) + value.substr(5, 2) + value.substr(8, 2)).c_str());
    return true;
}

}  // namespace

bool DataChecker::checkRequired(brisco::IPelna* object, std::string value, std::string element, unsigned required,
                                unsigned inputForm)
{
    // Only an empty value needs the group lookup; a filled one goes straight to the inherited
    // check.
    if (value.empty() && object) {
        const brisco::MasterData row = getSectionInfo(object->getType().pelnaID, element);
        if (!row.isNull() && isAbsentGroup(object, row.getParam(Schema::SCM_PARENTNAME).toString()))
            return true;
    }
    return rules_index_200::DataChecker::checkRequired(object, value, element, required, inputForm);
}

// True only for an optional group whose own members are all empty. Each doubtful case gives false,
// so that the normal required check still runs.
bool DataChecker::isAbsentGroup(brisco::IPelna* object, const std::string& group)
{
    const unsigned type = object->getType().pelnaID;
    const brisco::MasterData row = getSectionInfo(type, group);
    // The name must belong to a group row, which has data type 0.
    if (row.isNull() || row.getParam(Schema::SCM_DATATYPE).toString() != "0")
        return false;
    const std::string appearance = row.getParam(Schema::SCM_APPEARANCE).toString();
    // Only groups with appearance 1 or 3 may be left out; under any other, the required members
    // are always asked for.
    if (appearance != "1" && appearance != "3")
        return false;
    std::vector<brisco::MasterData>* rows = getSectionInfo(type);
    brisco::PelnaXmlData* data = rules_index_100::indexRecordOf(object);
    if (!rows || !data)
        return false;
    // Members are the rows naming this group as parent. One filled member makes the group present,
    // and its empty required items are reported again.
    for (const brisco::MasterData& member : *rows) {
        if (member.getParam(Schema::SCM_PARENTNAME).toString() == group &&
            !data->getData(member.getParam(Schema::SCM_NAME).toString()).empty())
            return false;
    }
    return true;
}

// No result is tested between the calls, so a finding in one check does not keep the later ones
// from running.
void DataChecker::checkObject(brisco::IPelna* object)
{
    checkDTDVersion(object);
    checkLocation(object);
    checkXmlData(object);
    checkKyokaiZahyo();
    checkRikhoKikan();
    checkDataByCodeFile();
}

void DataChecker::checkTecrisCharData(std::string value, std::string name, unsigned dataLength, unsigned inputType,
                                      std::string format, unsigned short repeatIndex)
{
    // The value takes the general character check, with 0 as its last argument.
    checkCharData(value, name, dataLength, inputType, format, repeatIndex, 0);
}

bool DataChecker::checkKyokaiZahyo()
{
    if (!m_currentObject || !m_currentObject->hasRole(brisco::ROLE_XMLDATA))
        return false;
    struct Coordinate {
        const char* element;
        int low;
        int high;
    };
    // West and east share the longitude limits, north and south the latitude limits.
    for (const Coordinate& c : {Coordinate{WEST, LONGITUDE_LOW, LONGITUDE_HIGH},
                                Coordinate{EAST, LONGITUDE_LOW, LONGITUDE_HIGH},
                                Coordinate{NORTH, LATITUDE_LOW, LATITUDE_HIGH},
                                Coordinate{SOUTH, LATITUDE_LOW, LATITUDE_HIGH}}) {
        const std::string value = getXmlData(c.element);
        // rfind from position 0 matches only a leading minus, so negative values skip the range
        // check. An empty value does not skip it.
        if (value != NOT_GIVEN && value.rfind('-', 0) != 0)
            checkNumRange(c.element, c.low, c.high, LIMIT_WIDTH, true);
    }
    // Opposite sides are compared only when both hold a coordinate; the west and the south side go
    // first.
    if (given(getXmlData(WEST)) && given(getXmlData(EAST)))
        checkNumCompare(WEST, EAST, true);
    if (given(getXmlData(SOUTH)) && given(getXmlData(NORTH)))
        checkNumCompare(SOUTH, NORTH, true);
    return true;
}

bool DataChecker::checkRikhoKikan()
{
    if (!m_currentObject)
        return false;
    int start = 0;
    int end = 0;
    // Both dates must have the expected form, so a period with an open start or end is not
    // compared.
    if (dateNumber(getXmlData(START), start) && dateNumber(getXmlData(END), end))
        checkNumCompare2(START, END, start, end, true);
    return true;
}

DataChecker::RET_CODE DataChecker::FindDataInCodeFileEx(const std::string& element, const std::string& value,
                                                        const std::string& codeFile)
{
    if (element == "業務キーワード")
        return checkFindDataInFileIgnoreWidthChar(value, codeFile) ? RET_ACCEPT : RET_REJECT;
    // The given code file is not used here: checkSuikeiRosen picks its own file from the parts of
    // the code.
    if (element == "対象水系路線コード")
        return checkSuikeiRosen(value) ? RET_ACCEPT : RET_REJECT;
    return RET_UNDECIDED;
}

// The code is read as one character of kind, one of class and three of number. "12000" is kind 1,
// class 2, number 000 and passes; "22101" is kind 2, class 2 and passes because 101 is in the list
// of check_KousokuCode.
bool DataChecker::checkSuikeiRosen(const std::string& code)
{
    if (code.empty())
        return false;
    const std::string kind = code.substr(0, 1);
    if (!check_KubunCode(kind))
        return false;
    // A code of one character leaves the class empty, which is rejected below for every kind.
    const std::string kindClass = code.size() > 1 ? code.substr(1, 1) : std::string();
    // Kind 9 requires class 0, while kinds 1 and 2 require a class from 1 to 9.
    if (kind == "9" ? kindClass != "0" : !check_SyubetuCode(kindClass))
        return false;
    const std::string number = code.size() > 2 ? code.substr(2, 3) : std::string();
    const int n = std::atoi(kindClass.c_str());
    // Classes 1 to 5 have no number of their own and must carry 000; from 6 on the number is
    // looked up in the water-system file.
    if (kind == "1")
        return n <= 5 ? number == "000" : inCodeFile(number, WATER_SYSTEMS);
    if (kind == "2") {
        switch (n) {
        case 1:
            return inCodeFile(number, ROUTES);
        case 2:
            return check_KousokuCode(number);
        case 3: {
            // Any number from 001 to 999 is taken without a list; 000 fails because its value is
            // 0.
            const int value = std::atoi(number.c_str());
            return value >= 1 && value <= 999;
        }
        case 8:
            return check_TokushuKikanCode(number);
        // Classes 4 to 7 and 9 have no numbers of their own, so only 000 fits.
        default:
            return number == "000";
        }
    }
    // Only kind 9 gets this far, which leaves "90000" as its form.
    return number == "000";
}

bool DataChecker::inCodeFile(const std::string& code, const char* file)
{
    // The path is built from the active product on every call, so the lookup follows a change of
    // product.
    const std::string conf = pelna::path::join(brisco::CoreMain::getMasterPath(brisco::CoreMain::getActiveProductID()),
                                               "conf");
    return FindDataInCodeFile(code, pelna::path::join(conf, file));
}

bool DataChecker::check_KubunCode(const std::string& code) const
{
    return oneOf(code, {"1", "2", "9"});
}

bool DataChecker::check_SyubetuCode(const std::string& code) const
{
    return oneOf(code, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
}

bool DataChecker::check_KousokuCode(const std::string& code) const
{
    return oneOf(code, {"001", "101", "201", "301", "401", "501", "999"});
}

bool DataChecker::check_TokushuKikanCode(const std::string& code) const
{
    // The numbers are not continuous: 506 is absent, so "28506" is rejected.
    return oneOf(code, {"501", "502", "503", "504", "505", "507", "508", "999"});
}

}  // namespace rules_index_300
