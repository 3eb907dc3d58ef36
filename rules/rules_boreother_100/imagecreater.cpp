/*
 * Prepares this folder's share of a delivery image: createXMLData strips the management document,
 * and createImageList collects the objects to deliver. The collecting walk also sets the base
 * class's folder, management file and schema file pointers. Exceptions in either method are turned
 * into false.
 */
#include "rules/rules_boreother_100/imagecreater.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_boreother_100/othrtypes.h"

namespace rules_boreother_100 {

using brisco::IPelna;

namespace {

// The order has to follow the fields of SubFolderTypes; the constants are all plain unsigned
// numbers, so the compiler would not notice a swapped pair.
constexpr rules_soiltest_100::SubFolderTypes OTHRS_TYPES = {OTHRS_FOLDER, OTHRS_RECORD, OTHRS_SCHEMA_FILE, OTHRS_FILE,
                                                           OTHRS_SCHEMA};

brisco::HierarchyManager* othrsHierarchy()
{
    return brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : SubFolderImageCreater(rule, OTHRS_TYPES) {}

ImageCreater::~ImageCreater() = default;

bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        // If the working paths cannot be removed, the method fails before the record elements are
        // touched.
        if (!deleteNode(document, "filepath"))
            return false;
        deleteElement(document, OTHRS_RECORD);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        // Having no files is a success: the list and the three pointers stay as they were.
        if (!searchFile(OTHRS_FILE))
            return true;
        // One unfiltered walk picks up all four types, so the list keeps tree order. Should a type
        // with a pointer occur twice, both objects are listed and the pointer keeps the last.
        // Objects added before an exception remain in the list.
        brisco::NodeIterator walk(othrsHierarchy()->getRoot(), true, nullptr);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            if (!object)
                continue;
            switch (object->getType().pelnaID) {
            case OTHRS_FOLDER:
                m_pFolder = object;
                objects.push_back(object);
                break;
            case OTHRS_RECORD:
                m_pManageFile = object;
                objects.push_back(object);
                break;
            case OTHRS_SCHEMA_FILE:
                m_pSchemaFile = object;
                objects.push_back(object);
                break;
            case OTHRS_FILE:
                // Delivered wherever it shows, also in sub-folders.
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

bool ImageCreater::checkMediaSize(brisco::ImageList&)
{
    return true;
}

}  // namespace rules_boreother_100
