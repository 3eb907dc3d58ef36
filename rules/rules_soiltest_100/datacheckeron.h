/*
 * Builds a run's target list in checkData and walks it in check, which hands each object to
 * checkObject and returns as soon as findings stand. checkNextData re-enters the same walk from
 * m_currentObject, so checkData has to come first: it fills the targets, empties the maps and
 * resets the position. The maps live for the whole run and remember the names and paths met so
 * far, which is why the first holder of a folder name passes and a later one is reported. Target
 * list, position, findings and the search for a folder's BED file come from the template's base
 * class.
 */
#pragma once
// The data check of the soil-test folder (guideline 1.00) on the boring checks of a generation
// (the base): its objects in delivery order, then the soil-test result list, each with the checks
// of its type: the management record's version and values; the result list's format, existence
// and content (through the boring check library); a data-sheet folder's name (unique within its
// kind), and for a boring's folder its name, file name, coordinates and altitude against the
// related BED file; a data sheet's sample number and depths; duplicate files within a folder. A
// run pauses after each object with findings. The checker of guideline 1.20 stands on it over the
// boring checks of its own generation.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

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
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "rules/borecheck/borecheck.h"
#include "rules/rules_boring_100/datachecker.h"
#include "rules/rules_soiltest_100/boringfilereaderex.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

namespace datacheck {

// Item codes that compareWithBed passes on to compareWithBoringFile; one code serves for the
// folder's record and for the BED file alike.
inline constexpr unsigned LOCATION_ITEM = 1009;
inline constexpr unsigned LATITUDE_ITEM = 1010;
inline constexpr unsigned LONGITUDE_ITEM = 1011;
inline constexpr unsigned ALTITUDE_ITEM = 1012;
// The schema type of the soil-test result list, as the boring check library takes it.
inline constexpr unsigned STLIST_SCHEMA = 10;
// Heading of the findings from checkListWithoutSchema. checkSoilTestList passes the same wording
// as a literal, so a change here needs one there too.
inline constexpr const char* STLIST_CONTENT = "土質試験結果一覧表データファイル";
inline constexpr const char* STLIST_ROOT = "SOILTESTLIST";

// Null at any step gives null: no object, an object outside the tree, or a node without a parent.
// A parent node may also hold no object, so callers have to test the result.
inline brisco::IPelna* parentFolderOf(brisco::IPelna* object)
{
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

// An empty string means that there is no object or that it has no real-file role; callers take it
// as "no file to check". The reference cast throws std::bad_cast, instead of giving null, if the
// role is of another class.
inline std::string realPathOf(brisco::IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_REALFILE))
        return std::string();
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
}

// The object's record, when it has one over an open schema master.
inline brisco::PelnaXmlData* checkableRecord(brisco::IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    // The cast yields a reference into the object's own role, so the pointer returned below is
    // borrowed and must not be deleted or kept beyond the object.
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    return record.getSchemaMaster() ? &record : nullptr;
}

// Letter case is ignored but the CP932 byte lengths must match as well: "b0001.xml" and
// "B0001.XML" are both 9 bytes and count as the same, while a name that is only the beginning of
// another does not.
inline bool sameTextOf(const std::string& a, const std::string& b)
{
    return cp932::byteLength(a) == cp932::byteLength(b) && cp932::equalsNoCase(a, b);
}

}  // namespace datacheck

// Base is the boring checker of one generation. Since it is a template parameter, its members are
// not found by plain name lookup: calls to them need "this->", and KeyMap has to be declared again
// here. Dropping either breaks compilation.
template <class Base>
class DataCheckerOn : public Base {
public:
    using KeyMap = brisco::IDataChecker::KeyMap;

    explicit DataCheckerOn(brisco::IRule* rule) : Base(rule) {}
    ~DataCheckerOn() override = default;

