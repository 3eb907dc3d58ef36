/*
 * Works out what the DRAWING folder contributes to the delivery media and completes DRAWING.XML to
 * match. setImageData first has createImageList collect the objects of the folder, then charges
 * their sizes against the space left; when that runs out, deduct opens a new medium and repeats
 * the common entries on it. The folder, XML, DTD and sub-folders found by that collection are kept
 * in members for those repeats, so it has to run before the first break. createXMLData reads the
 * raster references from the drawings themselves, through the same role that listDrawing uses when
 * it measures them.
 */
#include "rules/rules_drawing_300/imagecreater.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnahascadreffile.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/sxf/stepfilereader.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/files.h"
#include "rules/rules_drawing_300/drawingtypes.h"

namespace rules_drawing_300 {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

constexpr unsigned OPTION_DTD = 1;
constexpr unsigned OPTION_STYLESHEET = 2;
// The kinds of entry in the image list. A new medium and the style sheet are entered with a null
// object, so the kind alone tells them apart; an OBJECT entry stands for the object it carries.
constexpr brisco::IMAGETYPE NEW_MEDIUM = 0;
constexpr brisco::IMAGETYPE STYLESHEET = 1;
constexpr brisco::IMAGETYPE OBJECT = 2;
constexpr unsigned ROLE_HASCADREFFILE = 0x10000;
constexpr unsigned SPECIAL_SUBFOLDER = 1220;
constexpr const char* ATTRIBUTE_SUFFIX = ".SAF";

// What only the project keeps: it never reaches DRAWING.XML.
const char* const PROJECT_ONLY[] = {"filepath", "ライフサイクル",    "整理番号",          "図面種類",
                                    "改訂履歴", "追加対象工種-名称", "追加図面種類-名称", "追加図面情報"};

// A path that does not exist and a path that is a directory both give false.
bool isRegularFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributes(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : rules_drawing_100::ImageCreater(rule) {}

ImageCreater::~ImageCreater() = default;

// A name that cannot be deleted ends the pruning with false, so the caller does not take a
// half-pruned document for a finished one.
bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    fillRasterFiles(document);
    for (const char* name : PROJECT_ONLY) {
        if (!deleteNode(document, name))
            return false;
    }
    deleteElement(document, DRAWING_XML);
    return true;
}

std::vector<std::string> ImageCreater::rasterNames(IPelna* drawing, std::string& attribute)
{
    std::vector<std::string> names;
    attribute.clear();
    if (!drawing->hasRole(brisco::ROLE_REALFILE))
        return names;
    // The reader leaves its results in this role. An old one is dropped first so that its
    // references do not mix with the new ones, and the new one is dropped before returning, since
    // only the names are wanted here.
    if (drawing->hasRole(ROLE_HASCADREFFILE))
        drawing->eraseRole(ROLE_HASCADREFFILE);
    veltro::STEPFileReader reader(drawing);
    if (reader.isIncludeRefFile() && reader.writeMulti()) {
        std::vector<brisco::RefFile> rasters;
        dynamic_cast<brisco::PelnaHasCadRefFile&>(drawing->getRole(ROLE_HASCADREFFILE)).getRefList(rasters);
        for (const brisco::RefFile& raster : rasters)
            names.push_back(raster.fileName);
        // The attribute file takes the drawing's delivery name up to the last dot: PLAN01.P21
        // gives PLAN01.SAF. It stays empty for a drawing of another level or when the search finds
        // no such file.
        if (reader.getSXFLevel() == 3 && reader.searchSXFAttributeFile(drawing, ATTRIBUTE_SUFFIX))
            attribute = drawing->getImageName().substr(0, drawing->getImageName().rfind('.')) + ATTRIBUTE_SUFFIX;
    }
    if (drawing->hasRole(ROLE_HASCADREFFILE))
        drawing->eraseRole(ROLE_HASCADREFFILE);
    // In the order of their numbers, the eighth character of each name.
    std::sort(names.begin(), names.end());
    return names;
}

void ImageCreater::fillRasterFiles(XcsXmlDOMDocument* document)
{
    TreeNode* base = getBaseNode();
    if (!base)
        return;
    // Entries of DRAWING.XML name a drawing by its delivery name, so the map is keyed by that. If
    // two drawings share a name, the one met later in the walk stands for it.
    std::map<std::string, IPelna*> drawings;
    brisco::PelnaIDFilter filter(DRAWING_FILE, true);
    brisco::NodeIterator walk(base, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
        if (IPelna* drawing = node->getReference())
            drawings[drawing->getImageName()] = drawing;
    // Looks at direct children only, so an element of the same name deeper in the entry is not
    // mistaken for the entry's own. For an element getValue gives the name, for a text node the
    // text. A null node means nothing was found.
    const auto childNamed = [](const XcsXmlNode& parent, const std::string& name) {
        for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling())
            if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == name)
                return child;
        return XcsXmlNode();
    };
    // The elements of a drawing's entry from its attribute file on, in the DTD's order: one that
    // is added goes before the first of those after it.
    static const char* const TAIL[] = {"SAFファイル名", "ラスタファイル", "追加図面種類", "格納サブフォルダ", "基準点情報", "その他"};
    // `at` is the element's own position in TAIL. A raster block (1) in an entry that has 格納サブフォルダ
    // and その他 finds no 追加図面種類 and goes in front of 格納サブフォルダ; with none of the later elements
    // present it goes to the end.
    const auto place = [&childNamed](XcsXmlNode& entry, const XcsXmlNode& element, std::size_t at) {
        for (std::size_t i = at + 1; i < std::size(TAIL); ++i) {
            if (const XcsXmlNode next = childNamed(entry, TAIL[i]); !next.isNull()) {
                entry.insertBefore(element, next);
                return;
            }
        }
        entry.appendChild(element);
    };
    XcsXmlDocument xml = document->getDocument();
    const XcsXmlNodeList entries = xml.getDocumentElement().getElementsByTagName("図面情報");
    for (int i = 0; i < entries.getLength(); ++i) {
        XcsXmlNode entry = entries.item(i);
        const XcsXmlNode nameElement = childNamed(entry, "図面ファイル名");
        const XcsXmlNode nameText = nameElement.isNull() ? XcsXmlNode() : nameElement.getFirstChild();
        // An entry that matches no drawing in the tree is left as the record has it.
        const auto found = drawings.find(nameText.isNull() ? std::string() : nameText.getValue());
        if (found == drawings.end())
            continue;
        // What the medium holds, whatever the record says: the rasters go with their drawing.
        std::string attribute;
        const std::vector<std::string> rasters = rasterNames(found->second, attribute);
        if (!attribute.empty()) {
            if (XcsXmlNode old = childNamed(entry, "SAFファイル名"); !old.isNull())
                entry.removeChild(old);
            XcsXmlNode saf = xml.createElement("SAFファイル名");
            saf.appendChild(xml.createTextNode(attribute));
            place(entry, saf, 0);
        }
        // The old block goes before the test for rasters, so a drawing that no longer refers to
        // any does not keep outdated names.
        if (XcsXmlNode old = childNamed(entry, "ラスタファイル"); !old.isNull())
            entry.removeChild(old);
        if (rasters.empty())
            continue;
        XcsXmlNode holder = xml.createElement("ラスタファイル");
        // appendChild returns the node it added, so the text lands inside the new element and not
        // in the holder. Two rasters give a count of 2 followed by two name elements, in the
        // sorted order of rasterNames.
        holder.appendChild(xml.createElement("ラスタファイル数")).appendChild(xml.createTextNode(std::to_string(rasters.size())));
        for (const std::string& raster : rasters)
            holder.appendChild(xml.createElement("ラスタファイル名")).appendChild(xml.createTextNode(raster));
        place(entry, holder, 1);
    }
}

