/*
 * Removes from a medium's index document the folder-name elements of guideline folders that the
 * image does not hold. remakeXMLFile lets the 1.00 writer do its work, then createFolderList
 * starts from the full default list and strikes out each type found in the image, and
 * deleteFolderElement deletes the elements of what is left.
 */
#include "rules/rules_index_300/imagecreater.h"

#include <algorithm>
#include <utility>

#include "core/runtime/ipelna.h"

namespace rules_index_300 {

namespace {

// Serves both as the default list and as the lookup from type to element, so a new row takes
// effect in both.
const std::pair<unsigned, const char*> folderTags[] = {
    {2000, "報告書フォルダ名"}, {2004, "報告書オリジナルファイルフォルダ名"}, {3000, "図面フォルダ名"},
    {4000, "写真フォルダ名"},   {5000, "地質データフォルダ名"},             {6000, "測量データフォルダ名"},
};

}  // namespace

bool ImageCreater::remakeXMLFile(XcsXmlDOMDocument* document, brisco::IPelna* object, unsigned mediaNo,
                                 unsigned lastMediaNo)
{
    if (!rules_index_100::ImageCreater::remakeXMLFile(document, object, mediaNo, lastMediaNo))
        return false;
    try {
        std::list<unsigned> absent;
        if (!createFolderList(m_imageDataList, absent))
            return false;
        return deleteFolderElement(document, absent);
    } catch (...) {
        return false;
    }
}

bool ImageCreater::createFolderList(brisco::ImageList* imageList, std::list<unsigned>& folderIds)
{
    folderIds.clear();
    if (!setDefaultFolderID(folderIds))
        return false;
    // Without an image list nothing is struck out, and all the default folders count as absent.
    if (!imageList)
        return true;
    for (const auto& [object, kind] : *imageList) {
        if (!object)
            continue;
        // A second object of the same type finds its id already gone and changes nothing. With
        // 2000 and 3000 in the image, 2004, 4000, 5000 and 6000 remain.
        const auto found = std::find(folderIds.begin(), folderIds.end(), object->getType().pelnaID);
        if (found != folderIds.end())
            folderIds.erase(found);
    }
    return true;
}

bool ImageCreater::setDefaultFolderID(std::list<unsigned>& folderIds)
{
    folderIds.clear();
    for (const auto& [id, tag] : folderTags)
        folderIds.push_back(id);
    return true;
}

bool ImageCreater::deleteFolderElement(XcsXmlDOMDocument* document, std::list<unsigned>& folderIds)
{
    for (unsigned id : folderIds)
        deleteNode(document, getFolderTagName(id));
    return true;
}

std::string ImageCreater::getFolderTagName(unsigned typeId)
{
    for (const auto& [id, tag] : folderTags) {
        if (id == typeId)
            return tag;
    }
    return std::string();
}

}  // namespace rules_index_300
