/*
 * Loads the soil-test section of a project file into the project. action walks the section's
 * children and hands each to a method chosen by its name; these find or register the folder or
 * file, then copy the element's values into its record. Called directly it serves opening; through
 * actionTaking it imports, and m_taking then turns on renumbering, the log of files already held
 * and the rules of the modes. Folders have to exist before their sheets, and sheets before their
 * exchange files, images and photos. A false result from a step ends the walk, and nothing
 * registered so far is undone here.
 */
#include "rules/rules_soiltest_120/assistfilereader.h"

#include <cstdlib>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/logoutputitem.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_soiltest_100/savedorder.h"
#include "rules/rules_soiltest_120/folderrenumbering.h"
#include "rules/rules_soiltest_120/namingrule.h"
#include "rules/rules_soiltest_120/soiltesttree.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using rules_boring_100::sectionread::sameName;

namespace {

constexpr const char* READER_FRAMEWORK = "pelnaui.so";
constexpr unsigned REGISTER_TITLE = 24682;
constexpr unsigned ALREADY_REGISTERED = 61326;
constexpr unsigned RENAME_COMMAND = 32835;
// The table of the project-file master that IsExchange reads; an entry pairs a boring number with
// the one that replaces it.
constexpr const char* RENUMBERED_BORINGS = "TEMPBORING";
constexpr const char* GUIDELINE_ELEMENT = "適用要領基準";
constexpr const char* BED_NAME_ELEMENT = "ボーリング交換用データファイル名";
constexpr const char* FOLDER_NAME_ELEMENT = "フォルダ名";

void logEntry(unsigned kind, const std::string& title, const std::string& text, const std::string& remark = {})
{
    veltro::sendLogOutputItem(LogOutputItem{kind, title, text, remark, {}, {}});
}

void logAlreadyRegistered(const std::string& path)
{
    std::string text;
    brisco::MsgLoader(brisco::CoreMain::getLibraryHandle(READER_FRAMEWORK)).loadMsg(ALREADY_REGISTERED, text);
    logEntry(2, veltro::loadShortName(REGISTER_TITLE, READER_FRAMEWORK), veltro::formatString(text.c_str(), path.c_str()));
}

bool isElementNode(const XcsXmlNode& node)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE;
}

// The text of the element; "" for none.
std::string textIn(const XcsXmlNode& element)
{
    if (element.isNull() || element.getFirstChild().isNull())
        return "";
    return element.getFirstChild().getNodeType() == XcsXmlNode::TEXT_NODE ? element.getFirstChild().getValue() : "";
}

XcsXmlNode firstElementNamed(const XcsXmlNode& parent, const char* name)
{
    XcsXmlNodeList found = parent.getElementsByTagName(name);
    return found.getLength() ? found.item(0) : XcsXmlNode();
}

// Steps over text and other nodes between tags; a null node gives a null result, which textIn
// turns into an empty string.
XcsXmlNode firstChildElementOf(const XcsXmlNode& node)
{
    XcsXmlNode child = node.isNull() ? XcsXmlNode() : node.getFirstChild();
    while (!child.isNull() && !isElementNode(child))
        child = child.getNextSibling();
    return child;
}

// Replaces text that is already there. An element without a leading text node is left as it is, so
// an empty one stays empty.
void setTextIn(XcsXmlNode element, const std::string& text)
{
    if (!element.getFirstChild().isNull() && element.getFirstChild().getNodeType() == XcsXmlNode::TEXT_NODE)
        element.getFirstChild().setValue(text);
}

std::string pathOf(IPelna* object)
{
    return object && object->hasRole(brisco::ROLE_REALFILE)
               ? dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath()
               : std::string();
}

// The leading dot is dropped and the case levelled: "list.xml" gives "XML". No extension gives an
// empty string.
std::string upperExtension(const std::string& path)
{
    const std::string extension = pelna::path::extension(path);
    return extension.empty() ? "" : cp932::toUpper(extension.substr(1));
}

IPelna* objectById(unsigned id)
{
    return brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
}

// Read after a command has run: the id of the object it made is expected under "ObjectID". 0
// stands for none.
unsigned firstObjectId(veltro::CommandParameter* bag)
{
    const unsigned* id = bag->getParameter("ObjectID") ? veltro::getFirstParameter<unsigned>(bag, "ObjectID") : nullptr;
    return id ? *id : 0;
}

