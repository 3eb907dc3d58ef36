// The data check's findings on the records of SURVEY.XML: counts and numbering of the records,
// survey-info records against location records, required entries, boundary coordinates, grade
// codes and leading zeros.

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/rules/checkermasters.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/frameworkmodule.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/datachecker.h"
#include "rules/rules_survey_100/gradecodes.h"
#include "rules/rules_survey_100/imagecreater.h"
#include "rules/rules_survey_100/libraryids.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::IPelna;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

namespace {

using survey100ids::FINDING;

// The data result kinds of each survey kind: a registered file below one of them asks for the
// record's result folder path.
const std::map<unsigned, std::set<unsigned>>& dataResultKinds()
{
    // Built once, on the first call, and only read afterwards.
    static const std::map<unsigned, std::set<unsigned>> kinds = [] {
        std::map<unsigned, std::set<unsigned>> table = {
            {KITEN_INFO, {6014}},
            {SUIJUN_INFO, {6029}},
            {CHIKEI_INFO, {6061}},
            {ROSEN_INFO, {6108, 6111, 6114, 6117}},
            {KASEN_INFO, {6140, 6143, 6146, 6149, 6152}},
            {YOUCHI_INFO, {6175, 6178, 6181, 6184, 6187, 6195}},
        };
        // Steps of three from 6543 reach 6576 exactly, so both ends belong to the set and it gains
        // twelve ids.
        for (unsigned id = 6543; id <= 6576; id += 3)
            table[TISEKI_INFO].insert(id);
        return table;
    }();
    return kinds;
}

}  // namespace

// Null means that the type has no restricted list, which isKnownGrade takes as accepting any code.
// The sets are static, so the caller must not delete what it gets.
const std::set<std::string>* acceptedGrades(unsigned infoType)
{
    static const std::set<std::string> kiten = {"10", "11", "12", "13", "14", "21", "22", "23", "24"};
    static const std::set<std::string> suijun = {"11", "12", "13", "21", "22", "23", "24", "25"};
    if (infoType == KITEN_INFO)
        return &kiten;
    if (infoType == SUIJUN_INFO)
        return &suijun;
    return nullptr;
}

namespace {

// The same code can be judged differently by type: 14 is known for KITEN_INFO but not for
// SUIJUN_INFO, and 25 the other way round.
bool isKnownGrade(unsigned type, const std::string& grade)
{
    const std::set<std::string>* codes = acceptedGrades(type);
    return !codes || codes->count(grade) != 0;
}

// The first location record of a flat walk from the node: its following siblings, then those
// of its ancestors.
IPelna* firstLocationFrom(TreeNode* node)
{
    if (!node)
        return nullptr;
    brisco::PelnaIDFilter filter(LOCATION_RECORD, true);
    brisco::NodeIterator walk(node, false, &filter);
    TreeNode* found = walk.getNext();
    return found ? found->getReference() : nullptr;
}

// Climbs the given number of parents and answers the first child there. One level gives the start
// of the object's own sibling row, two levels the start of its parent's row. Null comes back when
// the tree ends before that.
TreeNode* firstChildOfParent(IPelna* object, int levels)
{
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    for (int i = 0; node && i < levels; ++i)
        node = node->getParentNode();
    return node ? node->getFirstChild() : nullptr;
}

// A boundary value takes part only when it is written with seven characters.
struct Boundary {
    // While this is false the value of 0 means nothing, and the range and order checks leave the
    // boundary out.
    bool present = false;
    int value = 0;
};

// The text is read as one plain decimal number: "0354029" has seven characters and becomes 354029,
// while "354029" has six and counts as absent.
Boundary boundaryOf(brisco::PelnaXmlData& data, const char* element)
{
    const std::string text = data.getData(element);
    if (text.size() != 7)
        return {};
    return {true, std::atoi(text.c_str())};
}

}  // namespace

