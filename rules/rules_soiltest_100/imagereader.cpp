/*
 * Reads the soil tests of a delivery medium into the project. readImageXMLFile (the XML alone) and
 * readAllImage (a whole medium) both make a work copy with its DTD, register the result list,
 * parse the copy and hand it to readDocument. That walk passes each known group to a setter, which
 * stores the items in the XML data of objects found in the hierarchy and moves the shared node
 * past the group only when it succeeds. Data sheets and exchange files are registered on the way,
 * before their own items are stored. Whether m_files is set decides how soilFile looks for a file.
 */
#include "rules/rules_soiltest_100/imagereader.h"

#include <cstdlib>
#include <list>
#include <map>
#include <memory>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/elementruns.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/files.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"
#include "rules/rules_boring_100/imagereader.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_soiltest_100/basedatagroup.h"
#include "rules/rules_soiltest_100/assistfilereader.h"
#include "rules/rules_soiltest_100/folderrequest.h"
#include "rules/rules_soiltest_100/namingrule.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using rules_boring_100::reportReadFailure;
using rules_boring_100::sectionread::isSimple;
using rules_boring_100::sectionread::sameName;
using rules_boring_100::sectionread::textOf;

namespace {

constexpr unsigned SOIL_TEST_SCHEMA = 9;
constexpr unsigned BORING_TOP_FOLDER = 5000;
constexpr const char* TEST_DIRECTORY = "BORING/TEST";
constexpr const char* EXCHANGE_NAME = "データシート交換用データのファイル名";

// A single name of a file or folder; "" when it would lead elsewhere.
std::string ownName(const std::string& name)
{
    // A slash left in the result means more than one level, so a name such as "A/B.XML" gives "".
    const std::string own = pelna::path::inside("", name);
    return own.empty() || own.find('/') != std::string::npos ? std::string() : own;
}

// The appearance code of the element's schema item; 0 for an element the schema does not know.
unsigned appearanceOf(brisco::SchemaMasterOperator& schema, const std::string& name)
{
    const brisco::MasterData item = schema.getElement(name);
    if (item.isNull())
        return 0;
    // atoi gives 0 for a text that does not begin with a number, so an item without a usable code
    // reads the same as an unknown element.
    return static_cast<unsigned>(std::atoi(item.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toString().c_str()));
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : IImageReader(rule) {}

ImageReader::~ImageReader() = default;

unsigned ImageReader::getSchemaType()
{
    return SOIL_TEST_SCHEMA;
}

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    // The copies of the management file and of its DTD both take their version from here, so the
    // two belong together.
    return brisco::imagereadfiles::schemaVersion(SOIL_TEST_SCHEMA, "1.00");
}

IPelna* ImageReader::firstOfType(unsigned typeId)
{
    brisco::PelnaIDFilter filter(typeId, true);
    brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

IPelna* ImageReader::getIPelna(std::string name)
{
    brisco::PelnaIDFilter filter(DATASHEET_FOLDER, true);
    brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
    // The name must match exactly, and the first folder that has it wins. No folder is created
    // here: when none matches, setBoringTestInfo fails for that group.
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext())
        if (node->getReference() && node->getReference()->getName() == name)
            return node->getReference();
    return nullptr;
}

IPelna* ImageReader::getOrgIPelna(IPelna* folder)
{
    // Accepts null, so the result of getIPelna can be passed on unchecked.
    brisco::TreeNode* node = folder ? folder->getTreeMainRef() : nullptr;
    if (!node)
        return nullptr;
    brisco::PelnaIDFilter filter(ORG_FOLDER, true);
    brisco::NodeIterator walk(node, true, &filter);
    brisco::TreeNode* found = walk.getNext();
    return found ? found->getReference() : nullptr;
}

std::string ImageReader::copyXML(std::string source, std::string root)
{
    return brisco::imagereadfiles::copyManagementFile(getSchemaMaster(), source, pelna::path::join(root, TEST_DIRECTORY));
}

bool ImageReader::copyDTD(std::string root)
{
    return brisco::imagereadfiles::copySchemaFile(getSchemaMaster(), pelna::path::join(root, TEST_DIRECTORY));
}

std::string ImageReader::workCopy(const std::string& path)
{
    const std::string temp = brisco::imagereadfiles::readFolder(TEST_DIRECTORY);
    if (temp.empty())
        return {};
    const std::string work = copyXML(path, temp);
    // The DTD goes into the same directory as the XML copy, where a document that names its DTD by
    // a relative path finds it in the validating read. Without an XML copy there is nothing to
    // validate.
    if (!work.empty())
        copyDTD(temp);
    return work;
}

bool ImageReader::readConvertFile(ConvertList&, std::string, bool)
{
    MessageBox(nullptr, "土質試験の古い版の納品媒体は、この版のプロジェクトには変換できません。", "", MB_OK | MB_ICONWARNING);
    return false;
}

bool ImageReader::convertsOlderMedia()
{
    return false;
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    const std::string work = workCopy(path);
    if (work.empty())
        return false;
    // Uses the path on the medium, not the work copy: the data files lie beside the original, and
    // only the XML and the DTD were copied. The result is not looked at, as an image may come
    // without the list.
    setBrgTestStListData(path);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    // Without `info`, or with its flag off, values already in the project are kept and only empty
    // ones are filled.
    return readDocument(*document, info && info->flag, path);
}

bool ImageReader::readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned,
                               unsigned)
{
    getHierarchy();
    const std::string work = brisco::imagereadfiles::preparedCopy(workRoot, TEST_DIRECTORY, getXMLName());
    // A medium without GRNDTST.XML holds no soil tests: nothing to read.
    if (work.empty())
        return false;
    const std::string relative = pelna::path::join(TEST_DIRECTORY, getXMLName());
    copyDTD(workRoot);
    const std::string source = brisco::mediumfiles::folderOrName(sourceRoot, relative);
    // Has to stand before the result list and the document are read, since soilFile looks in
    // m_files for both.
    const brisco::imagereadfiles::WholeReadFiles during(m_files, &files);
    setBrgTestStListData(source);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    // A whole read overwrites what the project holds; there is no flag for it as in
    // readImageXMLFile.
    if (!readDocument(*document, true, source))
        return false;
    try {
        // Comes last because the roles go to file objects that the steps above register. It throws
        // when the boring or soil-test folder is missing.
        addMediaRoleToAll(files);
    } catch (...) {
        reportReadFailure(SOILTEST_FOLDER);
        return false;
    }
    return true;
}