// The active product's project-file master.
std::unique_ptr<brisco::CommonMasterOperator> projectFileMaster()
{
    // Null comes back when the product has no such master or its data cannot be initialised;
    // IsExchange then leaves the name alone.
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::IMaster* master = masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_ASSISTFILE});
    if (!master)
        return nullptr;
    auto found = std::make_unique<brisco::CommonMasterOperator>(master, false);
    return found->initData() ? std::move(found) : nullptr;
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : IAssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

// The two fields are set first because action and the methods it calls read them. Mode 2 makes the
// flag handed on to the value copies false, another mode true. The fields stay set afterwards.
bool AssistFileReader::actionTaking(XcsXmlNode& section, int mode)
{
    m_taking = true;
    m_takingMode = mode;
    action(section, mode != 2);
    return true;
}

bool AssistFileReader::IsEndTag(std::string& element)
{
    return sameName(element, "unreg") || sameName(element, "test_stlist");
}

bool AssistFileReader::action(XcsXmlNode& section, bool flag)
{
    if (m_taking) {
        // Done before the walk, since IsExistBrgFolder renumbers with this data from the first
        // folder entry on, and the walk itself adds folders.
        m_renumbering.loadBedNames();
        m_renumbering.countFolders(getBaseNode(), getIRule());
    }
    XcsXmlNode node = section.getFirstChild();
    while (!node.isNull()) {
        if (!isElementNode(node)) {
            node = node.getNextSibling();
            continue;
        }
        // getValue gives the tag name for an element and the text for a text node.
        const std::string name = node.getValue();
        bool done = true;
        if (sameName(name, "基礎情報")) {
            // The first child is handed over, not the element, so the walk still stands on this
            // element afterwards; an empty one counts as done.
            XcsXmlNode first = node.getFirstChild();
            done = first.isNull() || setBaseData(first, flag);
        } else if (sameName(name, "ソフトメーカ用TAG") || sameName(name, "コメント")) {
            done = setBaseData(node, flag);
        } else if (sameName(name, "test_stlist")) {
            done = setBoringTestStListData(node, flag);
        } else if (sameName(name, "試験情報")) {
            done = setBoringTestInfo(node, flag);
        } else if (sameName(name, "unreg")) {
            if (!setBoringTestUnregData(node))
                return false;
            // setBoringTestUnregData has already moved the node to the next sibling; a further
            // step would skip an element.
            continue;
        }
        if (!done)
            return false;
        node = node.getNextSibling();
    }
    return true;
}

// In mode 1 of taking, the project keeps its own base data. Otherwise the values are copied first
// and the guideline is set after, because the copy can bring in the file's guideline. Without a
// usable schema or its guideline element, the copied value stays.
bool AssistFileReader::setBaseData(XcsXmlNode& node, bool flag)
{
    if (m_taking && m_takingMode == 1)
        return true;
    IPelna* record = getIPelna(SOILTEST_RECORD);
    PelnaXmlData* xml = record ? getPelnaXmlData(record->getID()) : nullptr;
    if (!xml)
        return false;
    // The value copy leaves the node on the last element of a run of comments, so that the walk
    // goes on after the run rather than reading its rest again as a run of its own.
    setNodeValues(node, xml, flag, false);
    const std::string current = xml->getData(GUIDELINE_ELEMENT);
    if (!xml->getSchemaMaster())
        return true;
    brisco::SchemaMasterOperator schema(xml->getSchemaMaster(), false);
    if (!schema.initData())
        return true;
    const brisco::MasterData item = schema.getElement(GUIDELINE_ELEMENT);
    if (item.isNull())
        return true;
    const std::string standard = item.getParam(brisco::SchemaMasterOperator::SCM_DEFAULT).toString();
    // The schema's default wins: a file that says A under a schema whose default is B ends with B,
    // and the log names both.
    if (standard != current) {
        xml->setData(GUIDELINE_ELEMENT, standard);
        logEntry(2, "更新", veltro::formatString("適用要領基準を\"%s\"から\"%s\"に変更して取込みました。", current.c_str(),
                                                 standard.c_str()));
    }
    return true;
}