// Compares the location records found in the tree with the count written in the management file.
// The finding names the count's element, so it points at the written number and not at a record.
bool DataChecker::checkAreaCount(IPelna* managementFile)
{
    if (getRegisteredCount(managementFile, LOCATION_RECORD) == static_cast<int>(getXmlDataEx(managementFile, AREA_COUNT)))
        return true;
    setCheckResults("測量区域数", "登録数が一致していません。", FINDING,
                    DesignCommonFunction::getXMLSpecialElement(managementFile, AREA_COUNT));
    return false;
}

// Separate from the count comparison, because a written count of 0 with no record registered
// agrees there and still has to be reported here.
bool DataChecker::checkAreaInfo(IPelna* managementFile)
{
    if (getRegisteredCount(managementFile, LOCATION_RECORD) != 0)
        return true;
    if (edition().oneHundredScheme)
        setCheckResults("区域情報", "区域情報が１つも登録されていません。", FINDING, "");
    else
        setCheckResults("場所情報", "場所情報が１つも登録されていません。", FINDING, "");
    return false;
}

bool DataChecker::checkAreaNumber(IPelna* locationRecord)
{
    // Only the first location record of the row is tested. With the numbers 2, 3, 4 the record
    // holding 2 gets the finding and the others pass, since their order is the concern of
    // checkAreaNumber_Seq.
    if (firstLocationFrom(firstChildOfParent(locationRecord, 1)) != locationRecord)
        return true;
    if (getXmlDataEx(locationRecord, AREA_NUMBER) == 1)
        return true;
    setCheckResults("測量区域番号", "１から開始していません。", FINDING,
                    DesignCommonFunction::getXMLSpecialElement(locationRecord, AREA_NUMBER));
    return false;
}

// Looks only at the sibling directly before the record. Without one, or when it is of another
// type, there is nothing to compare.
bool DataChecker::checkAreaNumber_Seq(IPelna* locationRecord)
{
    TreeNode* node = locationRecord ? locationRecord->getTreeMainRef() : nullptr;
    TreeNode* before = node ? node->getPreviousSibling() : nullptr;
    IPelna* previous = before ? before->getReference() : nullptr;
    if (!previous || previous->getType().pelnaID != LOCATION_RECORD)
        return true;
    // Both numbers become signed before the subtraction, so a falling number gives a negative step
    // instead of wrapping round. For 1, 2, 4 the last record has a step of 2 and is reported; a
    // repeated number has a step of 0 and is reported too.
    const long step = static_cast<long>(getXmlDataEx(locationRecord, AREA_NUMBER)) -
                      static_cast<long>(getXmlDataEx(previous, AREA_NUMBER));
    if (step != 1)
        setCheckResults("測量区域番号", "連番になっていません。", FINDING,
                        DesignCommonFunction::getXMLSpecialElement(previous, AREA_NUMBER));
    return true;
}

// The types come from makePelnaIDList, so the count follows the edition without a change here.
// Both checkRegistCount and checkRegistCount_Exist rest on it and cannot disagree about what
// counts as a record.
int DataChecker::getSurveyKindCount(IPelna* managementFile)
{
    std::set<unsigned> types;
    makePelnaIDList(types);
    return static_cast<int>(countObjectsFrom(managementFile, types));
}

// Sets the counted survey-info records against the number written in the management file; only the
// item title of the finding depends on the edition.
bool DataChecker::checkRegistCount(IPelna* managementFile)
{
    if (getSurveyKindCount(managementFile) == static_cast<int>(getXmlDataEx(managementFile, SURVEY_INFO_COUNT)))
        return true;
    setCheckResults(edition().oneHundredScheme ? "測量種類数" : "測量情報", "登録数が一致していません。", FINDING,
                    DesignCommonFunction::getXMLSpecialElement(managementFile, SURVEY_INFO_COUNT));
    return false;
}

