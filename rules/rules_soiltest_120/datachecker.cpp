/*
 * Checks the registered objects of a soil-test folder and reports findings through
 * setCheckResults. addTreeTargets adds the result lists to the targets and notes the files of a
 * folder without data sheets, which checkDeliveredFolder reads later. checkObject picks the checks
 * by the object's type. For a data-sheet folder these compare the position with the boring's BED
 * file and test its range; for a data sheet they cover depths, dates and the exchange file. The
 * type also decides, in getFileMap, which key map applies.
 */
#include "rules/rules_soiltest_120/datachecker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "core/runtime/fileinfogetter.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "core/masters/commonmastermanager.h"
#include "core/runtime/managerfetch.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/borecheck/borecheck.h"
#include "rules/rules_soiltest_120/boringfilereaderex.h"
#include "rules/rules_soiltest_120/boringtestclassmasteroperator.h"
#include "rules/rules_soiltest_120/sheetlessfolder.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned STLIST_SCHEMA_120 = 10;
constexpr unsigned DATUM_ITEM = 1055;
constexpr unsigned TOP_DEPTH_ITEM = 1116;
constexpr unsigned BOTTOM_DEPTH_ITEM = 1117;
constexpr unsigned CHECK_TEST_CODE_ITEM = 1112;
constexpr unsigned CHECK_TEST_CLASS_MASTER = 102;
const char* const STLIST_PDF = "STLIST.PDF";
const char* const STLIST_XML = "STLIST.XML";

// Gives an empty path for a null object or one without a real file, so callers need no role test
// of their own.
std::string filePathOf(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_REALFILE))
        return std::string();
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
}

// Case is ignored, so stlist.pdf passes as STLIST.PDF, while a name of another byte length fails
// before its letters are compared.
bool sameText120(const std::string& a, const std::string& b)
{
    return cp932::byteLength(a) == cp932::byteLength(b) && cp932::equalsNoCase(a, b);
}

// The eight digits of a date written YYYY-MM-DD as a number; -1 in any other form.
int dateNumber(const std::string& date)
{
    // The length is tested first so that the positions read here exist. Text after the tenth
    // character is ignored: 2024-03-05T10 gives 20240305.
    if (date.size() < 10 || date[4] != '-' || date[7] != '-')
        return -1;
    return std::atoi((date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2)).c_str());
}

}  // namespace

}  // namespace rules_soiltest_120

// Provides the one instantiation that the header's extern template declaration refers to. It
// stands outside rules_soiltest_120 because an explicit instantiation must be in a namespace that
// encloses the template.
template class rules_soiltest_100::DataCheckerOn<rules_soiltest_120::BoringDataChecker>;

namespace rules_soiltest_120 {

DataChecker::DataChecker(brisco::IRule* rule) : DataCheckerOn(rule) {}

DataChecker::~DataChecker() = default;

// One pass does two jobs: it collects the result lists as targets and finds out whether the tree
// holds a data sheet.
void DataChecker::addTreeTargets(brisco::TreeNode* root)
{
    bool sheets = false;
    brisco::NodeIterator walk(root, true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object)
            continue;
        const unsigned type = object->getType().pelnaID;
        // The images come in the folder's sequence.
        if (type == STLIST_FILE)
            m_targets.push_back(object);
        sheets = sheets || type == DATASHEET_FILE;
    }
    // Assigned on every walk, so text from an earlier walk does not outlive the registration of a
    // sheet.
    m_filesWithoutSheet = sheets ? std::string() : filesBesideSheets();
}

// Reads only what addTreeTargets stored, so the walk has to come first for the answer to fit the
// present tree.
bool DataChecker::checkDeliveredFolder(IPelna* record)
{
    if (m_filesWithoutSheet.empty())
        return true;
    // The image writes the folder only around its data sheets: without one, its files stay behind.
    setCheckResults("電子データシート",
                    sheetlessFolderText(record->getName()) + "登録したファイル" + m_filesWithoutSheet + "も納品されません。",
                    "×", "");
    return false;
}