// Registers the section's result lists under the soil-test folder. An empty path, a missing folder
// or a failed registration ends the reading with false.
bool AssistFileReader::setBoringTestStListData(XcsXmlNode& node, bool)
{
    IPelna* folder = getIPelna(SOILTEST_FOLDER);
    XcsXmlNodeList paths = node.getElementsByTagName("test_stlist_filepath");
    for (int i = 0; i < paths.getLength(); ++i) {
        const std::string path = textIn(paths.item(i));
        if (path.empty() || !folder)
            return false;
        // Opened, the project holds only what this section registered: a second list of a kind,
        // which the check reports, comes back with the first. Imported, a list of a kind the
        // project holds is not taken.
        if (!m_taking || !IsExistSTListFile(folder, path, STLIST_FILE)) {
            unsigned id = 0;
            if (!doFileRegister(folder, path, id))
                return false;
        } else if (m_taking) {
            const std::string name = pelna::path::fileName(path);
            logEntry(1, "更新",
                     veltro::formatString("%sは既にに登録されているため取込みを行っておりません。直接ファイルを開きお客様にて編集してください。",
                                          name.c_str()),
                     name);
            if (m_takingMode == 1)
                return true;
        }
    }
    return true;
}

// A match is a list of the same format, whatever its name: "new.xml" finds a held "OLD.XML" but
// not "OLD.PDF". Another extension gives 0, so such a file counts as not held.
unsigned AssistFileReader::IsExistSTListFile(IPelna* folder, const std::string& path, unsigned typeId)
{
    const std::string extension = upperExtension(path);
    if (extension != "XML" && extension != "PDF")
        return 0;
    for (brisco::TreeNode* node = folder->getTreeMainRef()->getFirstChild(); node; node = node->getNextSibling()) {
        IPelna* object = node->getReference();
        if (object && object->getType().pelnaID == typeId && upperExtension(pathOf(object)) == extension)
            return object->getID();
    }
    return 0;
}

// Looks only at the direct children of the parent's main node. A null parent or no match gives 0,
// on which the callers go on to register the file.
unsigned AssistFileReader::IsExistFile(IPelna* parent, const std::string& path, unsigned typeId)
{
    brisco::TreeNode* start = parent && parent->getTreeMainRef() ? parent->getTreeMainRef()->getFirstChild() : nullptr;
    for (brisco::TreeNode* node = start; node; node = node->getNextSibling()) {
        IPelna* object = node->getReference();
        // Paths of the user's file system are compared exactly: it is case-sensitive.
        if (object && object->getType().pelnaID == typeId && pathOf(object) == path)
            return object->getID();
    }
    return 0;
}

// On opening, the id of a folder with this name is returned. On taking, the result is 0 even for a
// known name: the entry gets its new name here, and customs, called on 0, reads that name from the
// element. An empty name, or any number of name elements but one, also gives 0.
unsigned AssistFileReader::IsExistBrgFolder(XcsXmlNode& folderElement)
{
    XcsXmlNodeList names = folderElement.getElementsByTagName(FOLDER_NAME_ELEMENT);
    if (names.getLength() != 1 || textIn(names.item(0)).empty())
        return 0;
    XcsXmlNode nameElement = names.item(0);
    const std::string name = textIn(nameElement);
    if (!m_taking) {
        IPelna* folder = getIPelna(name);
        return folder ? folder->getID() : 0;
    }
    NamingRule naming(getIRule());
    const std::string renamed =
        m_renumbering.renumber(naming.getFolderType(name), name, firstElementNamed(folderElement, BED_NAME_ELEMENT));
    if (renamed != name) {
        setTextIn(nameElement, renamed);
        FolderRenumbering::logRename(name, renamed);
    }
    return 0;
}

