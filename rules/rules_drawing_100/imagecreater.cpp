/*
 * Plans which files of the DRAWING folder go onto the image and how they are spread over media.
 * setImageData collects the objects from the project tree, charges their sizes against the space
 * left and appends the entries. The members it sets on the way are what checkMediaSize later uses
 * to repeat the folder, DRAWING.XML, DTD and style sheet at the start of a new medium, so it has
 * to run first. createXMLData separately strips from the document what only the project keeps.
 */
#include "rules/rules_drawing_100/imagecreater.h"

#include <vector>

#include "core/masters/schemaversions.h"
#include "core/rules/createmakerinfo.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnahascadreffile.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/sxf/stepfilereader.h"
#include "platform/win/files.h"
#include "platform/win/path.h"
#include "rules/rules_drawing_100/drawingtypes.h"
#include "rules/rules_drawing_100/libraryids.h"

namespace rules_drawing_100 {

using brisco::IPelna;

namespace {

// Image options: 1 the DTD, 2 the style sheet.
constexpr unsigned OPTION_DTD = 1;
constexpr unsigned OPTION_STYLESHEET = 2;
// Entry kinds of the image list.
constexpr brisco::IMAGETYPE NEW_MEDIUM = 0;
constexpr brisco::IMAGETYPE STYLESHEET = 1;
constexpr brisco::IMAGETYPE OBJECT = 2;
constexpr unsigned ROLE_HASCADREFFILE = 0x10000;

// The elements that only the project keeps: they never reach DRAWING.XML.
const char* const PROJECT_ONLY[] = {"filepath", "工種", "ライフサイクル", "整理番号", "図面種類", "改訂履歴"};

// The reference cast throws when the role is of another type; setDrawingData tests for the role
// before calling this.
std::string pathOf(IPelna* object)
{
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
}

// A directory of that name does not count as a file.
bool exists(const std::string& path)
{
    const DWORD attributes = GetFileAttributes(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : IImageCreater(rule) {}

ImageCreater::~ImageCreater() = default;

bool ImageCreater::action(std::string&)
{
    return false;
}

// Stops at the first element that cannot be deleted, so after false the document may already have
// lost some of them. Exceptions end here as false too.
bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        for (const char* name : PROJECT_ONLY) {
            if (!deleteNode(document, name))
                return false;
        }
        deleteElement(document, DRAWING_XML);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
        // A pass of its own, because DRAWING.XML and the DTD can come before the drawings in the
        // tree. Without any drawing both are left out and only the folder is listed.
        bool anyDrawing = false;
        {
            brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
            for (brisco::TreeNode* node = walk.getNext(); node && !anyDrawing; node = walk.getNext())
                anyDrawing = node->getReference() && node->getReference()->getType().pelnaID == DRAWING_FILE;
        }
        brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            // An object may be referenced by several tree nodes; taking it only at its main node
            // lists it once.
            if (!object || object->getTreeMainRef() != node)
                continue;
            switch (object->getType().pelnaID) {
            case DRAWING_FOLDER:
                m_folder = object;
                objects.push_back(object);
                break;
            case DRAWING_XML:
                if (anyDrawing) {
                    m_xml = object;
                    objects.push_back(object);
                }
                break;
            case DRAWING_DTD:
                if (anyDrawing) {
                    m_dtd = object;
                    objects.push_back(object);
                }
                break;
            case DRAWING_FILE:
                objects.push_back(object);
                break;
            default:
                break;
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                brisco::IMAGE_INFO* info)
{
    std::list<IPelna*> objects;
    if (!createImageList(objects))
        return false;
    m_withDtd = checkImageOption(info->optionIDs, OPTION_DTD);
    m_withStyleSheet = checkImageOption(info->optionIDs, OPTION_STYLESHEET);
    // DRAWING.XML, its DTD and its style sheet are charged as one block, so that no medium
    // break falls between them.
    bool blockCharged = false;
    // Whichever of DRAWING.XML and the DTD comes first charges the whole block, and the second
    // call does nothing. With sizes 4000, 3000 and 2000 and both options set, 9000 is charged
    // once.
    auto chargeBlock = [&] {
        if (blockCharged)
            return;
        blockCharged = true;
        std::int64_t size = getXMLFileSize();
        if (m_withDtd)
            size += getSchemaFileSize();
        if (m_withStyleSheet)
            size += getStyleSheetSize();
        checkRestSize(list, mediaSize, rest, size);
    };
    for (IPelna* object : objects) {
        switch (object->getType().pelnaID) {
        case DRAWING_DTD:
            chargeBlock();
            if (m_withDtd)
                list.emplace_back(object, OBJECT);
            // The style sheet has no object in the tree, so its entry carries null and only the
            // kind tells what it is. It is listed at the DTD's place even when the DTD itself is
            // not wanted.
            if (m_withStyleSheet)
                list.emplace_back(nullptr, STYLESHEET);
            break;
        case DRAWING_XML:
            chargeBlock();
            list.emplace_back(object, OBJECT);
            break;
        case DRAWING_FILE:
            if (!setDrawingData(list, object, mediaSize, rest, info))
                return false;
            break;
        default:
            // The folder itself lands here and takes no space on the medium.
            list.emplace_back(object, OBJECT);
            break;
        }
    }
    return true;
}

// True does not mean that the drawing was listed: one without a real file, or one that isFile
// turns down, is left out and the image goes on. False stops the whole image.
bool ImageCreater::setDrawingData(brisco::ImageList& list, IPelna* drawing, std::int64_t mediaSize,
                                  std::int64_t& rest, brisco::IMAGE_INFO* info)
{
    if (!drawing->hasRole(brisco::ROLE_REALFILE))
        return true;
    const std::string path = pathOf(drawing);
    if (!isFile(path, info->ignoreMissingFiles))
        return true;
    // An earlier image's rewritten copy goes with its role.
    if (drawing->hasRole(ROLE_HASCADREFFILE))
        drawing->eraseRole(ROLE_HASCADREFFILE);
    std::int64_t size = getFileSize(path);
    veltro::STEPFileReader reader(drawing);
    if (reader.isIncludeRefFile()) {
        // Each raster file of the drawing gets a name of its own.
        if (!reader.writeMulti())
            return false;
        // The role was erased above and is fetched here without a test, so this relies on
        // writeMulti having attached a new one.
        auto& references = dynamic_cast<brisco::PelnaHasCadRefFile&>(drawing->getRole(ROLE_HASCADREFFILE));
        std::vector<brisco::RefFile> refs;
        references.getRefList(refs);
        for (const brisco::RefFile& ref : refs) {
            // Raster files that are not on disk add nothing to the size.
            if (exists(ref.path))
                size += getFileSize(ref.path);
        }
        // A rewritten copy takes the place of the drawing, so its size replaces the original's. A
        // drawing of 500 with raster files of 100 and 100 counts 700; with a copy of 520 it counts
        // 720.
        if (!references.getCadTmpPath().empty()) {
            size -= getFileSize(path);
            size += getFileSize(references.getCadTmpPath());
        }
    }
    if (!checkFileSize(drawing, mediaSize, size))
        return false;
    // Must come before the drawing's own entry: a new medium opened here has to stand ahead of the
    // drawing in the list.
    checkRestSize(list, mediaSize, rest, size);
    list.emplace_back(drawing, OBJECT);
    return true;
}

unsigned ImageCreater::getXMLID()
{
    return DRAWING_XML;
}

bool ImageCreater::remakeXML()
{
    return false;
}

bool ImageCreater::remakeXMLFile(XcsXmlDOMDocument*, IPelna*, unsigned, unsigned)
{
    return false;
}

bool ImageCreater::setMakerInfo(XcsXmlDOMDocument* document, unsigned xmlId)
{
    try {
        brisco::CreateMakerInfo().setData(document, xmlId, DRAWING_SCHEMA);
        return true;
    } catch (...) {
        return false;
    }
}

unsigned ImageCreater::getSchemaType()
{
    return DRAWING_SCHEMA;
}

// Opens a further medium. The entries follow the marker in the order folder, DRAWING.XML, DTD,
// style sheet, and the style sheet again depends on the DTD object being in the project, as in
// setImageData.
bool ImageCreater::checkMediaSize(brisco::ImageList& list)
{
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(m_folder, OBJECT);
    if (m_xml)
        list.emplace_back(m_xml, OBJECT);
    if (m_dtd && m_withDtd)
        list.emplace_back(m_dtd, OBJECT);
    if (m_dtd && m_withStyleSheet)
        list.emplace_back(nullptr, STYLESHEET);
    return true;
}

// Null until createImageList has found a DRAWING.XML; the size methods below then report 0.
brisco::SchemaVersions* ImageCreater::getSchemaVers()
{
    if (!m_xml || !m_xml->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData&>(m_xml->getRole(brisco::ROLE_XMLDATA)).getSchemaMaster();
}

std::int64_t ImageCreater::masterFileSize(bool styleSheet)
{
    brisco::SchemaVersions* schema = getSchemaVers();
    if (!schema || !schema->getCurVersion())
        return 0;
    const std::string name = styleSheet ? schema->getXSLName() : schema->getSchemaName();
    // Schema and style sheet are looked for beside the current version's file: with a version path
    // of a/b and the name c, the size of a/c is taken.
    const std::string folder = pelna::path::parent(schema->getCurVersion()->getPath());
    return getFileSize(pelna::path::join(folder, name));
}

std::int64_t ImageCreater::getSchemaFileSize()
{
    return masterFileSize(false);
}

std::int64_t ImageCreater::getStyleSheetSize()
{
    return masterFileSize(true);
}

}  // namespace rules_drawing_100