bool DataChecker::checkImageDeliveryName(IPelna* image)
{
    // The delivery name alone decides. The type only selects the message and the element the
    // result points to, the graph kind or the sketch kind.
    if (!image->getImageName().empty())
        return true;
    // The image would stop the image run, which could not name it.
    const bool graph = image->getType().pelnaID == GRAPH_FILE;
    setCheckResults("ファイル名",
                    graph ? "グラフイメージのファイル名を作成できません。データシート交換用データファイルが名付けていない"
                            "グラフイメージには、グラフ種類を入力してください。"
                          : "スケッチイメージのファイル名を作成できません。データシート交換用データファイルが名付けていない"
                            "スケッチイメージには、スケッチ種類（試験方法スケッチには試験方法コードも）を入力してください。",
                    "×", DesignCommonFunction::getXMLSpecialElement(image, graph ? GRAPH_KIND : SKETCH_KIND));
    return false;
}

// Clears the base class's tables and then the three added here; a new key map must join this list,
// or its keys would carry over into the next run. The loop goes over pointers so that the members
// themselves are emptied and not copies.
void DataChecker::clearMaps()
{
    DataCheckerOn::clearMaps();
    for (KeyMap* table : {&m_sheetFiles, &m_imageFiles, &m_photoFiles})
        table->clear();
}

std::unique_ptr<rules_soiltest_100::BoringFileReaderEx> DataChecker::sampleReader(IPelna* bed)
{
    return std::make_unique<BoringFileReaderEx>(bed);
}

std::string DataChecker::getNameData(IPelna* object)
{
    // An image's name is the one it is delivered under, which its sheet's exchange file may give.
    if (object && (object->getType().pelnaID == GRAPH_FILE || object->getType().pelnaID == SKETCH_FILE))
        return object->getImageName();
    return DataCheckerOn::getNameData(object);
}

// Types that return the same map share one set of keys. A graph and a sketch with the same key
// therefore meet in m_imageFiles, as a data sheet and an exchange file do in m_sheetFiles.
DataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    switch (typeId) {
    case DATASHEET_FILE:
    case EXCHANGE_FILE:
        return m_sheetFiles;
    case GRAPH_FILE:
    case SKETCH_FILE:
        return m_imageFiles;
    case PHOTO_FILE:
        return m_photoFiles;
    default:
        return DataCheckerOn::getFileMap(typeId);
    }
}

// Only the STLIST_FILE case uses the result of a check to choose its next step; in the other cases
// the checks run one after another whatever they find.
void DataChecker::checkObject(IPelna* object)
{
    switch (object->getType().pelnaID) {
    case SOILTEST_RECORD:
        checkDTDVersion(object);
        checkDeliveredFolder(object);
        checkRegisterSTListFile(object);
        checkXmlData(object);
        break;
    case STLIST_FILE:
        // The PDF name has to be tried first, because checkSoilTestList reports every name other
        // than STLIST.XML as a wrong format. In the reverse order a correct STLIST.PDF would be
        // reported. Only the XML list has its content checked.
        if (checkSoilTestListPDF(object)) {
            checkFileExist(object);
        } else if (checkSoilTestList(object)) {
            checkFileExist(object);
            checkSTListFile(object, this, "2.10", STLIST_SCHEMA_120);
        }
        break;
    case DATASHEET_FOLDER:
        checkOverlapFolder(object);
        checkLocationName(object);
        checkExistDataFile(object);
        // Degrees, minutes and seconds are compared one by one, so each part that differs gets its
        // own result. The ids are the ones checkDomesticIdoRange uses for latitude, and the next
        // loop has those for longitude.
        for (unsigned id : {1010u, 1050u, 1051u})
            checkLatitude(object, id);
        for (unsigned id : {1011u, 1052u, 1053u})
            checkLongitude(object, id);
        checkDomesticIdoRange(object);
        checkDomesticKeidoRange(object);
        checkSokuchi(object);
        checkAltitude(object);
        checkXmlData(object);
        break;
    case DATASHEET_FILE:
        checkSampleNumber(object);
        checkTopdepthAndBottomdepthCompare(object);
        checkTestDateCompare();
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
        checkXmlData(object);
        checkDataByCodeFile();
        checkExchangeFileRegistered(object);
        break;
    case EXCHANGE_FILE:
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
        checkXmlData(object);
        checkDataSheetFile(object, this, "2.00", DATASHEET_SCHEMA);
        break;
    case GRAPH_FILE:
    case SKETCH_FILE:
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
        checkXmlData(object);
        checkImageDeliveryName(object);
        break;
    case PHOTO_FILE:
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
        checkXmlData(object);
        checkRelateSub(object);
        break;
    default:
        break;
    }
}