bool AssistFileReader::setBoringTestInfo(XcsXmlNode& folderElement, bool flag)
{
    unsigned folderId = IsExistBrgFolder(folderElement);
    if (folderId == 0 && !customs(folderElement, folderId))
        return false;
    IPelna* folder = objectById(folderId);
    if (!folder)
        return false;
    // The registered folder may bear another name than the entry. The element is changed to match
    // before the values are copied, or the record would take over the name from the file.
    XcsXmlNode nameElement = firstElementNamed(folderElement, FOLDER_NAME_ELEMENT);
    if (!nameElement.isNull() && !nameElement.getFirstChild().isNull()) {
        const std::string text = textIn(nameElement);
        if (text != folder->getName()) {
            if (!text.empty())
                logEntry(2, "更新", veltro::formatString("%s\"%s\"は\"%s\"として取込みました。", FOLDER_NAME_ELEMENT,
                                                         text.c_str(), folder->getName().c_str()));
            setTextIn(nameElement, folder->getName());
        }
    }
    PelnaXmlData* folderRecord = getPelnaXmlData(folderId);
    if (!folderRecord)
        return false;
    XcsXmlNode first = folderElement.getFirstChild();
    if (!first.isNull())
        setNodeValues(first, folderRecord, flag, true);
    XcsXmlNodeList tests = folderElement.getElementsByTagName("各種試験情報");
    for (int i = 0; i < tests.getLength(); ++i) {
        XcsXmlNode test = tests.item(i);
        XcsXmlNodeList paths = test.getElementsByTagName("filepath");
        // An entry without content or without exactly one path is skipped, not treated as an
        // error.
        if (test.getFirstChild().isNull() || test.getFirstChild().getFirstChild().isNull() || paths.getLength() != 1)
            continue;
        const std::string path = textIn(paths.item(0));
        unsigned sheetId = IsExistFile(folder, path, DATASHEET_FILE);
        PelnaXmlData* sheetRecord = nullptr;
        if (sheetId) {
            if (m_taking)
                logAlreadyRegistered(path);
            sheetRecord = getPelnaXmlData(sheetId);
        } else {
            sheetRecord = doFileRegister(folder, path, sheetId);
        }
        // A sheet that cannot be registered is dropped with all that hangs on it, and the next one
        // is read.
        if (!sheetRecord)
            continue;
        XcsXmlNode values = test.getFirstChild();
        setNodeValues(values, sheetRecord, flag, true);
        IPelna* sheet = objectById(sheetId);
        XcsXmlNode exchangeElement = firstElementNamed(test, "orgfilepath");
        if (!exchangeElement.isNull()) {
            const std::string exchangePath = textIn(exchangeElement);
            // Without a holder below the sheet nothing can be found or registered, and the reading
            // of the folder fails.
            IPelna* holder = getIPelna(sheet, EXCHANGE_HOLDER);
            const unsigned existing = IsExistFile(holder, exchangePath, EXCHANGE_FILE);
            if (!existing) {
                unsigned exchangeId = 0;
                PelnaXmlData* exchange = holder ? doFileRegister(holder, exchangePath, exchangeId) : nullptr;
                if (!exchange)
                    return false;
                setNodeValues(exchangeElement, exchange, flag, true);
            } else {
                if (m_taking)
                    logAlreadyRegistered(path);
                setNodeValues(exchangeElement, sheetRecord, flag, true);
            }
        }
        // These steps need the sheet registered above. The chain stops at the first false, and
        // later steps and the saved order are then skipped.
        if (!renameTSFolder(sheet, test) ||
            !setImageFile(sheet, test, GRAPH_HOLDER, "graph_image_virtual", "graph_image_file") ||
            !setImageFile(sheet, test, SKETCH_HOLDER, "sketch_image_virtual", "sketch_image_file") ||
            !setTestPicFile(folder, path, test))
            return false;
    }
    // Comes last, when the folder holds its sheets; the attribute is the one AssistFileCreater
    // writes.
    rules_soiltest_100::placeAsSaved(getHierarchy(), folder, folderElement.getAttribute(rules_soiltest_100::SAVED_ORDER));
    return true;
}

// Null covers a missing folder, a refused registration and an exception, so callers need one test
// only. The id is cleared first and cannot carry an old value over.
PelnaXmlData* AssistFileReader::doFileRegister(IPelna* folder, std::string path, unsigned& id)
{
    id = 0;
    try {
        if (!folder || !rules_boring_100::sectionread::registerReadFile(folder, path, id) || id == 0)
            return nullptr;
        return getPelnaXmlData(id);
    } catch (...) {
        return nullptr;
    }
}

