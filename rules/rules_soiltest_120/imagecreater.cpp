/*
 * Prepares the soil-test part of a delivery image in two jobs: trimming the XML document and
 * filling the list of objects that go on the media. createXMLData strips working elements, then
 * entries without tests and, if the project has a data sheet, entries that lead to none.
 * setImageData has createImageList gather objects in tree order, then charges file sizes against
 * the room left and breaks to a new medium when a file does not fit. The rule object is shared
 * between them: it takes the DTD list from the document, gives DTD names for exchange files and
 * keeps the DTD objects that folders share.
 */
#include "rules/rules_soiltest_120/imagecreater.h"

#include "core/masters/filepathoperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "core/rules/imagefiles.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"
#include "rules/rules_soiltest_100/savedorder.h"
#include "rules/rules_soiltest_120/rule.h"
#include "rules/rules_soiltest_120/sheetlessfolder.h"
#include "rules/rules_soiltest_120/soiltesttree.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;

namespace {

constexpr unsigned OPTION_DTD = 1;
constexpr unsigned OPTION_STYLESHEET = 2;
constexpr brisco::IMAGETYPE STYLESHEET = 1;
constexpr brisco::IMAGETYPE OBJECT = 2;
constexpr const char* DATASHEET_VERSION = "2.00";
constexpr unsigned DATASHEET_DTD_TYPE = 999002;
constexpr unsigned DATASHEET_DTD_ROLES = 0x4001;

// The folder kind and the three path elements among these are also written by the image reader, so
// an element newly added there needs its name here to stay out of the delivered document.
const char* const WORKING_ELEMENTS[] = {"unreg", "電子データシートフォルダ種類", "filepath", "電子データシートフォルダ名称",
                                        "orgfilepath", "test_stlist", "store_folder", "datasheet_dtd_filename",
                                        "photofilepath"};

// Takes the first match at any depth and the value of its first child. A missing element and an
// element without text both give "", so callers cannot tell them apart.
std::string firstText(const XcsXmlNode& parent, const char* name)
{
    XcsXmlNodeList found = parent.getElementsByTagName(name);
    if (found.getLength() == 0)
        return "";
    XcsXmlNode text = found.item(0).getFirstChild();
    return text.isNull() ? std::string() : text.getValue();
}

// Characters, not bytes: a folder name may hold multi-byte ones.
std::size_t characters(const std::string& text)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "試" is E8 A9 A6: E8
    // counts, A9 and A6 do not, so the result is 1.
    std::size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// Returns the folder's first data sheet, looking at the direct children of its main tree node. A
// null folder, a folder outside the tree and one without a sheet all give null, which lets callers
// use it as a yes-or-no test.
IPelna* isPDF(IPelna* folder)
{
    brisco::TreeNode* node = folder ? folder->getTreeMainRef() : nullptr;
    return node ? firstOfType(node->getFirstChild(), DATASHEET_FILE) : nullptr;
}

// The cast is to a reference, so an object whose role is not a real file throws std::bad_cast
// instead of giving an empty path.
std::string realPath(IPelna* object)
{
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : rules_soiltest_100::ImageCreater(rule) {}

ImageCreater::~ImageCreater() = default;

// The order matters: the DTD names are elements that the loop below removes, and entries are
// judged after the working elements are gone. Any exception ends as false.
bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        // Read while the document still names each exchange file's DTD.
        dynamic_cast<Rule&>(*getIRule()).setDTDlist(*document);
        rules_soiltest_100::dropSavedOrder(document);
        for (const char* name : WORKING_ELEMENTS) {
            if (!deleteNode(document, name))
                return false;
        }
        deleteElement(document, SOILTEST_RECORD);
        deleteTestInfo(document);
        // Without a data sheet in the project the search for entries that lead to one is skipped,
        // and the trimmed document is accepted as it is.
        if (!searchFile(DATASHEET_FILE))
            return true;
        return checkXmlContent(document);
    } catch (...) {
        return false;
    }
}