bool ImageReader::readDocument(XcsXmlDOMDocument& document, bool overwrite, const std::string& xmlPath)
{
    try {
        // `node` is the one cursor of the walk. Each branch must move it or leave the loop,
        // otherwise the same element would be met for ever.
        XcsXmlNode node = document.getDocument().getDocumentElement();
        while (!node.isNull()) {
            if (node.getFirstChild().isNull()) {
                // A leaf holds no group; checkEnd moves the cursor on or says that the document is
                // finished.
                if (checkEnd(node))
                    break;
                continue;
            }
            const std::string name = node.getValue();
            if (isBaseDataGroup(name)) {
                // On success the setter has already moved `node` to the next sibling. On failure
                // it leaves `node` where it was, so the step below skips just the failed group.
                // Moving in both places would lose the group after it.
                if (!setBrgTestBaseData(node, overwrite)) {
                    reportReadFailure(SOILTEST_RECORD);
                    // A failed group is reported and the walk goes on, so the method can return
                    // true although some groups were not read. Without a next sibling `node`
                    // becomes null and the loop ends.
                    node = node.getNextSibling();
                }
            } else if (sameName(name, "試験情報")) {
                if (!setBoringTestInfo(node, xmlPath, overwrite)) {
                    reportReadFailure(DATASHEET_FOLDER);
                    node = node.getNextSibling();
                }
            } else if (sameName(name, "コメント") || sameName(name, "ソフトメーカ用TAG")) {
                if (!setBrgTestCommentData(node, overwrite)) {
                    reportReadFailure(SOILTEST_RECORD);
                    node = node.getNextSibling();
                }
            } else {
                // Any other element with content, the root among them, is only a wrapper, so the
                // walk goes into it.
                node = node.getFirstChild();
            }
        }
    } catch (...) {
        // An exception ends the walk; what was stored before it stays in the project.
        reportReadFailure(SOILTEST_FOLDER);
        return false;
    }
    return true;
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    try {
        std::unique_ptr<XcsXmlDOMDocument> document = brisco::imagereadfiles::loadAssistFile(path);
        if (!document)
            return false;
        XcsXmlNode item;
        // A project file without the soil tests' item leaves them as they are.
        if (!brisco::imagereadfiles::findAssistItem(*document, SOILTEST_FOLDER, item))
            return true;
        return readAssistFile(info, item);
    } catch (...) {
        return false;
    }
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item)
{
    AssistFileReader reader(getIRule());
    return reader.action(item, info && info->flag);
}