bool AssistFileReader::doVirtualFileRegister(IPelna* tsFolder, unsigned virtualType, unsigned& id)
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(VIRTUAL_FILE_REGIST));
    // Tested before the parameter bag is allocated, so nothing has to be freed on this way out.
    if (!command || !tsFolder)
        return false;
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    // The name asks the user to register a file and adds the kind; for GRAPH_HOLDER it ends in
    // "（グラフイメージファイル）".
    const std::string name = std::string("登録してください") +
                             (virtualType == GRAPH_HOLDER    ? "（グラフイメージファイル）"
                              : virtualType == SKETCH_HOLDER ? "（スケッチイメージファイル）"
                                                             : "");
    bag->setTarget(new unsigned(tsFolder->getID()));
    bag->setParameter("PelnaID", new unsigned(virtualType), nullptr);
    bag->setParameter("Rename", new std::string(name), nullptr);
    bag->setParameter("ReadImage", new bool(true), nullptr);
    if (!utils->inProcessCommand(command.get()))
        return false;
    id = firstObjectId(bag);
    return true;
}

IPelna* AssistFileReader::getTSFolder(IPelna* dataSheet)
{
    if (!dataSheet || !dataSheet->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    brisco::PelnaRelate::RelateList stores;
    dynamic_cast<brisco::PelnaRelate&>(dataSheet->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(STORE_FOLDER, stores);
    return stores.empty() ? nullptr : stores.front();
}

bool AssistFileReader::renameTSFolder(IPelna* dataSheet, const XcsXmlNode& testItem)
{
    // The text before the first dot becomes the folder's name: "DATA01.XML" gives "DATA01",
    // "A.B.XML" gives "A". A name without a dot is used whole, since find then returns npos.
    const std::string name = textIn(firstElementNamed(testItem, "電子データシートファイル名"));
    IPelna* store = getTSFolder(dataSheet);
    // A sheet without a store folder has nothing to rename, one that keeps its name nothing either
    // (the rename would refuse the name its folder holds).
    const std::string named = name.substr(0, name.find('.'));
    if (name.empty() || !store || store->getName() == named)
        return true;
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), RENAME_COMMAND, 0});
    bag->setTarget(new unsigned(store->getID()));
    bag->setParameter("Rename", new std::string(named), nullptr);
    return veltro::inProcessCommandWithParameter(RENAME_COMMAND, bag);
}

// The sheet is looked up by its file name in this folder, so it must be registered there first.
bool AssistFileReader::setTestPicFile(IPelna* folder, const std::string& dataSheetPath, const XcsXmlNode& testItem)
{
    IPelna* sheet = getIPelna(pelna::path::fileName(dataSheetPath), DATASHEET_FILE, folder);
    if (!sheet)
        return false;
    XcsXmlNodeList photos = testItem.getElementsByTagName("photofilepath");
    for (int i = 0; i < photos.getLength(); ++i) {
        XcsXmlNode element = photos.item(i);
        const std::string path = textIn(element);
        // Looked up inside the loop, so a sheet without photos does not need a photo folder. The
        // folder lies beside the sheet, under the same parent.
        IPelna* pictures = getIPelna(parentObject(sheet), PHOTO_FOLDER);
        if (!pictures)
            return false;
        unsigned id = IsExistFile(pictures, path, PHOTO_FILE);
        PelnaXmlData* xml = nullptr;
        if (id) {
            if (m_taking)
                logAlreadyRegistered(path);
            xml = getPelnaXmlData(id);
        } else {
            xml = doFileRegister(pictures, path, id);
            if (!xml)
                continue;
            // Only a newly registered photo is related. AssistFileCreater relies on the relation
            // to write a photo into its sheet's entry rather than into unreg.
            if (!doFileRelater(id, sheet->getID()))
                return false;
        }
        // The copy starts at the first node of the photo's entry, in which the path is one child
        // among others, and runs with true whatever the mode.
        XcsXmlNode values = element.getParentNode().getFirstChild();
        if (xml)
            setNodeValues(values, xml, true, true);
    }
    return true;
}