// A document that had no entries to begin with gives true; false means that this call removed the
// last one.
bool ImageCreater::deleteTestInfo(XcsXmlDOMDocument* document)
{
    XcsXmlNode root = document->getDocument().getDocumentElement();
    XcsXmlNodeList entries = root.getElementsByTagName("試験情報");
    if (entries.getLength() == 0)
        return true;
    // The empty entries are collected first and removed afterwards. DOM node lists are live, so
    // removing inside the index loop would shift the later entries down and skip the one after
    // each removal.
    std::list<XcsXmlNode> empty;
    for (int i = 0; i < entries.getLength(); ++i) {
        if (entries.item(i).getElementsByTagName("各種試験情報").getLength() == 0)
            empty.push_back(entries.item(i));
    }
    for (XcsXmlNode& entry : empty)
        entry.getParentNode().removeChild(entry);
    return root.getElementsByTagName("試験情報").getLength() != 0;
}

// Prefix and length decide together: "BRG0001" has 7 characters and gives 1, "BRG0001A" has 8 and
// gives 2, "SIT0001" gives 3. "SIT0001A" or a missing name gives -1. The characters after the
// prefix are not checked to be digits.
int ImageCreater::customs(const XcsXmlNode& entry)
{
    const std::string name = firstText(entry, "フォルダ名");
    const std::size_t length = characters(name);
    if (name.rfind("BRG", 0) == 0)
        return length == 7 ? 1 : length == 8 ? 2 : -1;
    if (name.rfind("SIT", 0) == 0 && length == 7)
        return 3;
    return -1;
}

// One test that names a data sheet file is enough; an empty list gives false.
bool ImageCreater::IsFolderPDF(const XcsXmlNodeList& tests)
{
    for (int i = 0; i < tests.getLength(); ++i) {
        if (!firstText(tests.item(i), "電子データシートファイル名").empty())
            return true;
    }
    return false;
}

// The search begins with the entry itself and goes on to later siblings of the same kind. With
// SIT0001 and SIT0003 lacking a sheet and SIT0002 naming one, SIT0001 and SIT0002 give true and
// SIT0003 gives false. Unrecognised names share kind -1 and are compared among themselves.
bool ImageCreater::IsNextFolderPDF(const XcsXmlNode& entry, int kind)
{
    if (kind == 1)
        return true;
    try {
        for (XcsXmlNode sibling = entry; !sibling.isNull(); sibling = sibling.getNextSibling()) {
            if (sibling.getNodeType() != XcsXmlNode::ELEMENT_NODE || customs(sibling) != kind)
                continue;
            XcsXmlNodeList tests = sibling.getElementsByTagName("各種試験情報");
            if (tests.getLength() != 0 && IsFolderPDF(tests))
                return true;
        }
    } catch (...) {
    }
    return false;
}

bool ImageCreater::checkXmlContent(XcsXmlDOMDocument* document)
{
    try {
        XcsXmlNodeList entries = document->getDocument().getDocumentElement().getElementsByTagName("試験情報");
        if (entries.getLength() == 0)
            return true;
        // The walk follows siblings from the first entry and ends at the first node that is not
        // such an entry, so it covers one unbroken run.
        XcsXmlNode entry = entries.item(0);
        while (!entry.isNull() && entry.getNodeType() == XcsXmlNode::ELEMENT_NODE && entry.getValue() == "試験情報") {
            // The successor is fetched before the removal, because a node taken out of the tree no
            // longer has one. Removing an entry cannot change the verdict on later ones, since the
            // search looks forward.
            XcsXmlNode next = entry.getNextSibling();
            if (!IsNextFolderPDF(entry, customs(entry)))
                entry.getParentNode().removeChild(entry);
            entry = next;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::isPhotoRelated(IPelna* object)
{
    // Also shown below the data sheet it belongs to.
    return object->hasRole(brisco::ROLE_RELATE) && object->getRole(brisco::ROLE_RELATE).getRefCount() > 1;
}

// Fills the list in tree order, which setImageData relies on to have a folder precede its
// contents. In the switch, break leads to the push at the end of the loop and continue leaves the
// object out.
bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        auto* hierarchy =
            brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
        if (!searchFile(DATASHEET_FILE))
            return true;
        // Set by a data-sheet folder that was taken and cleared by the photo folder that follows
        // it. A photo folder met while it is false is left out, even if its photos are related.
        bool folderTaken = false;
        brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            if (!object)
                continue;
            // An object can hang at several nodes of the tree; this tells its main node from the
            // further references, so that the cases that test it list the object once.
            const bool mainNode = object->getTreeMainRef() == node;
            switch (object->getType().pelnaID) {
            case SOILTEST_FOLDER:
                m_testFolder = object;
                break;
            case SOILTEST_RECORD:
                m_record = object;
                break;
            case SOILTEST_DTD:
                m_dtd = object;
                break;
            case STLIST_FILE:
                m_stList = object;
                break;
            case STLIST_STYLE:
                m_style = object;
                break;
            case DATASHEET_FOLDER:
                // A data-sheet folder without a sheet is left out, and it does not change
                // folderTaken.
                if (!mainNode || !isPDF(object))
                    continue;
                folderTaken = true;
                break;
            case DATASHEET_FILE:
            case EXCHANGE_FILE:
            case GRAPH_FILE:
            case SKETCH_FILE:
                break;
            case PHOTO_FOLDER: {
                if (!folderTaken)
                    continue;
                bool related = false;
                // The folder is taken as soon as one direct child is a related photo; the loop
                // stops there.
                for (brisco::TreeNode* child = node->getFirstChild(); child && !related; child = child->getNextSibling())
                    related = child->getReference() && child->getReference()->getType().pelnaID == PHOTO_FILE
                              && isPhotoRelated(child->getReference());
                if (!related)
                    continue;
                folderTaken = false;
                break;
            }
            case PHOTO_FILE:
                if (!mainNode || !isPhotoRelated(object))
                    continue;
                break;
            case STORE_FOLDER: {
                brisco::TreeNode* first = node->getFirstChild();
                // The first two children are looked at, and one of them having a child of its own
                // is enough. A store folder whose first subfolder is empty and whose second holds
                // one image counts as filled; one with two empty subfolders is left out.
                const bool filled = first && (first->getFirstChild()
                                              || (first->getNextSibling() && first->getNextSibling()->getFirstChild()));
                if (!mainNode || !filled)
                    continue;
                break;
            }
            default:
                continue;
            }
            objects.push_back(object);
        }
        return true;
    } catch (...) {
        return false;
    }
}

