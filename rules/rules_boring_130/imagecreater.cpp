/*
 * Turns the objects that createImageList gathers into entries of the delivery list. setImageData
 * charges DTD, style sheet and XML sizes through checkRestSize, and leaves BED, log and drawing
 * files to deliverFile, each with a callback for opening a new medium. The callbacks end in
 * newMediumWith, which names the folders again on that medium. The list and the remaining room are
 * passed by reference through the whole run, so the order of charging and appending shapes the
 * result.
 */
#include "rules/rules_boring_130/imagecreater.h"

#include "core/runtime/ipelna.h"
#include "rules/rules_boring_100/boringtypes.h"

namespace rules_boring_130 {

using brisco::IPelna;
using namespace rules_boring_100;

std::vector<const char*> ImageCreater::projectOnlyElements()
{
    return {"unreg", "DATAfilepath", "LOGfilepath", "DRAfilepath"};
}

std::vector<unsigned> ImageCreater::listedTypes()
{
    return {BORING_FOLDER, BORING_XML, BORING_DTD, DATA_FOLDER, BED_DTD, BED_FILE, LOG_FOLDER, DRA_FOLDER};
}

std::vector<unsigned> ImageCreater::folderTypes()
{
    return {BORING_FOLDER, DATA_FOLDER, LOG_FOLDER, DRA_FOLDER};
}

// The marker has no object. Parent and sub-folder follow it in that order, so a file appended next
// finds its folders already named on the new medium.
void ImageCreater::newMediumWith(brisco::ImageList& list, IPelna* folder)
{
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(m_boringFolder, OBJECT);
    list.emplace_back(folder, OBJECT);
}

// Measures nothing itself: it opens the medium with the LOG folder and returns true, which the
// callback in setImageData ignores.
bool ImageCreater::checkMediaSizeForLog(brisco::ImageList& list)
{
    newMediumWith(list, m_logFolder);
    return true;
}

bool ImageCreater::checkMediaSizeForDra(brisco::ImageList& list)
{
    newMediumWith(list, m_draFolder);
    return true;
}

bool ImageCreater::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                brisco::IMAGE_INFO* info)
{
    std::list<IPelna*> objects;
    if (!createImageList(objects))
        return false;
    // Emptied so that folders noted in an earlier run do not count in this one.
    m_bedDtdFolders.clear();
    const bool withDtd = checkImageOption(info->optionIDs, OPTION_DTD);
    const bool withStyleSheet = checkImageOption(info->optionIDs, OPTION_STYLESHEET);
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        // Only the cases that go through deliverFile change this; the others append directly and
        // cannot fail.
        Delivery delivered = Delivery::DELIVERED;
        switch (type) {
        case BORING_DTD:
        case BED_DTD:
            if (withDtd) {
                checkRestSize(list, mediaSize, rest, getSchemaFileSize());
                list.emplace_back(object, OBJECT);
            }
            // Tested apart from the DTD option: with only the style sheet option set, a BORING DTD
            // yields one STYLESHEET entry, without an object, and no DTD entry. A BED DTD never
            // brings a style sheet.
            if (type == BORING_DTD && withStyleSheet) {
                checkRestSize(list, mediaSize, rest, getStyleSheetSize());
                list.emplace_back(nullptr, STYLESHEET);
            }
            break;
        case BORING_XML:
            checkRestSize(list, mediaSize, rest, getXMLFileSize());
            list.emplace_back(object, OBJECT);
            break;
        case BED_FILE: {
            // On a new medium the BED file stands in the folder it stands in here.
            IPelna* folder = folderOf(object) ? folderOf(object) : m_dataFolder;
            const auto newMedium = [&] { newMediumWith(list, folder); };
            if (withDtd)
                deliverBedDtdBeside(list, object, mediaSize, rest, getSchemaFileSize(), newMedium);
            delivered = deliverFile(list, object, mediaSize, rest, info, false, newMedium);
            break;
        }
        case LOG_FILE:
            delivered = deliverFile(list, object, mediaSize, rest, info, false, [&] { checkMediaSizeForLog(list); });
            break;
        case DRA_FILE:
            delivered = deliverFile(list, object, mediaSize, rest, info, true, [&] { checkMediaSizeForDra(list); });
            break;
        default:
            // Folders and other types are appended without being charged against the remaining
            // room.
            list.emplace_back(object, OBJECT);
            break;
        }
        // Stops at the first failure; entries appended before it stay in the list.
        if (delivered == Delivery::FAILED)
            return false;
    }
    return true;
}

}  // namespace rules_boring_130