bool DataChecker::checkRegistCount_Exist(IPelna* managementFile)
{
    // Catches the case that checkRegistCount lets through, a written 0 matched by no records.
    if (getSurveyKindCount(managementFile) != 0)
        return true;
    const bool oneHundred = edition().oneHundredScheme;
    setCheckResults(oneHundred ? "測量種類数" : "測量情報",
                    oneHundred ? "測量細区分情報が１つも登録されていません。" : "測量情報が１つも登録されていません。",
                    FINDING, DesignCommonFunction::getXMLSpecialElement(managementFile, SURVEY_INFO_COUNT));
    return false;
}

// The class text must be found by the master lookup. The message is the one
// checkDivisionInfo_Input uses, but here the finding carries the class element, while that one
// carries no element.
bool DataChecker::checkSurveyArea(IPelna* infoRecord)
{
    if (hasLevelNameSurveyClassMaster(DesignCommonFunction::getXMLSpecialData(infoRecord, SURVEY_CLASS), 1))
        return true;
    setCheckResults(edition().oneHundredScheme ? "測量細区分情報" : "等級精度",
                    "「等級」か「地図情報レベル」の何れも入力されていません。", FINDING,
                    DesignCommonFunction::getXMLSpecialElement(infoRecord, SURVEY_CLASS));
    return false;
}

// The record refers to a location by its area number, not by a link in the tree, so the location
// records have to be searched. One match is enough: a reference of 3 with locations 1 and 2 is
// reported, with 1, 2 and 3 it passes.
bool DataChecker::checkDivisionInfo(IPelna* infoRecord)
{
    const unsigned area = getXmlDataEx(infoRecord, AREA_REFERENCE);
    // The location records are sought two levels up, in the row of the info record's parent.
    // Moving either kind of record in the tree would make this walk miss them.
    if (TreeNode* start = firstChildOfParent(infoRecord, 2)) {
        brisco::PelnaIDFilter filter(LOCATION_RECORD, true);
        brisco::NodeIterator walk(start, false, &filter);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            if (node->getReference() && getXmlDataEx(node->getReference(), AREA_NUMBER) == area)
                return true;
        }
    }
    const bool oneHundred = edition().oneHundredScheme;
    setCheckResults(oneHundred ? "測量細区分情報" : "場所情報",
                    oneHundred ? "測量区域情報の「測量区域番号」と測量細区分情報の「測量区域No」が一致していません。"
                               : "場所情報の「測量区域番号」と測量情報の「測量区域No」が一致していません。",
                    FINDING, DesignCommonFunction::getXMLSpecialElement(infoRecord, AREA_REFERENCE));
    return false;
}

bool DataChecker::checkDivisionInfo_Input(IPelna* infoRecord)
{
    // A record without either element (the 1.00 control-point entry) cannot be given them.
    if (DesignCommonFunction::getXMLSpecialElement(infoRecord, GRADE).empty() &&
        DesignCommonFunction::getXMLSpecialElement(infoRecord, MAP_LEVEL).empty())
        return true;
    // Either entry is enough; the finding needs both to be empty.
    if (!DesignCommonFunction::getXMLSpecialData(infoRecord, GRADE).empty() ||
        !DesignCommonFunction::getXMLSpecialData(infoRecord, MAP_LEVEL).empty())
        return true;
    setCheckResults(edition().oneHundredScheme ? "測量細区分情報" : "等級精度",
                    "「等級」か「地図情報レベル」の何れも入力されていません。", FINDING, "");
    return false;
}

