/*
 * Checks the soil-test objects one after another and stops at the first one whose results count as
 * failed, so the caller can show them and go on. checkData gathers the targets, empties the
 * duplicate tables and starts the walk; checkNextData resumes it from m_currentObject. checkObject
 * picks the checks by object type, and their order is the order of the findings. The duplicate
 * tables fill up during the walk, so they must last from one stop to the next, and a duplicate is
 * reported at the later object, not at the first. Comparisons with boring data use the BED file
 * related to the data-sheet folder.
 */
#include "rules/rules_soiltest_100/datachecker.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/masters/schemaversions.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "rules/borecheck/borecheck.h"
#include "rules/rules_boring_100/datachecker.h"
#include "rules/rules_soiltest_100/boringfilereaderex.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

// compareWithBed uses one code for both sides, so each of these must name the matching item in the
// folder's record and in the BED file.
constexpr unsigned LOCATION_ITEM = 1009;
constexpr unsigned LATITUDE_ITEM = 1010;
constexpr unsigned LONGITUDE_ITEM = 1011;
constexpr unsigned ALTITUDE_ITEM = 1012;
// The schema type of the soil-test result list, as the boring check library takes it.
constexpr unsigned STLIST_SCHEMA = 10;
constexpr const char* STLIST_CONTENT = "土質試験結果一覧表データファイル";
constexpr const char* STLIST_ROOT = "SOILTESTLIST";