bool ImageReader::checkEnd(XcsXmlNode& node)
{
    if (!node.getNextSibling().isNull()) {
        node = node.getNextSibling();
        return false;
    }
    // Only leaves are passed in, so this holds just for a root element without content.
    if (sameName(node.getValue(), "GRNDTEST"))
        return true;
    // Goes up one level and on. For a root with X (holding a single leaf Y) followed by a test
    // group, the step from Y leads to the test group. If the parent has no next sibling `node`
    // becomes null, which ends the loop in readDocument.
    node = node.getParentNode().getNextSibling();
    return false;
}

void ImageReader::storeItem(PelnaXmlData& record, const XcsXmlNode& element, bool overwrite)
{
    // Without `overwrite` only an item that is still empty is filled, so what was entered in the
    // project wins over the medium.
    if (overwrite || record.getData(element.getValue()).empty())
        record.setData(element.getValue(), textOf(element));
}

bool ImageReader::setBrgTestBaseData(XcsXmlNode& group, bool overwrite)
{
    IPelna* management = firstOfType(SOILTEST_RECORD);
    PelnaXmlData* record = management ? getPelnaXmlData(management->getID()) : nullptr;
    if (!record)
        return false;
    // Takes the direct children with a plain text; nested elements are passed over, not entered.
    for (XcsXmlNode child = group.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (isSimple(child))
            storeItem(*record, child, overwrite);
    // Moved only here, after the last way to fail; readDocument counts on an unmoved node when the
    // result is false.
    group = group.getNextSibling();
    return true;
}

bool ImageReader::setBrgTestCommentData(XcsXmlNode& node, bool overwrite)
{
    IPelna* management = firstOfType(SOILTEST_RECORD);
    PelnaXmlData* record = management ? getPelnaXmlData(management->getID()) : nullptr;
    if (!record)
        return false;
    setRepeatData(record, node, overwrite);
    node = node.getNextSibling();
    return true;
}

bool ImageReader::setRepeatData(PelnaXmlData* record, XcsXmlNode& node, bool overwrite)
{
    const std::string name = node.getValue();
    // Taken before the test below, so `node` stands at the same place whether or not the values
    // are stored. The three callers each step on from `node` themselves afterwards, so it has to
    // be left within the run and not beyond it.
    const std::list<std::string> values = brisco::elementruns::takeRun(node);
    if (overwrite || record->getData(name).empty())
        record->setData(name, values);
    return true;
}

std::string ImageReader::soilFile(const std::string& xmlPath, const std::string& folderName,
                                  const std::string& name) const
{
    const std::string folder = ownName(folderName);
    const std::string file = ownName(name);
    // A folder name that was given but rejected must not pass for "no folder", or the file would
    // be looked for one level too high. "A/B" as folder gives "", while an empty folder name means
    // the file lies beside the XML.
    if (file.empty() || (!folderName.empty() && folder.empty()))
        return std::string();
    const std::string relative = folder.empty() ? file : pelna::path::join(folder, file);
    // The list of a whole read is asked first, by the path on the medium: folder "F1" and file
    // "S.XML" are looked up as "BORING/TEST/F1/S.XML".
    if (const brisco::READFILE_INFO* listed =
            brisco::imagereadfiles::findReadFile(m_files, pelna::path::join(TEST_DIRECTORY, relative)))
        return listed->path;
    // A part read names a link it leaves out; a whole read's walk has named it.
    return m_files ? brisco::imagereadfiles::fileBeside(pelna::path::parent(xmlPath), relative)
                   : tarnel::XmlReadHelper::MediumFile(pelna::path::parent(xmlPath), relative);
}

bool ImageReader::setBrgTestStListData(std::string xmlPath)
{
    // The result list's fixed stem, as the naming rule gives it.
    const std::string path = soilFile(xmlPath, "", "STLIST.XML");
    // An image without the result list is no error.
    if (path.empty() || GetFileAttributes(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    IPelna* folder = firstOfType(SOILTEST_FOLDER);
    unsigned id = 0;
    // The result list belongs directly below the soil-test folder. The new ID is not needed
    // further, as none of the list's items are read here.
    return folder && doFileRegister(folder, path, id);
}

bool ImageReader::customs(XcsXmlNode group, std::string& folderName)
{
    // GTST0120.DTD puts "地点名" before "フォルダ名"; the earlier layout had the folder's name first.
    XcsXmlNode first = group.getFirstChild();
    // Looks for the folder's name wherever it stands among the children; if there is none, `first`
    // stays on the first child, which is the place it has in the earlier layout.
    for (XcsXmlNode child = first; !child.isNull(); child = child.getNextSibling()) {
        if (sameName(child.getValue(), "フォルダ名")) {
            first = child;
            break;
        }
    }
    // No name to read is no failure here: `folderName` stays as the caller passed it and the
    // folder lookup decides.
    if (first.isNull() || first.getFirstChild().isNull())
        return true;
    folderName = first.getFirstChild().getValue();
    NamingRule naming(getIRule());
    const auto kind = naming.getFolderType(folderName);
    // The folders for an existing hole or a site are requested here, so customs has to run before
    // setBoringTestInfo looks the folder up. For other kinds nothing is requested and the folder
    // must already be in the project.
    if (kind == RuleSchemaDefsType::EXISTING_HOLE)
        requestDataSheetFolder(REGIST_EXISTING_HOLE);
    else if (kind == RuleSchemaDefsType::SITE)
        requestDataSheetFolder(REGIST_SITE);
    return true;
}

bool ImageReader::setBoringTestInfo(XcsXmlNode& group, std::string xmlPath, bool overwrite)
{
    std::string folderName;
    if (!customs(group, folderName))
        return false;
    IPelna* folder = getIPelna(folderName);
    PelnaXmlData* record = folder ? getPelnaXmlData(folder->getID()) : nullptr;
    // The schema is needed to tell repeated items from single ones, so a folder without one cannot
    // be filled.
    if (!record || !record->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(record->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    // A cursor of its own: `group` stays on the group until everything has succeeded, as
    // readDocument expects.
    XcsXmlNode cur = group.getFirstChild();
    // Moving on never leaves the group.
    auto moveOn = [&group](XcsXmlNode& at) {
        // Climbs until an ancestor has a next sibling. From the last leaf of a nested element it
        // goes to the element after that one; if the climb arrives at the group itself, the cursor
        // becomes null and the loop below ends.
        while (!at.isNull() && at != group) {
            if (!at.getNextSibling().isNull()) {
                at = at.getNextSibling();
                return;
            }
            at = at.getParentNode();
        }
        at = XcsXmlNode();
    };
    while (!cur.isNull()) {
        if (cur.getFirstChild().isNull()) {
            moveOn(cur);
        } else if (isSimple(cur)) {
            // A repeated item is taken as a whole run and stored as a list; stored one at a time,
            // each value would replace the one before or be turned away by it.
            if (isRepeatData(appearanceOf(schema, cur.getValue())))
                setRepeatData(record, cur, overwrite);
            else
                storeItem(*record, cur, overwrite);
            moveOn(cur);
        } else if (sameName(cur.getValue(), "各種試験情報")) {
            const std::string key =
                schema.getSpecialElement(1).getParam(brisco::SchemaMasterOperator::SCM_NAME).toString();
            XcsXmlNodeList named = key.empty() ? XcsXmlNodeList() : cur.getElementsByTagName(key);
            // An entry without the key element fails the whole group, while a key element without
            // text, below, is reported and only that entry is skipped. Items stored before the
            // failure stay.
            if (named.getLength() == 0)
                return false;
            const XcsXmlNode element = named.item(0);
            if (element.getFirstChild().isNull()) {
                tarnel::XmlReadHelper::ReadXmlElementError(element.getValue());
                moveOn(cur);
                continue;
            }
            const std::string filePath = soilFile(xmlPath, folderName, element.getFirstChild().getValue());
            unsigned id = 0;
            // The sheet must be registered first: setBrgTestFileData stores the entry's items in
            // the XML data of the object with this new ID.
            if (filePath.empty() || !doFileRegister(folder, filePath, id))
                return false;
            // setBrgTestFileData moves its argument to the next sibling, which may be null. The
            // copy takes that move, and `cur` stays on the entry so that moveOn can still climb
            // from it.
            XcsXmlNode entry = cur;
            if (!setBrgTestFileData(folderName, filePath, id, entry, overwrite))
                return false;
            moveOn(cur);
        } else {
            // An element that is neither plain nor a test entry is a wrapper, and its children are
            // handled one by one.
            cur = cur.getFirstChild();
        }
    }
    group = group.getNextSibling();
    return true;
}

bool ImageReader::setBrgTestFileData(std::string folderName, std::string filePath, unsigned id, XcsXmlNode& entry,
                                     bool overwrite)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    if (!record || !record->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(record->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    // The repetitions of each group met so far.
    std::map<std::string, unsigned> repetitions;
    for (XcsXmlNode child = entry.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        // Tested before the plain items because its text names a further file to register. It also
        // comes before the general test for empty elements, so that an empty exchange name is
        // reported while other empty items are passed over silently.
        if (sameName(child.getValue(), EXCHANGE_NAME)) {
            if (child.getFirstChild().isNull()) {
                tarnel::XmlReadHelper::ReadXmlElementError(child.getValue());
                continue;
            }
            const std::string exchangeName = child.getFirstChild().getValue();
            const std::string own = ownName(exchangeName);
            // The exchange file belongs in the ORG folder below the sheet's own folder; without
            // that folder the entry fails.
            IPelna* org = getOrgIPelna(getIPelna(folderName));
            if (own.empty() || !org)
                return false;
            const std::string orgPath = soilFile(filePath, "ORG", own);
            unsigned newId = 0;
            // The order matters: doFileRegister fills newId, which doFileRelater then needs to tie
            // the exchange file to its data sheet.
            if (orgPath.empty() || !doFileRegister(org, orgPath, newId) || !doFileRelater(id, newId))
                return false;
            // The name is stored with the exchange file and not with the sheet. An exchange file
            // without XML data is no error; it then stays registered and related only.
            if (PelnaXmlData* exchange = getPelnaXmlData(newId))
                storeItem(*exchange, child, overwrite);
            continue;
        }
        if (child.getFirstChild().isNull())
            continue;
        // A group (the sample photo's) holds items, not a text of its own: each repetition its own.
        if (!isSimple(child)) {
            // The counter starts at 0 for each group name and is raised after use: the first photo
            // group is stored as repetition 0, the second as 1, and a group of another name starts
            // at 0 again. It also counts when existing values are kept, so later repetitions keep
            // their places.
            brisco::elementruns::storeRepetition(*record, child, repetitions[child.getValue()]++, overwrite);
            continue;
        }
        if (isRepeatData(appearanceOf(schema, child.getValue())))
            setRepeatData(record, child, overwrite);
        else
            storeItem(*record, child, overwrite);
    }
    // Moves only the caller's copy of the node.
    entry = entry.getNextSibling();
    return true;
}

bool ImageReader::doFileRegister(IPelna* parent, std::string path, unsigned& id)
{
    // Cleared first, so that a registration that reports success without giving an ID also counts
    // as a failure.
    id = 0;
    return rules_boring_100::sectionread::registerReadFile(parent, path, id) && id != 0;
}

bool ImageReader::doFileRelater(unsigned id, unsigned relatedId)
{
    return rules_boring_100::sectionread::relateFile(id, relatedId);
}

void ImageReader::addMediaRoleToAll(brisco::ReadFileMap& files)
{
    IPelna* boring = firstOfType(BORING_TOP_FOLDER);
    brisco::TreeNode* boringNode = boring ? boring->getTreeMainRef() : nullptr;
    // The exceptions thrown here are caught in readAllImage, which reports the soil-test folder
    // and returns false.
    if (!boringNode)
        throw brisco::PelnaCoreException();
    brisco::PelnaIDFilter testFilter(SOILTEST_FOLDER, true);
    // The walk starts at the boring folder, so only a soil-test folder below it is found, and of
    // several just the first.
    brisco::NodeIterator walk(boringNode, true, &testFilter);
    brisco::TreeNode* test = walk.getNext();
    if (!test)
        throw brisco::PelnaCoreException();
    brisco::PelnaIdSetFilter filter({SOILTEST_FILE, DATASHEET_FILE, ORG_FILE});
    addMediaRole(test, filter, files);
}

void ImageReader::addMediaRole(brisco::TreeNode* node, brisco::Filter& filter, brisco::ReadFileMap& files)
{
    for (brisco::TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        // An object also shown below a related one is skipped there with everything under it, so
        // it gets its role once, from its own place.
        if (!object || object->getTreeMainRef() != child)
            continue;
        if (filter.isMatch(*child) && object->hasRole(brisco::ROLE_REALFILE)) {
            const std::string path = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
            // Cuts the path down to the part it has on the medium. In "C:/P/BORING/TEST/F1/S.XML"
            // the match is at 4, and from 5 on the rest is "BORING/TEST/F1/S.XML". The last match
            // is taken, so a project that itself lies below such a directory is still cut at the
            // right place; without a match the full path is used.
            const std::size_t at = path.rfind(std::string("/") + TEST_DIRECTORY);
            brisco::imagereadfiles::addMediumRole(*object, files, at == std::string::npos ? path : path.substr(at + 1),
                                                  true);
        }
        // Goes on below every object in its own place, whether it matched or not, since the
        // folders do not match the filter but hold the files that do.
        addMediaRole(child, filter, files);
    }
}

}  // namespace rules_soiltest_100