// True lets the image go on without the soil-test folder. Otherwise the user is told which files
// block it, and the false result is passed on by setImageData.
bool ImageCreater::listsFilesWithoutSheet()
{
    const std::string names = filesBesideSheets();
    if (names.empty())
        return true;
    const std::string message = sheetlessFolderText(getXMLName()) + names + "を納品できないため、イメージの作成が出来ません。\n" +
                                "電子データシートを登録するか、これらのファイルを削除してください。";
    MessageBox(nullptr, message.c_str(), brisco::imagefiles::CAPTION, MB_OK | MB_ICONWARNING);
    return false;
}

bool ImageCreater::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                brisco::IMAGE_INFO* info)
{
    if (!brisco::fetchManager<brisco::ObjectManager>(getIRule()->getProductID(), brisco::ObjectManager::MANAGER_ID))
        throw brisco::PelnaCoreException();
    // Without a data sheet the folder stays off the media, and the files registered in it with it.
    if (!searchFile(DATASHEET_FILE))
        return listsFilesWithoutSheet();
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    // The data sheets of edition 02 whatever version the project's data-sheet schema is set to.
    brisco::SchemaVersions* sheets = schemas->getSchema(DATASHEET_SCHEMA);
    brisco::SchemaMaster* edition = sheets ? sheets->getSchemaVersion(DATASHEET_VERSION) : nullptr;
    // Stays empty when the edition is not registered. dtdObject then gives null for names the rule
    // does not already keep, and the image is listed without those DTDs.
    m_dtdFolder = edition ? pelna::path::parent(edition->getPath()) : std::string();
    m_dtdsAdded.clear();
    // The DTD objects of an earlier listing may belong to a project closed since: each listing
    // makes its own, shared by its folders.
    dynamic_cast<Rule&>(*getIRule()).clearIPelna();
    std::list<IPelna*> objects;
    if (!createImageList(objects))
        return false;
    const bool withDtd = checkImageOption(info->optionIDs, OPTION_DTD);
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        // The inherited listing gets the first chance at each object; the switch handles what it
        // declines.
        if (listFolderFile(list, mediaSize, rest, object, info))
            continue;
        switch (type) {
        case DATASHEET_FOLDER:
            // The DTD names are tracked per data-sheet folder, so a new folder starts with none
            // and lists its own set even if the last folder had the same ones.
            m_dtdsAdded.clear();
            list.emplace_back(object, OBJECT);
            break;
        case DATASHEET_FILE:
        case PHOTO_FILE:
        case GRAPH_FILE:
        case SKETCH_FILE:
        case EXCHANGE_FILE: {
            const std::string path = realPath(object);
            if (!isFile(path, info->ignoreMissingFiles))
                break;
            std::int64_t size = getFileSize(path);
            // The DTD sizes are added to the exchange file's size before the checks below, so the
            // file and the DTDs it brings are charged as one amount.
            if (type == EXCHANGE_FILE && withDtd)
                addDataSheetDtds(list, object, size);
            if (!checkFileSize(object, mediaSize, size))
                return false;
            // With a medium of 100, 10 left and a file of 30, rest falls to -20, the file opens a
            // new medium and rest becomes 70. The break entries must enter the list before the
            // file itself.
            rest -= size;
            if (rest < 0) {
                rest = mediaSize - size;
                if (type == DATASHEET_FILE)
                    checkMediaSizeForBrg(list, object, info);
                else
                    checkMediaSizeForOrg(list, object, info);
            }
            list.emplace_back(object, OBJECT);
            break;
        }
        default:
            list.emplace_back(object, OBJECT);
            break;
        }
    }
    return true;
}

