/*
 * Builds the list of objects and medium entries for the REPORT folder on top of the 1.00 creater.
 * setImageData keeps the image parameters, createImageList looks through the hierarchy to decide
 * what takes part, and the two medium methods append the entries that open a further medium. They
 * share m_info and the object pointers of the base class, so the parameters must be set before the
 * medium methods can follow the image options.
 */
#include "rules/rules_report_300/imagecreater.h"

#include <algorithm>

#include "core/rules/imageinfo.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treenode.h"
#include "rules/rules_report_100/reporttypes.h"

namespace rules_report_300 {

using rules_report_100::ORG_FILE;
using rules_report_100::REPORT_FILE;

bool ImageCreater::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                brisco::IMAGE_INFO* info)
{
    // Only the pointer is kept, so info must outlive later calls of checkMediaSize. It is set
    // before the base call so that an override reached from there sees the current options.
    m_info = info;
    return rules_report_100::ImageCreater::setImageData(list, mediaSize, rest, info);
}

bool ImageCreater::createImageList(std::list<brisco::IPelna*>& objects)
{
    try {
        auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
        bool anyReport = false;
        bool anyOriginal = false;
        brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
        // One file of each kind is enough, so the walk ends early once both are seen. Nodes
        // without a reference count as type 0.
        for (brisco::TreeNode* node = walk.getNext(); node && !(anyReport && anyOriginal); node = walk.getNext()) {
            const unsigned type = node->getReference() ? node->getReference()->getType().pelnaID : 0;
            anyReport = anyReport || type == REPORT_FILE;
            anyOriginal = anyOriginal || type == ORG_FILE;
        }
        // Success with an untouched list: a delivery without report files is no error.
        if (!anyReport)
            return true;
        if (!rules_report_100::ImageCreater::createImageList(objects))
            return false;
        // With anyOriginal still false the loop has gone through the whole tree, so the folder
        // would stay empty. Its pointer is cleared together with its list entry.
        if (!anyOriginal && m_orgFolder) {
            objects.erase(std::remove(objects.begin(), objects.end(), m_orgFolder), objects.end());
            m_orgFolder = nullptr;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::checkMediaSize(brisco::ImageList& list)
{
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(m_folder, OBJECT);
    list.emplace_back(m_xml, OBJECT);
    // Without stored parameters both optional entries are left out.
    if (m_info && checkImageOption(m_info->optionIDs, OPTION_DTD))
        list.emplace_back(m_dtd, OBJECT);
    if (m_info && checkImageOption(m_info->optionIDs, OPTION_STYLESHEET))
        list.emplace_back(nullptr, STYLESHEET);
    return true;
}

bool ImageCreater::checkMediaSizeForOrg(brisco::ImageList& list)
{
    checkMediaSize(list);
    list.emplace_back(m_orgFolder, OBJECT);
    return true;
}

}  // namespace rules_report_300