// Walks the whole tree from its root and takes the first DRAWING folder it meets. An active
// hierarchy manager is required.
TreeNode* ImageCreater::getBaseNode()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter filter(DRAWING_FOLDER, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    return walk.getNext();
}

// Searches depth first and stops at the first drawing. The node itself is not tested, and
// sub-folders that hold no drawing count as empty.
bool ImageCreater::hasSeikaFile(TreeNode* node)
{
    for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if ((object && object->getType().pelnaID == DRAWING_FILE) || hasSeikaFile(child))
            return true;
    }
    return false;
}

std::string ImageCreater::getSubFolderKey(IPelna* drawing)
{
    return vanto::DesignCommonFunction::getXMLSpecialData(drawing, SPECIAL_SUBFOLDER);
}

// Works from m_folder, which createImageList sets, and gives null before that. Sub-folders at a
// deeper level are not considered.
IPelna* ImageCreater::getSubfolder(const std::string& name)
{
    if (!m_folder || !m_folder->getTreeMainRef())
        return nullptr;
    // The folder's own children, whichever of them come first.
    for (TreeNode* node = m_folder->getTreeMainRef()->getFirstChild(); node; node = node->getNextSibling()) {
        IPelna* child = node->getReference();
        if (child && child->getType().pelnaID == DRAWING_SUBFOLDER && child->getName() == name)
            return child;
    }
    return nullptr;
}