// Passes when the folder is not a boring's or its BED file is not found, since there is then
// nothing to compare with.
bool DataChecker::compareWithBed(IPelna* folder, unsigned id, const char* checkContent, const std::string& message)
{
    if (!isBoringFolder(folder) || !searchBoringDataFile(folder))
        return true;
    return compareWithBoringFile(folder, id, checkContent, message.c_str());
}

// Puts the element's own name into the message, so that a mismatch in the minutes can be told from
// one in the degrees although both carry the same check label.
bool DataChecker::comparePart(IPelna* folder, unsigned id, const char* checkContent)
{
    std::string message;
    brisco::formatString(message, "ボーリング交換用データファイルの「%s」と一致していません。",
                         DesignCommonFunction::getXMLSpecialElement(folder, id).c_str());
    return compareWithBed(folder, id, checkContent, message);
}

bool DataChecker::checkLatitude(IPelna* folder, unsigned id)
{
    return comparePart(folder, id, "緯度");
}

bool DataChecker::checkLongitude(IPelna* folder, unsigned id)
{
    return comparePart(folder, id, "経度");
}

// The datum is a single item with a fixed name, so it goes straight to compareWithBed with a ready
// message.
bool DataChecker::checkSokuchi(IPelna* folder)
{
    return compareWithBed(folder, DATUM_ITEM, "測地系", "ボーリング交換用データファイルの「測地系」と一致していません。");
}

// Kinds 2 and 3 are ruled out even when a boring file is named. An empty or non-numeric kind reads
// as 0 and goes on to the file-name test.
bool DataChecker::isBoringFolder(IPelna* folder)
{
    const int kind = std::atoi(DesignCommonFunction::getXMLSpecialData(folder, FOLDER_KIND).c_str());
    if (kind == 2 || kind == 3)
        return false;
    return !DesignCommonFunction::getXMLSpecialData(folder, BORING_FILE_NAME).empty();
}

std::string DataChecker::calcCoordinate(std::string degrees, std::string minutes, std::string seconds)
{
    if (degrees.empty() || minutes.empty() || seconds.empty())
        return std::string();
    // The factors are 1/3600 and 1/60. For 35 degrees, 30 minutes and 36 seconds the sum is 35 +
    // 0.5 + 0.01, written as 35.51000000.
    const double value = std::strtod(seconds.c_str(), nullptr) * 0.0002777777777777778 +
                         std::strtod(minutes.c_str(), nullptr) * 0.016666666666666666 +
                         std::strtod(degrees.c_str(), nullptr);
    std::string out;
    brisco::formatString(out, "%3.8f", value);
    return out;
}

// Checks the three parts one by one and then the position as a whole. The part checks run whatever
// the others find, and the return value reflects only the combined check.
bool DataChecker::checkCoordinateRange(IPelna* folder, unsigned degrees, unsigned minutes, unsigned seconds,
                                       bool latitude)
{
    const std::string d = DesignCommonFunction::getXMLSpecialData(folder, degrees);
    const std::string m = DesignCommonFunction::getXMLSpecialData(folder, minutes);
    const std::string s = DesignCommonFunction::getXMLSpecialData(folder, seconds);
    const std::string degreeElement = DesignCommonFunction::getXMLSpecialElement(folder, degrees);
    if (latitude)
        checkDomesticIdo_do(degreeElement, d);
    else
        checkDomesticKeido_do(degreeElement, d);
    checkDomesticFun(DesignCommonFunction::getXMLSpecialElement(folder, minutes), m);
    checkDomesticByo(DesignCommonFunction::getXMLSpecialElement(folder, seconds), s);
    const std::string coordinate = calcCoordinate(d, m, s);
    // An empty part leaves no decimal position to test, so the combined check is skipped.
    if (coordinate.empty())
        return true;
    return latitude ? checkDomesticIdo(coordinate) : checkDomesticKeido(coordinate);
}