IPelna* parentFolderOf(IPelna* object)
{
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

std::string realPathOf(IPelna* object)
{
    // The role is tested first because the cast by reference throws when the role isn't a real
    // file. Callers take the empty string as "no file".
    if (!object || !object->hasRole(brisco::ROLE_REALFILE))
        return std::string();
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
}

// The object's record, when it has one over an open schema master.
brisco::PelnaXmlData* checkableRecord(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    // Without an open schema master the record can't be asked for its elements; callers then
    // return false without a finding.
    return record.getSchemaMaster() ? &record : nullptr;
}

bool sameTextOf(const std::string& a, const std::string& b)
{
    return cp932::byteLength(a) == cp932::byteLength(b) && cp932::equalsNoCase(a, b);
}

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : BoringDataChecker(rule) {}

DataChecker::~DataChecker() = default;

// Starts a run from the beginning: the target list, the duplicate tables and the current object of
// an earlier run are all dropped before the first check.
bool DataChecker::checkData()
{
    m_targets.clear();
    // A rule may give no sequence operator; the targets are then only what addTreeTargets finds.
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(getIRule()->createPelnaSequenceOperator());
    if (sequence)
        sequence->getSequenceList(m_targets);
    auto* hierarchy = brisco::fetchManager<brisco::HierarchyManager>(getIRule()->getProductID(),
                                                                      brisco::HierarchyManager::MANAGER_ID);
    if (!hierarchy)
        throw brisco::PelnaCoreException();
    // The result list is added after the sequence's objects, so it is checked last.
    addTreeTargets(hierarchy->getRoot());
    clearMaps();
    m_currentObject = nullptr;
    return check();
}

void DataChecker::addTreeTargets(brisco::TreeNode* root)
{
    brisco::PelnaIDFilter list(STLIST_FILE, false);
    brisco::NodeIterator walk(root, true, &list);
    // Only the first node that passes the filter is taken, so at most one result list becomes a
    // target. The tree may have none.
    if (brisco::TreeNode* node = walk.getNext(); node && node->getReference())
        m_targets.push_back(node->getReference());
}

std::unique_ptr<BoringFileReaderEx> DataChecker::sampleReader(IPelna* bed)
{
    return std::make_unique<BoringFileReaderEx>(bed);
}

// Called at the start of a run and not in check, because a duplicate may lie behind a stop: the
// first name is recorded before it and the second is met after it.
void DataChecker::clearMaps()
{
    for (KeyMap* table : {&m_boringFolders, &m_holeFolders, &m_siteFolders, &m_sheetNames, &m_exchangeNames,
                          &m_sheetFiles, &m_exchangeFiles})
        table->clear();
}

bool DataChecker::checkNextData()
{
    return check();
}

// Walks on from m_currentObject and returns true when it stops at a failed object, false when the
// targets are used up. The results are emptied on entry but not between objects. With targets A, B
// and C, where A gives only a remark and B fails, the call returns true with the findings of both
// A and B.
bool DataChecker::check()
{
    m_results.clear();
    for (auto at = rules_boring_100::boringcheck::nextTarget(m_targets, m_currentObject); at != m_targets.end(); ++at) {
        // An empty entry is passed over without becoming the current object, so the walk never
        // resumes from null.
        if (!*at)
            continue;
        // Set before the checks run, since nextTarget finds the place to resume from this object.
        m_currentObject = *at;
        checkObject(*at);
        if (isResultFalse())
            return true;
    }
    return false;
}

// The return values of most checks are ignored here: a failure counts through its finding, and the
// remaining checks of the object still run.
void DataChecker::checkObject(IPelna* object)
{
    switch (object->getType().pelnaID) {
    case SOILTEST_RECORD:
        checkDTDVersion(object);
        checkXmlData(object);
        break;
    case STLIST_FILE:
        // A file that isn't XML gets that one finding only, as the later checks would have nothing
        // to read.
        if (checkSoilTestList(object)) {
            checkFileExist(object);
            // When the boring check library can't handle the list, checkListWithoutSchema does the
            // checks that need no DTD.
            if (!checkBoringOrgFile(object, this, "1.00", STLIST_SCHEMA))
                checkListWithoutSchema(object);
        }
        break;
    case DATASHEET_FOLDER:
        checkOverlapFolder(object);
        checkLocationName(object);
        checkExistDataFile(object);
        checkLatitude(object);
        checkLongitude(object);
        checkDomesticIdoRange(object);
        checkDomesticKeidoRange(object);
        checkAltitude(object);
        checkXmlData(object);
        break;
    case DATASHEET_FILE:
        checkSampleNumber(object);
        checkTopdepthAndBottomdepthCompare(object);
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
        checkXmlData(object);
        break;
    case ORG_FILE:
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

// Only kinds 2 and 3 are excluded. A folder without a kind reads as 0 and is checked like a
// boring's folder.
bool DataChecker::isBoringFolder(IPelna* folder)
{
    const int kind = std::atoi(DesignCommonFunction::getXMLSpecialData(folder, FOLDER_KIND).c_str());
    return kind != 2 && kind != 3;
}

// Each kind has its own table, so a boring's folder and a site folder may share a name without
// being reported.
DataChecker::KeyMap& DataChecker::getFolderNameMap(IPelna* folder)
{
    switch (std::atoi(DesignCommonFunction::getXMLSpecialData(folder, FOLDER_KIND).c_str())) {
    case 1:
        return m_boringFolders;
    case 2:
        return m_holeFolders;
    case 3:
        return m_siteFolders;
    default:
        return m_none;
    }
}

DataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    return m_none;
}

DataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    // Data sheets and exchange files are kept apart, so a file is only matched against files of
    // its own type.
    return typeId == DATASHEET_FILE ? m_sheetFiles : typeId == ORG_FILE ? m_exchangeFiles : m_none;
}

DataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return typeId == DATASHEET_FILE ? m_sheetNames : typeId == ORG_FILE ? m_exchangeNames : m_none;
}

bool DataChecker::checkOverlapFolder(IPelna* folder)
{
    const std::string name = folder->getName();
    if (name.empty())
        return false;
    // Must stay a reference, because the name is recorded in the member table. The first folder of
    // a name is recorded and passes; a second and a third folder of that name are both reported
    // against it.
    KeyMap& names = getFolderNameMap(folder);
    if (names.find(name) == names.end()) {
        names[name] = folder->getID();
        return true;
    }
    setCheckResults("フォルダ名の重複", "フォルダ名が重複してつけられています。", "×", "");
    return false;
}

bool DataChecker::compareWithBed(IPelna* folder, unsigned code, const char* checkContent, const char* message)
{
    // Existing-hole and site folders have no boring to agree with, and a boring's folder without a
    // BED file is passed too. The base comparison would answer false for the latter.
    if (!isBoringFolder(folder) || !searchBoringDataFile(folder))
        return true;
    return compareWithBoringFile(folder, code, checkContent, message);
}

