/*
 * Plans which photo objects go onto the media and in what order, splitting them by size.
 * setImageData drives this: createImageList walks the project tree and remembers the folders,
 * PHOTO.XML and its DTD in members, then each sized entry is charged against the room left. An
 * entry that does not fit makes checkMediaSize open another medium from the remembered objects.
 * The schema sizes also depend on the remembered PHOTO.XML, so the walk has to come first. The
 * other methods prepare the XML document or give fixed answers.
 */
#include "rules/rules_photo_100/imagecreater.h"

#include <string>
#include <vector>

#include "core/masters/schemaversions.h"
#include "core/rules/createmakerinfo.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "platform/win/path.h"
#include "rules/rules_photo_100/photorecords.h"
#include "rules/rules_photo_100/phototypes.h"

namespace rules_photo_100 {

using brisco::IPelna;

namespace {

// Image options: 1 the DTD, 2 the style sheet.
constexpr unsigned OPTION_DTD = 1;
constexpr unsigned OPTION_STYLESHEET = 2;
// Entry kinds of the image list.
constexpr brisco::IMAGETYPE NEW_MEDIUM = 0;
// Listed with a null object, as NEW_MEDIUM is, so only the kind tells the two apart.
constexpr brisco::IMAGETYPE STYLESHEET = 1;
constexpr brisco::IMAGETYPE OBJECT = 2;

// The elements that only the project keeps: they never reach PHOTO.XML.
const std::vector<std::string> PROJECT_ONLY{"unreg", "filepath", "参考図filepath"};

// An object without the relation role counts as related; one that has the role but a count of 0
// does not, which keeps an unused drawing out of the list.
bool relatedToSomething(IPelna* object)
{
    if (!object->hasRole(brisco::ROLE_RELATE))
        return true;
    return dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateCount() > 0;
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : IImageCreater(rule) {}

ImageCreater::~ImageCreater() = default;

bool ImageCreater::action(std::string&)
{
    return false;
}

// An exception from the removal of the nodes becomes false here and does not reach the caller.
bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        return deleteNodesThenElement(document, PROJECT_ONLY, PHOTO_XML);
    } catch (...) {
        return false;
    }
}

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
        bool anyPhoto = false;
        {
            // A separate first walk, stopped at the first photo, because the main walk can meet
            // PHOTO.XML or the DTD before it meets a photo.
            brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
            for (brisco::TreeNode* node = walk.getNext(); node && !anyPhoto; node = walk.getNext())
                anyPhoto = node->getReference() && node->getReference()->getType().pelnaID == PHOTO_FILE;
        }
        brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            if (!object)
                continue;
            const unsigned type = object->getType().pelnaID;
            IPelna** field = nullptr;
            switch (type) {
            case PHOTO_FOLDER: field = &m_folder; break;
            case PIC_FOLDER: field = &m_pic; break;
            case DRA_FOLDER: field = &m_dra; break;
            // Without a photo the field stays null, so neither PHOTO.XML nor the DTD is listed;
            // the three folders still are.
            case PHOTO_XML: field = anyPhoto ? &m_xml : nullptr; break;
            case PHOTO_DTD: field = anyPhoto ? &m_dtd : nullptr; break;
            case PHOTO_FILE:
                if (anyPhoto)
                    objects.push_back(object);
                continue;
            case DRAWING_FILE:
                // A drawing can stand at several nodes, for instance below a photo it is related
                // to; it is listed only at its main node, so that it is not written twice.
                if (anyPhoto && object->getTreeMainRef() == node && relatedToSomething(object))
                    objects.push_back(object);
                continue;
            default:
                continue;
            }
            if (field) {
                *field = object;
                objects.push_back(object);
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

// On false the list may already hold entries of this call, and `rest` may already be reduced.
bool ImageCreater::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                brisco::IMAGE_INFO* info)
{
    // Reset for each call, so that drawings of an earlier one do not bring the drawing folder onto
    // a new medium.
    m_drawingPlaced = false;
    std::list<IPelna*> objects;
    if (!createImageList(objects))
        return false;
    unsigned medium = 0;
    // Numbering continues from the media already in the list: with one NEW_MEDIUM entry there,
    // photos get number 1 until the next medium opens.
    for (const auto& [object, kind] : list) {
        if (!object && kind == NEW_MEDIUM)
            ++medium;
    }
    // An entry that does not fit opens the next medium and becomes its first content.
    auto account = [&](std::int64_t size) {
        rest -= size;
        if (rest < 0) {
            // With mediaSize 100, rest 30 and size 40, rest falls to -10; a new medium opens and
            // rest becomes 60. An exact fit leaves 0 and stays on the current medium.
            rest = mediaSize - size;
            checkMediaSize(list, info);
            ++medium;
        }
    };
    for (IPelna* object : objects) {
        switch (object->getType().pelnaID) {
        case PHOTO_DTD:
            if (checkImageOption(info->optionIDs, OPTION_DTD)) {
                account(getSchemaFileSize());
                list.emplace_back(object, OBJECT);
            }
            if (checkImageOption(info->optionIDs, OPTION_STYLESHEET)) {
                account(getStyleSheetSize());
                list.emplace_back(nullptr, STYLESHEET);
            }
            break;
        case PHOTO_XML:
            account(getXMLFileSize());
            list.emplace_back(object, OBJECT);
            break;
        case PHOTO_FILE:
        case DRAWING_FILE: {
            const bool photo = object->getType().pelnaID == PHOTO_FILE;
            // Set before the size is charged: if this drawing opens a new medium, the drawing
            // folder must already be among the entries repeated there.
            if (!photo)
                m_drawingPlaced = true;
            if (!object->hasRole(brisco::ROLE_REALFILE))
                break;
            const std::string path =
                dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
            // A file turned down here is only left out, while one refused by checkFileSize ends
            // the whole call.
            if (!isFile(path, info->ignoreMissingFiles))
                break;
            const std::int64_t size = getFileSize(path);
            if (!checkFileSize(object, mediaSize, size))
                return false;
            // Charged before the number is written and the entry added, since this may open a
            // medium: the photo must carry the new number and stand after the new medium's opening
            // entries.
            account(size);
            if (photo)
                setMediaNumber(object, medium);
            list.emplace_back(object, OBJECT);
            break;
        }
        // Folders are listed without taking anything from `rest`.
        default:
            list.emplace_back(object, OBJECT);
            break;
        }
    }
    return true;
}

// Leaves the list alone; the overload with the image options is the one that opens a medium.
bool ImageCreater::checkMediaSize(brisco::ImageList&)
{
    return true;
}

// Starts a medium with the entries each one repeats, folder and PHOTO.XML first, so the entry that
// did not fit can follow directly. The DTD and style sheet depend on the same options as on the
// first medium.
bool ImageCreater::checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(m_folder, OBJECT);
    list.emplace_back(m_xml, OBJECT);
    if (checkImageOption(info->optionIDs, OPTION_DTD))
        list.emplace_back(m_dtd, OBJECT);
    if (checkImageOption(info->optionIDs, OPTION_STYLESHEET))
        list.emplace_back(nullptr, STYLESHEET);
    list.emplace_back(m_pic, OBJECT);
    if (m_drawingPlaced)
        list.emplace_back(m_dra, OBJECT);
    return true;
}