bool AssistFileReader::setImageFile(IPelna* dataSheet, const XcsXmlNode& testItem, unsigned virtualType,
                                    const std::string& virtualTag, const std::string& fileTag)
{
    IPelna* store = getTSFolder(dataSheet);
    XcsXmlNode used = firstElementNamed(testItem, virtualTag.c_str());
    // No mark or "0" means there is nothing to do. An empty mark counts as set.
    if (used.isNull() || textIn(used) == "0")
        return true;
    // An existing place-holder is used again, and one is made only when there is none. With no
    // store folder both the lookup and the registration fail, and the result is false.
    IPelna* place = getIPelna(store, virtualType);
    if (!place) {
        unsigned id = 0;
        if (!doVirtualFileRegister(store, virtualType, id))
            return false;
        place = objectById(id);
        if (!place)
            return true;
    }
    const unsigned fileType = virtualType == GRAPH_HOLDER ? GRAPH_FILE : SKETCH_FILE;
    XcsXmlNodeList files = testItem.getElementsByTagName(fileTag.c_str());
    for (int i = 0; i < files.getLength(); ++i) {
        // The path is the text of the first element in the file entry; the value copy starts at
        // that same element.
        XcsXmlNode first = firstChildElementOf(files.item(i));
        const std::string path = textIn(first);
        unsigned id = IsExistFile(place, path, fileType);
        PelnaXmlData* xml = nullptr;
        if (!id) {
            xml = doFileRegister(place, path, id);
            if (!xml)
                continue;
        } else {
            if (m_taking)
                logAlreadyRegistered(path);
            xml = getPelnaXmlData(id);
        }
        if (xml && !first.isNull())
            setNodeValues(first, xml, true, true);
    }
    return true;
}

// Makes the folder of an entry by the kind number in its first element: 1 boring, 2 existing hole,
// 3 site. Missing or non-numeric text makes atoi give 0, which is refused with false. For a
// boring, a folder already in the project is used and no command runs.
bool AssistFileReader::customs(const XcsXmlNode& testEntry, unsigned& folderId)
{
    const int kind = std::atoi(textIn(firstChildElementOf(testEntry)).c_str());
    unsigned command = 0;
    switch (kind) {
    case 1:
        if (isRelateBrgFolder(testEntry, folderId))
            return true;
        command = REGIST_BORING;
        break;
    case 2:
        command = REGIST_EXISTING_HOLE;
        break;
    case 3:
        command = REGIST_SITE;
        break;
    default:
        return false;
    }
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), command, 0});
    // On taking, this is the name IsExistBrgFolder may have renumbered. With no single name
    // element the command runs without a name.
    XcsXmlNodeList names = testEntry.getElementsByTagName(FOLDER_NAME_ELEMENT);
    if (names.getLength() == 1)
        bag->setParameter("name", new std::string(textIn(names.item(0))), nullptr);
    std::unique_ptr<veltro::ICommand> run(veltro::createCommandWithParameter(command, bag));
    if (!run)
        throw brisco::PelnaCoreException();
    if (!veltro::runInProcessCommand(run.get()))
        return false;
    folderId = firstObjectId(bag);
    return true;
}

// Expects the folder name in the element right before the boring file name, both with text. The
// walk remembers the last element seen, so text nodes between the two do not matter.
bool AssistFileReader::isRelateBrgFolder(const XcsXmlNode& testEntry, unsigned& folderId)
{
    XcsXmlNode bed = testEntry.getFirstChild();
    XcsXmlNode before;
    while (!bed.isNull() && !(isElementNode(bed) && sameName(bed.getValue(), BED_NAME_ELEMENT))) {
        if (isElementNode(bed))
            before = bed;
        bed = bed.getNextSibling();
    }
    if (bed.isNull() || textIn(bed).empty() || textIn(before).empty())
        return false;
    std::string name = textIn(before);
    // Seven characters fit "BRG0001" but not "BRG0001A" with its eight. IsExchange may rewrite the
    // name here, so the lookup below uses the new number.
    if (name.size() != 7 || IsExchange(name))
        return false;
    IPelna* folder = getIPelna(name, DATASHEET_FOLDER);
    if (!folder)
        return false;
    folderId = folder->getID();
    return true;
}