// Gathers the survey-info records among the check's targets and asks the image creater about all
// of them together, so a single kept record can settle the question for the whole list.
void DataChecker::checkKeptSurveyInfo()
{
    std::vector<IPelna*> records;
    for (IPelna* object : m_targets) {
        if (object && isSurveyInfoType(object->getType().pelnaID))
            records.push_back(object);
    }
    // Having no records at all is the finding of checkRegistCount_Exist and is not repeated here.
    if (records.empty())
        return;
    // The creater is owned here and freed on return. The pointer below only borrows it, so its use
    // must stay inside this method.
    std::unique_ptr<brisco::IImageCreater> made(getIRule()->createImageCreater());
    auto* creater = dynamic_cast<ImageCreater*>(made.get());
    // Without a creater of this library's type the question cannot be put, and no finding is made.
    if (!creater || creater->keepsSurveyInfo(records))
        return;
    setCheckResults("測量情報",
                    "有効な測量情報が１つも登録されていません。" + creater->getXMLName() +
                        "が作成できないため、イメージは作成されません。測量情報の記録フォルダか成果フォルダにファイル"
                        "を登録してください。",
                    FINDING, "");
}

// Tells whether the object is one of the data result kinds listed for the record's own type. Kind
// 6108 answers true for a ROSEN_INFO record and false for a KITEN_INFO one.
bool DataChecker::isDataVirtualFile(IPelna* record, IPelna* object)
{
    if (!record || !object)
        return false;
    const unsigned type = record->getType().pelnaID;
    if (!isSurveyInfoType(type))
        return false;
    const auto kinds = dataResultKinds().find(type);
    // A survey-info type that has no entry in the table has no data result kinds, so the answer is
    // false.
    return kinds != dataResultKinds().end() && kinds->second.count(object->getType().pelnaID) != 0;
}

// Goes through the objects related to the record, not its children in the tree. The role is tested
// first because the cast to a reference throws when the role is of another class.
bool DataChecker::isExistDataFile(IPelna* infoRecord)
{
    if (!infoRecord || !infoRecord->hasRole(brisco::ROLE_RELATE))
        return false;
    auto& relate = dynamic_cast<brisco::PelnaRelate&>(infoRecord->getRole(brisco::ROLE_RELATE));
    for (IPelna* object : relate.getRelateList()) {
        // The result object alone is not enough: a first child below it is what shows that
        // something is registered there.
        if (isDataVirtualFile(infoRecord, object) && object->getTreeMainRef() &&
            object->getTreeMainRef()->getFirstChild())
            return true;
    }
    return false;
}

// The path is demanded only once a data file exists, so a record that is still without files
// passes with an empty path.
bool DataChecker::checkSolutionPath(IPelna* infoRecord)
{
    if (!isExistDataFile(infoRecord) || !DesignCommonFunction::getXMLSpecialData(infoRecord, RESULT_FOLDER_PATH).empty())
        return true;
    setCheckResults("測量成果フォルダパス名", "入力されていません。", FINDING,
                    DesignCommonFunction::getXMLSpecialElement(infoRecord, RESULT_FOLDER_PATH));
    return false;
}

// False has two meanings here: a finding was set, or the record's data could not be loaded and
// nothing was reported. The caller cannot take false alone as proof of a finding.
bool DataChecker::checkToukyuuCode(IPelna* infoRecord)
{
    brisco::PelnaXmlData* data = loadableRecordOf(infoRecord);
    if (!data)
        return false;
    const std::string grade = data->getData("等級");
    // An empty grade passes, as a missing entry is the matter of checkDivisionInfo_Input.
    if (grade.empty() || isKnownGrade(infoRecord->getType().pelnaID, grade))
        return true;
    setCheckResults("等級コード", "要領にはない等級コードが記入されています。", FINDING, "等級");
    return false;
}

// Reports a name that equals one of two placeholder texts. A record without the name element
// passes.
bool DataChecker::checkAreaName(IPelna* locationRecord)
{
    // The record's name element holds the name the registration gave it ("新規場所情報") until
    // the user types one; the wizard writes its prompt there.
    constexpr unsigned AREA_NAME = 16;
    const std::string element = DesignCommonFunction::getXMLSpecialElement(locationRecord, AREA_NAME);
    if (element.empty())
        return true;
    const std::string name = DesignCommonFunction::getXMLSpecialData(locationRecord, AREA_NAME);
    // A name that is really empty sets no finding here; only the placeholder texts do.
    if (name.empty())
        return true;
    // The placeholder is formed from the type's name, so it stays equal to what was registered
    // only while both use the same type name.
    const std::string registered = veltro::newObjectName(getTypeName(locationRecord->getType().pelnaID));
    if (name != registered && name != "入力してください")
        return true;
    setCheckResults("入力必須", "必須項目に入力されていません。", FINDING, element);
    return false;
}