bool DataChecker::checkDomesticIdoRange(IPelna* folder)
{
    return checkCoordinateRange(folder, 1010, 1050, 1051, true);
}

bool DataChecker::checkDomesticKeidoRange(IPelna* folder)
{
    return checkCoordinateRange(folder, 1011, 1052, 1053, false);
}

// Reports nothing itself, which lets checkObject use it as a plain question before it calls
// checkSoilTestList.
bool DataChecker::checkSoilTestListPDF(IPelna* file)
{
    const std::string path = filePathOf(file);
    return !path.empty() && sameText120(brisco::FileInfoGetter::getName(path), STLIST_PDF);
}

// False has two meanings: without a path it is silent, and with a name other than STLIST.XML a
// result has been reported.
bool DataChecker::checkSoilTestList(IPelna* file)
{
    const std::string path = filePathOf(file);
    if (path.empty())
        return false;
    if (sameText120(brisco::FileInfoGetter::getName(path), STLIST_XML))
        return true;
    setCheckResults("土質試験結果一覧表データファイル", "土質試験結果一覧表データファイルはXML形式ではありません。", "×", "");
    return false;
}

// Compares only when both depths are filled in, and hands the comparison the element of the bottom
// depth.
bool DataChecker::checkTopdepthAndBottomdepthCompare(IPelna* file)
{
    const std::string top = DesignCommonFunction::getXMLSpecialData(file, TOP_DEPTH_ITEM);
    const std::string bottom = DesignCommonFunction::getXMLSpecialData(file, BOTTOM_DEPTH_ITEM);
    if (top.empty() || bottom.empty())
        return true;
    return checkTopdepthAndBottomdepth(top, bottom, DesignCommonFunction::getXMLSpecialElement(file, BOTTOM_DEPTH_ITEM));
}

bool DataChecker::checkTestDateCompare()
{
    // The object comes from m_currentObject and not from a parameter, so that member must already
    // be the data sheet being checked.
    IPelna* object = m_currentObject;
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return false;
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    const std::string start = record.getData("試験開始年月日");
    const std::string end = record.getData("試験終了年月日");
    if (start.empty() || end.empty())
        return true;
    // Year, month and day in this order make number order the same as date order: 2024-03-31
    // becomes 20240331, which is less than 20240401 for the next day. A date in another form gives
    // -1 and ends the check below.
    const int from = dateNumber(start);
    const int to = dateNumber(end);
    if (from < 0 || to < 0)
        return true;
    checkNumCompare2("試験開始年月日", "試験終了年月日", from, to, true);
    return true;
}