    bool checkData() override;
    bool checkNextData() override;
    bool checkOverLapFile(brisco::IPelna* object) override;
    bool checkOverLapFileName(brisco::IPelna* object) override;
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    // True when it stopped at an object with findings, false at the end of the run.
    virtual bool check();
    virtual bool checkOverlapFolder(brisco::IPelna* folder);
    virtual KeyMap& getFolderNameMap(brisco::IPelna* folder);
    virtual bool checkLocationName(brisco::IPelna* folder);
    // For derived checkers: a data sheet outside a site folder names its sample.
    virtual bool checkSampleZero(brisco::IPelna* file);
    virtual bool checkSampleNumber(brisco::IPelna* file);
    virtual bool checkLatitude(brisco::IPelna* folder);
    virtual bool checkLongitude(brisco::IPelna* folder);
    virtual bool checkExistDataFile(brisco::IPelna* folder);
    virtual bool checkAltitude(brisco::IPelna* folder);
    // Whether the file recorded under the file's path lies in the file's folder.
    virtual bool isSameFolder(brisco::IPelna* file, KeyMap& table);
    virtual bool checkSoilTestList(brisco::IPelna* file);
    // A list the boring check library finds no schema for (no DTD of 1.00 is published): checked for
    // being XML with the list's root, and the user told that it was not validated.
    void checkListWithoutSchema(brisco::IPelna* file);
    virtual bool checkTopdepthAndBottomdepthCompare(brisco::IPelna* file);
    virtual bool checkDomesticIdoRange(brisco::IPelna* folder);
    virtual bool checkDomesticKeidoRange(brisco::IPelna* folder);
    virtual bool existSampleNumber(brisco::IPelna* file);
    // Unless its kind is an existing hole's (2) or a site's (3).
    virtual bool isBoringFolder(brisco::IPelna* folder);
    // The checks of the object's type.
    virtual void checkObject(brisco::IPelna* object);
    // Appends the objects outside the delivery order that a run checks after it: the result list.
    virtual void addTreeTargets(brisco::TreeNode* root);
    // Empties the folder-name and file maps for a new run.
    virtual void clearMaps();
    // The reader of the BED file's sample numbers, of the BED version of the guideline.
    virtual std::unique_ptr<BoringFileReaderEx> sampleReader(brisco::IPelna* bed);

private:
    // A boring folder's special item against the same item of its BED file.
    bool compareWithBed(brisco::IPelna* folder, unsigned code, const char* checkContent, const char* message);
    bool checkRange(brisco::IPelna* folder, const char* element, bool latitude);
    bool checkDuplicateIn(brisco::IPelna* file, const std::string& key, const char* checkContent, const char* message);

    // One table per folder kind, from name to the ID of the object holding it, so a boring's
    // folder and a site's folder may bear the same name.
    KeyMap m_boringFolders, m_holeFolders, m_siteFolders;
    KeyMap m_sheetNames, m_exchangeNames;
    // From key to object ID, not to a pointer: isSameFolder looks the object up again in the
    // ObjectManager and copes with an ID that no longer yields one.
    KeyMap m_sheetFiles, m_exchangeFiles;
    // Handed out where a kind or type has no table of its own, since the getters return references
    // and cannot answer "none".
    KeyMap m_none;
};


// Starts a new run and goes on to the first object with findings; the result has the meaning of
// check's.
template <class Base>
bool DataCheckerOn<Base>::checkData()
{
    this->m_targets.clear();
    // The caller owns the operator the rule creates. Without one the run is not refused; it then
    // covers just what addTreeTargets appends.
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(this->getIRule()->createPelnaSequenceOperator());
    if (sequence)
        sequence->getSequenceList(this->m_targets);
    auto* hierarchy = brisco::fetchManager<brisco::HierarchyManager>(this->getIRule()->getProductID(),
                                                                      brisco::HierarchyManager::MANAGER_ID);
    if (!hierarchy)
        throw brisco::PelnaCoreException();
    // Has to follow getSequenceList, so that the result list stands behind the delivery order.
    addTreeTargets(hierarchy->getRoot());
    // Names left from an earlier run would make each unchanged folder a duplicate of itself.
    clearMaps();
    this->m_currentObject = nullptr;
    return check();
}