// Takes a name of at least three characters, whose first three are kept. With an entry from 12 to
// 3, "BRG0012" becomes "BRG0003"; without a match the name stays. The outcome is in the name: the
// return value is false on every path.
bool AssistFileReader::IsExchange(std::string& folderName)
{
    auto master = projectFileMaster();
    if (!master)
        return false;
    std::vector<brisco::MasterData> entries;
    master->getData(entries, RENUMBERED_BORINGS, "");
    const int number = std::atoi(folderName.substr(3).c_str());
    for (const brisco::MasterData& entry : entries) {
        if (std::atoi(entry.getParam(brisco::CommonMasterOperator::PRT_DATA).toString().c_str()) == number) {
            folderName = folderName.substr(0, 3) +
                         veltro::formatString("%04d", std::atoi(entry.getParam(brisco::CommonMasterOperator::PRT_DISP).toString().c_str()));
            // The first match ends the search, so a number is replaced once and the new one is not
            // looked up in turn.
            break;
        }
    }
    return false;
}

// Reads by position: the first element of a record names its data-sheet folder, the second holds
// the photo's path. That folder must already be registered, so its entry has to be read before. No
// relation to a sheet is made.
bool AssistFileReader::setBoringTestUnregData(XcsXmlNode& unreg)
{
    for (XcsXmlNode record = unreg.getFirstChild(); !record.isNull(); record = record.getNextSibling()) {
        if (!isElementNode(record))
            continue;
        XcsXmlNode nameElement = firstChildElementOf(record);
        const std::string name = textIn(nameElement);
        IPelna* folder = name.empty() ? nullptr : getIPelna(name);
        IPelna* pictures = folder ? getIPelna(folder, PHOTO_FOLDER) : nullptr;
        if (!pictures)
            return false;
        XcsXmlNode pathElement = nameElement.getNextSibling();
        while (!pathElement.isNull() && !isElementNode(pathElement))
            pathElement = pathElement.getNextSibling();
        const std::string path = textIn(pathElement);
        if (path.empty())
            return false;
        unsigned id = 0;
        PelnaXmlData* xml = doFileRegister(pictures, path, id);
        if (!xml)
            return false;
        setNodeValues(nameElement, xml, true, true);
    }
    // Moves the caller's node on, which action relies on when it continues without a step of its
    // own.
    unreg = unreg.getNextSibling();
    return true;
}

// The helper takes the target first and the file second, the reverse of this method.
bool AssistFileReader::doFileRelater(unsigned fileId, unsigned targetId)
{
    return rules_boring_100::sectionread::relateFile(targetId, fileId);
}

brisco::TreeNode* AssistFileReader::getBaseNode()
{
    return soilTestFolderNode(getHierarchy());
}

// The walk leaves out the base node, so the soil-test folder, which is the base itself, is
// answered beforehand. For other types the first hit in the walk counts.
IPelna* AssistFileReader::getIPelna(unsigned typeId)
{
    brisco::TreeNode* base = getBaseNode();
    if (!base)
        return nullptr;
    if (typeId == SOILTEST_FOLDER)
        return base->getReference();
    brisco::NodeIterator walk(base, true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext())
        if (node != base && node->getReference() && node->getReference()->getType().pelnaID == typeId)
            return node->getReference();
    return nullptr;
}

// Only an object's main node counts, so a reference to it elsewhere in the tree is not taken for
// the object.
IPelna* AssistFileReader::getIPelna(std::string name, unsigned typeId)
{
    brisco::TreeNode* base = getBaseNode();
    if (!base)
        return nullptr;
    brisco::NodeIterator walk(base, true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (node != base && object && object->getTreeMainRef() == node && object->getType().pelnaID == typeId
            && sameName(object->getName(), name))
            return object;
    }
    return nullptr;
}

IPelna* AssistFileReader::getIPelna(std::string name)
{
    return getIPelna(std::move(name), DATASHEET_FOLDER);
}

// A null parent gives null, so the result of another lookup can be passed in untested.
IPelna* AssistFileReader::getIPelna(IPelna* parent, unsigned typeId)
{
    brisco::TreeNode* node = parent ? parent->getTreeMainRef() : nullptr;
    return node ? firstOfType(node->getFirstChild(), typeId) : nullptr;
}

// Restricted to the direct children of one parent, so a file of the same name in another folder is
// not picked up.
IPelna* AssistFileReader::getIPelna(std::string name, unsigned typeId, IPelna* parent)
{
    brisco::TreeNode* node = parent ? parent->getTreeMainRef() : nullptr;
    for (brisco::TreeNode* child = node ? node->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if (object && object->getType().pelnaID == typeId && sameName(object->getName(), name))
            return object;
    }
    return nullptr;
}

}  // namespace rules_soiltest_120