bool ImageCreater::setMediaNumber(IPelna* photo, unsigned n)
{
    return writeMediaNumber(photo, n);
}

unsigned ImageCreater::getXMLID()
{
    return PHOTO_XML;
}

bool ImageCreater::remakeXML()
{
    return true;
}

bool ImageCreater::remakeXMLFile(XcsXmlDOMDocument*, IPelna*, unsigned, unsigned)
{
    return false;
}

bool ImageCreater::setMakerInfo(XcsXmlDOMDocument* document, unsigned xmlId)
{
    brisco::CreateMakerInfo maker;
    maker.setData(document, xmlId, PHOTO_SCHEMA);
    return true;
}

unsigned ImageCreater::getSchemaType()
{
    return PHOTO_SCHEMA;
}

// Null when the remembered PHOTO.XML has no record to take the schema from.
brisco::SchemaVersions* ImageCreater::getSchemaVers()
{
    brisco::PelnaXmlData* data = recordOf(m_xml);
    return data ? data->getSchemaMaster() : nullptr;
}

// Looks for the file by name in the folder that holds the schema's current version. Without a
// schema or a current version the size is 0, so the entry is still listed but takes no room.
std::int64_t ImageCreater::masterFileSize(bool styleSheet)
{
    brisco::SchemaVersions* schema = getSchemaVers();
    if (!schema || !schema->getCurVersion())
        return 0;
    const std::string name = styleSheet ? schema->getXSLName() : schema->getSchemaName();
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

}  // namespace rules_photo_100