template <class Base>
void DataCheckerOn<Base>::addTreeTargets(brisco::TreeNode* root)
{
    brisco::PelnaIDFilter list(STLIST_FILE, false);
    brisco::NodeIterator walk(root, true, &list);
    // getNext is called once, so at most one result list joins the targets, and none when the walk
    // finds no node or the node holds no object.
    if (brisco::TreeNode* node = walk.getNext(); node && node->getReference())
        this->m_targets.push_back(node->getReference());
}

template <class Base>
std::unique_ptr<BoringFileReaderEx> DataCheckerOn<Base>::sampleReader(brisco::IPelna* bed)
{
    // Override this to read sample numbers from a BED file of another version; existSampleNumber
    // gets its reader from here alone.
    return std::make_unique<BoringFileReaderEx>(bed);
}

template <class Base>
void DataCheckerOn<Base>::clearMaps()
{
    for (KeyMap* table : {&m_boringFolders, &m_holeFolders, &m_siteFolders, &m_sheetNames, &m_exchangeNames,
                          &m_sheetFiles, &m_exchangeFiles})
        table->clear();
}

template <class Base>
bool DataCheckerOn<Base>::checkNextData()
{
    return check();
}

template <class Base>
bool DataCheckerOn<Base>::check()
{
    // Drops the findings of the previous pause, so the caller has to take them before it continues
    // the run.
    this->m_results.clear();
    for (auto at = rules_boring_100::boringcheck::nextTarget(this->m_targets, this->m_currentObject); at != this->m_targets.end(); ++at) {
        if (!*at)
            continue;
        // Set before the checks run, so that after a pause the next call knows which object was
        // done last. Null entries are skipped above and never become the position.
        this->m_currentObject = *at;
        checkObject(*at);
        if (this->isResultFalse())
            return true;
    }
    return false;
}

template <class Base>
void DataCheckerOn<Base>::checkObject(brisco::IPelna* object)
{
    switch (object->getType().pelnaID) {
    case SOILTEST_RECORD:
        this->checkDTDVersion(object);
        this->checkXmlData(object);
        break;
    case STLIST_FILE:
        // A list that is not XML, or has no path, gets no further checks. The library's check
        // comes next, and its false result leads to the reduced check without a schema.
        if (checkSoilTestList(object)) {
            this->checkFileExist(object);
            if (!checkBoringOrgFile(object, this, "1.00", datacheck::STLIST_SCHEMA))
                checkListWithoutSchema(object);
        }
        break;
    case DATASHEET_FOLDER:
        // The return values are ignored on purpose of the walk: one failed check does not keep the
        // others from running, so a single pause can show several findings for the folder.
        checkOverlapFolder(object);
        checkLocationName(object);
        checkExistDataFile(object);
        checkLatitude(object);
        checkLongitude(object);
        checkDomesticIdoRange(object);
        checkDomesticKeidoRange(object);
        checkAltitude(object);
        this->checkXmlData(object);
        break;
    case DATASHEET_FILE:
        checkSampleNumber(object);
        checkTopdepthAndBottomdepthCompare(object);
        // The name check has to precede the path check. checkOverLapFile records this file's own
        // path; after that isSameFolder would find the file itself, and a name already known from
        // another folder would count as a duplicate.
        checkOverLapFileName(object);
        checkOverLapFile(object);
        this->checkFileExist(object);
        this->checkXmlData(object);
        break;
    case ORG_FILE:
        checkOverLapFileName(object);
        checkOverLapFile(object);
        this->checkFileExist(object);
        this->checkXmlData(object);
        this->checkRelateSub(object);
        break;
    default:
        break;
    }
}

template <class Base>
bool DataCheckerOn<Base>::isBoringFolder(brisco::IPelna* folder)
{
    // An empty or non-numeric kind becomes 0 and so counts as a boring's folder: "" and "1" give
    // true, "2" and "3" give false.
    const int kind = std::atoi(vanto::DesignCommonFunction::getXMLSpecialData(folder, FOLDER_KIND).c_str());
    return kind != 2 && kind != 3;
}