// Walks the tree below the record twice. The first walk stops at the first data-sheet folder, and
// without one no result list is required. The second marks the lists it finds.
bool DataChecker::checkRegisterSTListFile(IPelna* record)
{
    brisco::TreeNode* start = record ? record->getTreeMainRef() : nullptr;
    if (!start)
        return true;
    bool folders = false;
    brisco::NodeIterator scan(start, false, nullptr);
    for (brisco::TreeNode* node = scan.getNext(); node && !folders; node = scan.getNext())
        folders = node->getReference() && node->getReference()->getType().pelnaID == DATASHEET_FOLDER;
    if (!folders)
        return true;
    struct List {
        const char* name;
        const char* content;
        bool seen = false;
    };
    // One row for each required list; seen carries what the walk found over to the loop that
    // reports missing lists.
    List lists[] = {{STLIST_PDF, "電子土質試験結果一覧表"}, {STLIST_XML, "土質試験結果一覧表データ"}};
    brisco::NodeIterator walk(start, false, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object || object->getType().pelnaID != STLIST_FILE)
            continue;
        const std::string name = brisco::FileInfoGetter::getName(filePathOf(object));
        for (List& list : lists) {
            if (name != list.name)
                continue;
            // The first file of a name only sets seen. A further one with the same name is
            // reported as a duplicate.
            if (list.seen) {
                std::string message;
                brisco::formatString(message, "%sファイル(%s)が２つ登録されています。", list.content, list.name);
                setCheckResults(list.content, message, "×", list.name);
            }
            list.seen = true;
        }
    }
    // Runs after the complete walk, because a list not met so far may still come later in the
    // tree.
    for (const List& list : lists) {
        if (list.seen)
            continue;
        std::string message;
        brisco::formatString(message, "%sファイル(%s)が登録されていません。", list.content, list.name);
        setCheckResults(list.content, message, "×", list.name);
    }
    return true;
}

// False also covers an empty code, an absent master manager and a master that does not load. In
// these cases checkExchangeFileRegistered asks for no file.
bool DataChecker::isExchangeDataPublished(const std::string& testCode)
{
    if (testCode.empty())
        return false;
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    if (!masters)
        return false;
    BoringTestClassMasterOperator classes(masters->getMaster({getIRule()->getProductID(), CHECK_TEST_CLASS_MASTER}),
                                          false);
    if (!classes.initData())
        return false;
    std::vector<brisco::MasterData> entries;
    classes.getTestName(testCode, entries);
    // The entries are compared with the exact code once more, and a single one that names a DTD
    // file is enough.
    return std::any_of(entries.begin(), entries.end(), [&](const brisco::MasterData& entry) {
        return entry.getParam(BoringTestClassMasterOperator::BRG_TESTCODE).toString() == testCode &&
               !entry.getParam(BoringTestClassMasterOperator::BRG_DTDFILE).toString().empty();
    });
}

bool DataChecker::checkExchangeFileRegistered(IPelna* sheet)
{
    if (!isExchangeDataPublished(DesignCommonFunction::getXMLSpecialData(sheet, CHECK_TEST_CODE_ITEM)))
        return true;
    // Goes through all children of the sheet and all files below each place-holder, so the
    // exchange file need not come first. One is enough to pass.
    for (brisco::TreeNode* holder = sheet->getTreeMainRef() ? sheet->getTreeMainRef()->getFirstChild() : nullptr;
         holder; holder = holder->getNextSibling()) {
        if (!holder->getReference() || holder->getReference()->getType().pelnaID != EXCHANGE_HOLDER)
            continue;
        for (brisco::TreeNode* file = holder->getFirstChild(); file; file = file->getNextSibling())
            if (file->getReference() && file->getReference()->getType().pelnaID == EXCHANGE_FILE)
                return true;
    }
    std::string message;
    brisco::formatString(message, "電子データシート(%s)のデータシート交換用データファイルが登録されていません。",
                         sheet->getName().c_str());
    setCheckResults("データシート交換用データファイル", message, "×", "");
    return false;
}

// Decides only for the three elements named below; another element, an empty value or an empty
// path gives RET_UNDECIDED.
brisco::IDataChecker::RET_CODE DataChecker::FindDataInCodeFileEx(const std::string& element, const std::string& value,
                                                                 const std::string& path)
{
    if (value.empty() || path.empty())
        return RET_UNDECIDED;
    if (element != "基準番号" && element != "試験コード" && element != "規格番号")
        return RET_UNDECIDED;
    // Accepted before the file is opened, so this code need not be listed in it.
    if (element == "試験コード" && value == "99999")
        return RET_ACCEPT;
    // Binary mode leaves the bytes as they are. A carriage return then stays at the end of a line,
    // where it does not disturb a substring search. A file that does not open gives no lines and
    // ends in RET_REJECT.
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        if (line.find(value) != std::string::npos)
            return RET_ACCEPT;
    }
    return RET_REJECT;
}

}  // namespace rules_soiltest_120