// Each boundary is first held against the extent, then each pair against each other, so one record
// can yield several findings. Data that cannot be loaded gives false without a finding.
bool DataChecker::checkEquatorAndLongitude(IPelna* locationRecord)
{
    brisco::PelnaXmlData* data = loadableRecordOf(locationRecord);
    if (!data)
        return false;
    // These are compared as plain integers, in the form boundaryOf produces. The latitude limits
    // have six digits, so a latitude needs a leading zero to reach the seven characters that
    // boundaryOf asks for.
    constexpr int WEST_MOST = 1229331, EAST_MOST = 1539866, SOUTH_MOST = 204206, NORTH_MOST = 455552;
    const Boundary west = boundaryOf(*data, "西側境界座標経度");
    const Boundary east = boundaryOf(*data, "東側境界座標経度");
    const Boundary north = boundaryOf(*data, "北側境界座標緯度");
    const Boundary south = boundaryOf(*data, "南側境界座標緯度");
    // The list may already hold findings of earlier checks; only growth beyond this size makes the
    // result false.
    const std::size_t before = getCheckResults().size();
    auto report = [this](const char* item, const char* message) {
        setCheckResults("基準点測量", message, FINDING, item);
    };
    // The limits themselves are inside: 1229331 passes as a longitude and 1229330 does not. An
    // absent boundary is never outside.
    auto outside = [](const Boundary& b, int low, int high) { return b.present && (b.value < low || b.value > high); };
    const char* longitudeOut = "経度が日本の国土を含む境界座標の範囲外となっています。";
    const char* latitudeOut = "緯度が日本の国土を含む境界座標の範囲外となっています。";
    if (outside(west, WEST_MOST, EAST_MOST))
        report("西側境界座標経度", longitudeOut);
    if (outside(east, WEST_MOST, EAST_MOST))
        report("東側境界座標経度", longitudeOut);
    if (outside(north, SOUTH_MOST, NORTH_MOST))
        report("北側境界座標緯度", latitudeOut);
    if (outside(south, SOUTH_MOST, NORTH_MOST))
        report("南側境界座標緯度", latitudeOut);
    // Runs whatever the range checks found. West 1400000 and east 1390000 both lie within the
    // extent, yet the pair is reported because east is the smaller.
    if (west.present && east.present) {
        if (east.value < west.value)
            report("東側境界座標経度", "東側境界座標に西側境界座標より小さな値が記入されています。");
        else if (east.value == west.value)
            report("東側境界座標経度", "東側境界座標と西側境界座標に同じ値が記入されています。");
    }
    // The finding of this pair goes to the south element, as that of the longitudes goes to the
    // east one.
    if (north.present && south.present) {
        if (north.value < south.value)
            report("南側境界座標緯度", "南側境界座標に北側境界座標より大きな値が記入されています。");
        else if (north.value == south.value)
            report("南側境界座標緯度", "南側境界座標と北側境界座標に同じ値が記入されています。");
    }
    return getCheckResults().size() == before;
}

// Only the first character counts: "05" and a lone "0" are reported, "10" and an empty value pass.
// Without XML data the answer is false and no finding is set.
bool DataChecker::checkHeadZero(const std::string& elementName)
{
    brisco::PelnaXmlData* data = brisco::checker::xmlDataOf(getCurrentObject());
    if (!data)
        return false;
    const std::string value = data->getData(elementName);
    if (value.empty() || value.front() != '0')
        return true;
    setCheckResults("データ内容", "先頭文字に0を付けてはいけません。", FINDING, elementName);
    return false;
}

}  // namespace rules_survey_100