// Without a DRAWING folder the result is false and the image fails. A folder without drawings
// gives true and an empty list, so setImageData succeeds and adds nothing.
bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        TreeNode* base = getBaseNode();
        if (!base)
            return false;
        m_folder = base->getReference();
        if (!hasSeikaFile(base))
            return true;
        // The folder is pushed by hand because the filter below does not let its type through. It
        // has to come first, ahead of what lies in it.
        objects.push_back(m_folder);
        brisco::PelnaIdSetFilter filter({DRAWING_XML, DRAWING_DTD, DRAWING_FILE, DRAWING_SUBFOLDER});
        // From the folder itself, so that the walk stays inside it.
        brisco::NodeIterator walk(base, true, &filter);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            switch (object->getType().pelnaID) {
            case DRAWING_XML:
                m_xml = object;
                break;
            case DRAWING_DTD:
                m_dtd = object;
                break;
            case DRAWING_FILE:
                // The name comes from the drawing's record, not from its place in the tree. If no
                // sub-folder has that name the map holds null, which checkMediaSize tests before
                // listing it.
                if (const std::string key = getSubFolderKey(object); !key.empty())
                    m_subfolders[key] = getSubfolder(key);
                break;
            default:
                break;
            }
            objects.push_back(object);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::checkMediaSize(brisco::ImageList&)
{
    return true;
}

// Relies on m_folder, m_xml and m_dtd from createImageList. That walk is complete before the first
// size is charged, so they are known here even if the break comes before their own turn in the
// list.
bool ImageCreater::checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO* info, const std::string& subfolder)
{
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(m_folder, OBJECT);
    list.emplace_back(m_xml, OBJECT);
    if (checkImageOption(info->optionIDs, OPTION_DTD))
        list.emplace_back(m_dtd, OBJECT);
    if (checkImageOption(info->optionIDs, OPTION_STYLESHEET))
        list.emplace_back(nullptr, STYLESHEET);
    if (!subfolder.empty()) {
        const auto found = m_subfolders.find(subfolder);
        if (found != m_subfolders.end() && found->second)
            list.emplace_back(found->second, OBJECT);
    }
    return true;
}

// The caller appends its object after this call, so the object lands behind the entries of the new
// medium. With a medium of 700 and 50 left, a size of 80 gives -30: a new medium begins and 620
// remain. A size that fits exactly leaves 0 and causes no break.
void ImageCreater::deduct(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest, std::int64_t size,
                          brisco::IMAGE_INFO* info, const std::string& subfolder)
{
    rest -= size;
    if (rest < 0) {
        rest = mediaSize - size;
        checkMediaSize(list, info, subfolder);
    }
}