void ImageCreater::addDataSheetDtds(brisco::ImageList& list, IPelna* exchangeFile, std::int64_t& size)
{
    const auto add = [&](const std::string& name) {
        // The name is marked before the object is made, so the folder's first exchange file brings
        // the two common DTDs, later ones add just names not yet seen, and a DTD that could not be
        // made is not tried again for this folder.
        if (!m_dtdsAdded.insert(name).second)
            return;
        if (IPelna* dtd = dtdObject(name, exchangeFile)) {
            size += getFileSize(pelna::path::join(m_dtdFolder, name));
            list.emplace_back(dtd, OBJECT);
        }
    };
    for (const char* name : {"T_IND_02.DTD", "T_GRP_02.DTD"})
        add(name);
    // The test's own DTD, which the exchange file names.
    IPelna* folder = parentObject(parentObject(parentObject(exchangeFile)));
    const std::string name =
        dynamic_cast<Rule&>(*getIRule()).getDTDName(exchangeFile->getImageName(), folder ? folder->getName() : std::string());
    if (!name.empty())
        add(name);
}

// Objects are kept by name in the rule, so folders that need the same DTD share one. `like`
// supplies the product ID for a new object.
IPelna* ImageCreater::dtdObject(const std::string& name, IPelna* like)
{
    Rule& rule = dynamic_cast<Rule&>(*getIRule());
    if (IPelna* kept = rule.findIPelna(name))
        return kept;
    auto* manager = brisco::fetchManager<brisco::ObjectManager>(getIRule()->getProductID(), brisco::ObjectManager::MANAGER_ID);
    if (!manager || m_dtdFolder.empty())
        return nullptr;
    IPelna* dtd = manager->create({like->getType().productID, DATASHEET_DTD_TYPE, DATASHEET_DTD_ROLES}, 0);
    if (!dtd)
        return nullptr;
    brisco::FilePathOperator paths;
    // An object that cannot be given its path is removed again and not kept, so no pathless DTD
    // stays in the manager and a later folder can try afresh.
    if (!paths.setPath(dtd, pelna::path::join(m_dtdFolder, name))) {
        manager->remove(dtd);
        return nullptr;
    }
    rule.setIPelna(name, dtd);
    return dtd;
}

// Common start of both break routines. The style sheet entry carries no object; its image type
// alone marks it.
void ImageCreater::restartMedium(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    checkMediaSize(list);
    list.emplace_back(m_record, OBJECT);
    if (checkImageOption(info->optionIDs, OPTION_DTD))
        list.emplace_back(m_dtd, OBJECT);
    if (checkImageOption(info->optionIDs, OPTION_STYLESHEET))
        list.emplace_back(nullptr, STYLESHEET);
}

bool ImageCreater::checkMediaSizeForBrg(brisco::ImageList& list, IPelna* object, brisco::IMAGE_INFO* info)
{
    restartMedium(list, info);
    list.emplace_back(parentObject(object), OBJECT);
    return true;
}

// These files lie two levels down, so both holders are repeated, the outer one first; a data sheet
// needs just its parent.
bool ImageCreater::checkMediaSizeForOrg(brisco::ImageList& list, IPelna* object, brisco::IMAGE_INFO* info)
{
    restartMedium(list, info);
    IPelna* parent = parentObject(object);
    list.emplace_back(parentObject(parent), OBJECT);
    list.emplace_back(parent, OBJECT);
    return true;
}

}  // namespace rules_soiltest_120