bool DataChecker::checkLocationName(IPelna* folder)
{
    return compareWithBed(folder, LOCATION_ITEM, "地点名",
                          "ボーリング交換用データファイルの「ボーリング名」と一致していません。");
}

bool DataChecker::checkLatitude(IPelna* folder)
{
    // The values are compared as text, not as numbers: "35.5" and "35.50" differ in length (4
    // against 5) and are reported.
    return compareWithBed(folder, LATITUDE_ITEM, "緯度", "ボーリング交換用データファイルの「緯度」と一致していません。");
}

bool DataChecker::checkLongitude(IPelna* folder)
{
    return compareWithBed(folder, LONGITUDE_ITEM, "経度", "ボーリング交換用データファイルの「経度」と一致していません。");
}

bool DataChecker::checkAltitude(IPelna* folder)
{
    // Compared as text like the coordinates, so "12.5" against "12.50" is reported.
    return compareWithBed(folder, ALTITUDE_ITEM, "標高",
                          "ボーリング交換用データファイルの「孔口標高」と一致していません。");
}

bool DataChecker::checkExistDataFile(IPelna* folder)
{
    IPelna* bed = isBoringFolder(folder) ? searchBoringDataFile(folder) : nullptr;
    if (!bed)
        return true;
    // The typed name is compared with the name of the related BED object, without regard to case;
    // the disk isn't looked at.
    if (sameTextOf(bed->getImageName(), DesignCommonFunction::getXMLSpecialData(folder, BORING_FILE_NAME)))
        return true;
    setCheckResults("ボーリング交換用データファイル名", "入力されたファイル名は存在しません。", "×",
                    DesignCommonFunction::getXMLSpecialElement(folder, BORING_FILE_NAME));
    return false;
}

// The element and the flag must go together, since the flag alone picks the limits the value is
// tested against. An empty value passes, while a record that can't be checked gives false without
// a finding.
bool DataChecker::checkRange(IPelna* folder, const char* element, bool latitude)
{
    brisco::PelnaXmlData* record = checkableRecord(folder);
    if (!record)
        return false;
    const std::string value = record->getData(element);
    if (value.empty())
        return true;
    return latitude ? checkDomesticIdo(value) : checkDomesticKeido(value);
}

bool DataChecker::checkDomesticIdoRange(IPelna* folder)
{
    return checkRange(folder, "緯度", true);
}

bool DataChecker::checkDomesticKeidoRange(IPelna* folder)
{
    return checkRange(folder, "経度", false);
}

// False stands for three cases: no related BED file, a file that couldn't be read, and a number
// that isn't in it. An empty sample number is answered with true before the file is opened.
// Otherwise every call reads the BED file anew.
bool DataChecker::existSampleNumber(IPelna* file)
{
    IPelna* bed = searchBoringDataFile(parentFolderOf(file));
    if (!bed)
        return false;
    const std::string sample = DesignCommonFunction::getXMLSpecialData(file, DATASHEET_SAMPLE);
    if (sample.empty())
        return true;
    return sampleReader(bed)->existSampleNumber(sample);
}

bool DataChecker::checkSampleNumber(IPelna* file)
{
    IPelna* folder = parentFolderOf(file);
    // The order matters for cost: the BED file is read only for a file in a boring's folder. A
    // boring's folder without a BED file leads to the finding below, because existSampleNumber is
    // false then.
    if (!folder || !isBoringFolder(folder) || existSampleNumber(file))
        return true;
    setCheckResults("試料番号", "ボーリング交換用データファイル内の「試料採取_試料番号」と一致していません。", "×",
                    DesignCommonFunction::getXMLSpecialElement(file, DATASHEET_SAMPLE));
    return false;
}

bool DataChecker::checkSampleZero(IPelna* file)
{
    IPelna* folder = parentFolderOf(file);
    const int kind = std::atoi(DesignCommonFunction::getXMLSpecialData(folder, FOLDER_KIND).c_str());
    if (kind == 3 || !DesignCommonFunction::getXMLSpecialData(file, DATASHEET_SAMPLE).empty())
        return true;
    setCheckResults("試料番号", "試料番号を入力して下さい。", "×",
                    DesignCommonFunction::getXMLSpecialElement(file, DATASHEET_SAMPLE));
    return false;
}