// Goes through the objects in tree order, so entries of one medium stand together between two
// markers. A drawing that listDrawing refuses ends the whole image with false.
bool ImageCreater::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                brisco::IMAGE_INFO* info)
{
    std::list<IPelna*> objects;
    if (!createImageList(objects))
        return false;
    for (IPelna* object : objects) {
        switch (object->getType().pelnaID) {
        case DRAWING_DTD:
            if (checkImageOption(info->optionIDs, OPTION_DTD)) {
                deduct(list, mediaSize, rest, getSchemaFileSize(), info, std::string());
                list.emplace_back(object, OBJECT);
            }
            // The style sheet has no object in the tree, so it is listed when the DTD's turn
            // comes. It has its own option and can go out without the DTD.
            if (checkImageOption(info->optionIDs, OPTION_STYLESHEET)) {
                deduct(list, mediaSize, rest, getStyleSheetSize(), info, std::string());
                list.emplace_back(nullptr, STYLESHEET);
            }
            break;
        case DRAWING_XML:
            deduct(list, mediaSize, rest, getXMLFileSize(), info, std::string());
            list.emplace_back(object, OBJECT);
            break;
        case DRAWING_FILE:
            if (!listDrawing(list, object, mediaSize, rest, info))
                return false;
            break;
        default:
            // The folder and its sub-folders are listed without charging any size.
            list.emplace_back(object, OBJECT);
            break;
        }
    }
    return true;
}

bool ImageCreater::listDrawing(brisco::ImageList& list, IPelna* drawing, std::int64_t mediaSize, std::int64_t& rest,
                               brisco::IMAGE_INFO* info)
{
    const std::string path = dynamic_cast<brisco::PelnaRealFile&>(drawing->getRole(brisco::ROLE_REALFILE)).getPath();
    // A file that isFile turns down is left out and the image goes on with the next drawing;
    // returning false here would end it.
    if (!isFile(path, info->ignoreMissingFiles))
        return true;
    const std::string subfolder = getSubFolderKey(drawing);
    // An earlier image's rewritten copy goes with its role.
    if (drawing->hasRole(ROLE_HASCADREFFILE))
        drawing->eraseRole(ROLE_HASCADREFFILE);
    // Unlike in rasterNames, the role the reader fills stays on the drawing when this method is
    // done, and with it the path of the rewritten copy.
    veltro::STEPFileReader reader(drawing);
    std::string delivered = path;
    // The rasters go onto the medium of their drawing: the two are charged together.
    std::int64_t rasterSize = 0;
    if (reader.isIncludeRefFile()) {
        // Each raster file gets a delivery name of its own; one name for all would keep the last.
        if (!reader.writeMulti())
            return false;
        // The attribute file of a level-3 drawing goes beside it under the drawing's name.
        if (reader.getSXFLevel() == 3)
            reader.searchSXFAttributeFile(drawing, ATTRIBUTE_SUFFIX);
        auto& references = dynamic_cast<brisco::PelnaHasCadRefFile&>(drawing->getRole(ROLE_HASCADREFFILE));
        std::vector<brisco::RefFile> rasters;
        references.getRefList(rasters);
        // A reference without a path, or whose file is not there, adds nothing to the size.
        for (const brisco::RefFile& raster : rasters)
            if (!raster.path.empty() && isRegularFile(raster.path))
                rasterSize += getFileSize(raster.path);
        // A rewritten copy can differ in size from the registered file, so the copy is measured
        // when there is one. A copy of 30 with rasters of 20 and 10 is charged as 60.
        if (!references.getCadTmpPath().empty())
            delivered = references.getCadTmpPath();
    }
    const std::int64_t size = getFileSize(delivered) + rasterSize;
    // The check gets the size of a whole medium, not what is left of the current one. It comes
    // before deduct so that a refused drawing does not open a new medium first.
    if (!checkFileSize(drawing, mediaSize, size))
        return false;
    deduct(list, mediaSize, rest, size, info, subfolder);
    list.emplace_back(drawing, OBJECT);
    return true;
}

}  // namespace rules_drawing_300