template <class Base>
typename DataCheckerOn<Base>::KeyMap& DataCheckerOn<Base>::getFolderNameMap(brisco::IPelna* folder)
{
    switch (std::atoi(vanto::DesignCommonFunction::getXMLSpecialData(folder, FOLDER_KIND).c_str())) {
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

template <class Base>
typename DataCheckerOn<Base>::KeyMap& DataCheckerOn<Base>::getSerialMap(unsigned)
{
    // The type is ignored; whatever is asked for, the answer is the same shared table.
    return m_none;
}

template <class Base>
typename DataCheckerOn<Base>::KeyMap& DataCheckerOn<Base>::getFileMap(unsigned typeId)
{
    return typeId == DATASHEET_FILE ? m_sheetFiles : typeId == ORG_FILE ? m_exchangeFiles : m_none;
}

template <class Base>
typename DataCheckerOn<Base>::KeyMap& DataCheckerOn<Base>::getFileNameMap(unsigned typeId)
{
    return typeId == DATASHEET_FILE ? m_sheetNames : typeId == ORG_FILE ? m_exchangeNames : m_none;
}

template <class Base>
bool DataCheckerOn<Base>::checkOverlapFolder(brisco::IPelna* folder)
{
    const std::string name = folder->getName();
    // A folder without a name returns false but adds no finding here.
    if (name.empty())
        return false;
    KeyMap& names = getFolderNameMap(folder);
    if (names.find(name) == names.end()) {
        // Only the first holder is recorded. With three folders of one kind called "A", the first
        // passes and the second and third are each reported.
        names[name] = folder->getID();
        return true;
    }
    this->setCheckResults("フォルダ名の重複", "フォルダ名が重複してつけられています。", "×", "");
    return false;
}

template <class Base>
bool DataCheckerOn<Base>::compareWithBed(brisco::IPelna* folder, unsigned code, const char* checkContent, const char* message)
{
    // True also means "nothing to compare": folders of kinds 2 and 3, and borings whose BED file
    // is not found, pass without a finding.
    if (!isBoringFolder(folder) || !this->searchBoringDataFile(folder))
        return true;
    return this->compareWithBoringFile(folder, code, checkContent, message);
}

template <class Base>
bool DataCheckerOn<Base>::checkLocationName(brisco::IPelna* folder)
{
    return compareWithBed(folder, datacheck::LOCATION_ITEM, "地点名",
                          "ボーリング交換用データファイルの「ボーリング名」と一致していません。");
}

template <class Base>
bool DataCheckerOn<Base>::checkLatitude(brisco::IPelna* folder)
{
    return compareWithBed(folder, datacheck::LATITUDE_ITEM, "緯度", "ボーリング交換用データファイルの「緯度」と一致していません。");
}

template <class Base>
bool DataCheckerOn<Base>::checkLongitude(brisco::IPelna* folder)
{
    return compareWithBed(folder, datacheck::LONGITUDE_ITEM, "経度", "ボーリング交換用データファイルの「経度」と一致していません。");
}

template <class Base>
bool DataCheckerOn<Base>::checkAltitude(brisco::IPelna* folder)
{
    return compareWithBed(folder, datacheck::ALTITUDE_ITEM, "標高",
                          "ボーリング交換用データファイルの「孔口標高」と一致していません。");
}

template <class Base>
bool DataCheckerOn<Base>::checkExistDataFile(brisco::IPelna* folder)
{
    // For kinds 2 and 3 the search is not made at all, and a BED file that is not found passes
    // here; the check compares names only once a file is related.
    brisco::IPelna* bed = isBoringFolder(folder) ? this->searchBoringDataFile(folder) : nullptr;
    if (!bed)
        return true;
    // Compares the related file's own name with the one entered in the folder's record, ignoring
    // case. The finding carries the record's element for that name.
    if (datacheck::sameTextOf(bed->getImageName(), vanto::DesignCommonFunction::getXMLSpecialData(folder, BORING_FILE_NAME)))
        return true;
    this->setCheckResults("ボーリング交換用データファイル名", "入力されたファイル名は存在しません。", "×",
                    vanto::DesignCommonFunction::getXMLSpecialElement(folder, BORING_FILE_NAME));
    return false;
}

template <class Base>
bool DataCheckerOn<Base>::checkRange(brisco::IPelna* folder, const char* element, bool latitude)
{
    brisco::PelnaXmlData* record = datacheck::checkableRecord(folder);
    // False here comes without a finding: the folder has no record, or its record has no schema
    // master. An empty value passes, since there is no number to hold against the range.
    if (!record)
        return false;
    const std::string value = record->getData(element);
    if (value.empty())
        return true;
    return latitude ? this->checkDomesticIdo(value) : this->checkDomesticKeido(value);
}

template <class Base>
bool DataCheckerOn<Base>::checkDomesticIdoRange(brisco::IPelna* folder)
{
    return checkRange(folder, "緯度", true);
}

template <class Base>
bool DataCheckerOn<Base>::checkDomesticKeidoRange(brisco::IPelna* folder)
{
    return checkRange(folder, "経度", false);
}

template <class Base>
bool DataCheckerOn<Base>::existSampleNumber(brisco::IPelna* file)
{
    // The BED file is looked for from the sheet's parent folder, and its absence gives false even
    // when the sheet's sample number is empty. With a BED file at hand an empty number passes.
    brisco::IPelna* bed = this->searchBoringDataFile(datacheck::parentFolderOf(file));
    if (!bed)
        return false;
    const std::string sample = vanto::DesignCommonFunction::getXMLSpecialData(file, DATASHEET_SAMPLE);
    if (sample.empty())
        return true;
    return sampleReader(bed)->existSampleNumber(sample);
}

template <class Base>
bool DataCheckerOn<Base>::checkSampleNumber(brisco::IPelna* file)
{
    brisco::IPelna* folder = datacheck::parentFolderOf(file);
    // The order matters: a sheet without a parent folder, or in a folder of kind 2 or 3, passes
    // before any BED file is looked for. In a boring's folder a BED file that is not found leads
    // to the same finding as an unknown number.
    if (!folder || !isBoringFolder(folder) || existSampleNumber(file))
        return true;
    this->setCheckResults("試料番号", "ボーリング交換用データファイル内の「試料採取_試料番号」と一致していません。", "×",
                    vanto::DesignCommonFunction::getXMLSpecialElement(file, DATASHEET_SAMPLE));
    return false;
}

template <class Base>
bool DataCheckerOn<Base>::checkSampleZero(brisco::IPelna* file)
{
    brisco::IPelna* folder = datacheck::parentFolderOf(file);
    const int kind = std::atoi(vanto::DesignCommonFunction::getXMLSpecialData(folder, FOLDER_KIND).c_str());
    // Just kind 3 may leave the number empty; an existing hole's folder (2) is held to it like a
    // boring's.
    if (kind == 3 || !vanto::DesignCommonFunction::getXMLSpecialData(file, DATASHEET_SAMPLE).empty())
        return true;
    this->setCheckResults("試料番号", "試料番号を入力して下さい。", "×",
                    vanto::DesignCommonFunction::getXMLSpecialElement(file, DATASHEET_SAMPLE));
    return false;
}

template <class Base>
bool DataCheckerOn<Base>::checkTopdepthAndBottomdepthCompare(brisco::IPelna* file)
{
    brisco::PelnaXmlData* record = datacheck::checkableRecord(file);
    if (!record)
        return false;
    const std::string top = record->getData("試験上端深度");
    const std::string bottom = record->getData("試験下端深度");
    // The comparison needs both depths; with one of them empty there is no finding from this
    // check.
    if (top.empty() || bottom.empty())
        return true;
    return this->checkTopdepthAndBottomdepth(top, bottom, "試験下端深度");
}

template <class Base>
bool DataCheckerOn<Base>::checkDuplicateIn(brisco::IPelna* file, const std::string& key, const char* checkContent, const char* message)
{
    // An empty key, such as the path of an object without a real file, returns false without a
    // finding and is not recorded.
    if (key.empty())
        return false;
    KeyMap& table = getFileMap(file->getType().pelnaID);
    if (table.find(key) != table.end() && isSameFolder(file, table)) {
        this->setCheckResults(checkContent, message, "×", "");
        return false;
    }
    // Reached also when the key is known but from another folder. The entry then moves to this
    // file, so later files are compared with the latest holder, not the first.
    table[key] = file->getID();
    return true;
}

template <class Base>
bool DataCheckerOn<Base>::checkOverLapFileName(brisco::IPelna* file)
{
    return checkDuplicateIn(file, this->getNameData(file), "重複ファイル名", "ファイル名が重複してつけられています。");
}

template <class Base>
bool DataCheckerOn<Base>::checkOverLapFile(brisco::IPelna* file)
{
    // The key is the same real path that isSameFolder looks up, so a finding needs an earlier file
    // with this path whose tree node has the same parent.
    return checkDuplicateIn(file, datacheck::realPathOf(file), "重複ファイル", "フォルダ内に同じパスのファイルが含まれています。");
}

template <class Base>
bool DataCheckerOn<Base>::isSameFolder(brisco::IPelna* file, KeyMap& table)
{
    const std::string path = datacheck::realPathOf(file);
    if (path.empty())
        return false;
    const auto recorded = table.find(path);
    if (recorded == table.end())
        return false;
    // The table holds IDs, so the earlier file is fetched by ID. It counts as being in the same
    // folder only if both objects are in the tree and their nodes share one parent node.
    auto* objects = brisco::fetchManager<brisco::ObjectManager>(this->getIRule()->getProductID(),
                                                                 brisco::ObjectManager::MANAGER_ID);
    brisco::IPelna* other = objects->getIPelna(recorded->second);
    brisco::TreeNode* mine = file->getTreeMainRef();
    brisco::TreeNode* theirs = other ? other->getTreeMainRef() : nullptr;
    return mine && theirs && mine->getParentNode() == theirs->getParentNode();
}

template <class Base>
void DataCheckerOn<Base>::checkListWithoutSchema(brisco::IPelna* file)
{
    const std::string path = datacheck::realPathOf(file);
    std::error_code missing;
    // Says nothing about a file that is not there, as checkObject has run checkFileExist before.
    // The error_code form keeps a failing file query from throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, missing))
        return;
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document->load(path, false))
        this->setCheckResults(datacheck::STLIST_CONTENT, "土質試験結果一覧表データファイルがXMLとして読み込めません。", "×", "");
    else if (document->getDocument().getDocumentElement().getValue() != datacheck::STLIST_ROOT) {
        std::string message = "土質試験結果一覧表データファイルのルート要素が";
        message.append(datacheck::STLIST_ROOT).append("ではありません。");
        this->setCheckResults(datacheck::STLIST_CONTENT, message, "×", "");
    }
    // Added whenever the file exists, also after a load or root finding above, so a broken list
    // shows two entries: "×" for the defect and "△" for the validation that could not be done.
    this->setCheckResults(datacheck::STLIST_CONTENT,
                          "バージョン1.00の土質試験結果一覧表データファイルはDTDが公開されていないため、DTDによる検証ができません。",
                          "△", "");
}

template <class Base>
bool DataCheckerOn<Base>::checkSoilTestList(brisco::IPelna* file)
{
    const std::string path = datacheck::realPathOf(file);
    if (path.empty())
        return false;
    // Judges by the extension alone, in any letter case, without opening the file; whether the
    // content is XML shows in the later checks.
    if (datacheck::sameTextOf(brisco::FileInfoGetter::getExt(path), "XML"))
        return true;
    this->setCheckResults("土質試験結果一覧表データファイル", "土質試験結果一覧表データファイルはXML形式ではありません。", "×", "");
    return false;
}

}  // namespace rules_soiltest_100