bool DataChecker::checkTopdepthAndBottomdepthCompare(IPelna* file)
{
    brisco::PelnaXmlData* record = checkableRecord(file);
    if (!record)
        return false;
    const std::string top = record->getData("試験上端深度");
    const std::string bottom = record->getData("試験下端深度");
    // One empty depth is enough to pass here. The base check would read it as 0 and report a top
    // of "3.0" with an empty bottom.
    if (top.empty() || bottom.empty())
        return true;
    return checkTopdepthAndBottomdepth(top, bottom, "試験下端深度");
}

bool DataChecker::checkDuplicateIn(IPelna* file, const std::string& key, const char* checkContent, const char* message)
{
    if (key.empty())
        return false;
    KeyMap& table = getFileMap(file->getType().pelnaID);
    if (table.find(key) != table.end() && isSameFolder(file, table)) {
        setCheckResults(checkContent, message, "×", "");
        return false;
    }
    // A key known from another folder is overwritten, so the table holds the ID of the file that
    // last passed with it.
    table[key] = file->getID();
    return true;
}

bool DataChecker::checkOverLapFileName(IPelna* file)
{
    return checkDuplicateIn(file, getNameData(file), "重複ファイル名", "ファイル名が重複してつけられています。");
}

bool DataChecker::checkOverLapFile(IPelna* file)
{
    // The real path is also the key isSameFolder looks up. Two sheets on one path in the same
    // folder give a finding at the second; in two different folders both pass.
    return checkDuplicateIn(file, realPathOf(file), "重複ファイル", "フォルダ内に同じパスのファイルが含まれています。");
}

// The table holds only IDs, so the recorded file is fetched from the object manager and its parent
// node compared with this file's. A path not recorded yet, or an ID that no longer gives an
// object, means "not the same folder".
bool DataChecker::isSameFolder(IPelna* file, KeyMap& table)
{
    const std::string path = realPathOf(file);
    if (path.empty())
        return false;
    const auto recorded = table.find(path);
    if (recorded == table.end())
        return false;
    auto* objects = brisco::fetchManager<brisco::ObjectManager>(getIRule()->getProductID(),
                                                                 brisco::ObjectManager::MANAGER_ID);
    IPelna* other = objects->getIPelna(recorded->second);
    brisco::TreeNode* mine = file->getTreeMainRef();
    brisco::TreeNode* theirs = other ? other->getTreeMainRef() : nullptr;
    return mine && theirs && mine->getParentNode() == theirs->getParentNode();
}

void DataChecker::checkListWithoutSchema(IPelna* file)
{
    const std::string path = realPathOf(file);
    std::error_code missing;
    // A missing file gets no finding here, because checkObject has already run checkFileExist on
    // it. The error code keeps is_regular_file from throwing on a path it can't query.
    if (path.empty() || !std::filesystem::is_regular_file(path, missing))
        return;
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    // The root element is looked at only after a successful load, since a failed one leaves no
    // document to ask.
    if (!document->load(path, false))
        setCheckResults(STLIST_CONTENT, "土質試験結果一覧表データファイルがXMLとして読み込めません。", "×", "");
    else if (document->getDocument().getDocumentElement().getValue() != STLIST_ROOT)
        setCheckResults(STLIST_CONTENT, std::string("土質試験結果一覧表データファイルのルート要素が") + STLIST_ROOT +
                                            "ではありません。",
                        "×", "");
    // This remark is added for every list file that exists, whatever the two tests above gave, to
    // say that the content wasn't validated by a DTD.
    setCheckResults(STLIST_CONTENT,
                    "バージョン1.00の土質試験結果一覧表データファイルはDTDが公開されていないため、DTDによる検証ができません。",
                    "△", "");
}

bool DataChecker::checkSoilTestList(IPelna* file)
{
    const std::string path = realPathOf(file);
    // An object without a path gives false with no finding, and checkObject then leaves out the
    // remaining checks of the list.
    if (path.empty())
        return false;
    // The extension is compared without regard to case, so "xml" passes as well as "XML".
    if (sameTextOf(brisco::FileInfoGetter::getExt(path), "XML"))
        return true;
    setCheckResults("土質試験結果一覧表データファイル", "土質試験結果一覧表データファイルはXML形式ではありません。", "×", "");
    return false;
}

}  // namespace rules_soiltest_100
