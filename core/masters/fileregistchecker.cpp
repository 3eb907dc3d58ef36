/*
 * Checks whether an object's type has outgrown its registration limit among the nodes under the
 * object's parent. The limit comes from the object-type master of the active product, while the
 * count comes from the tree of the object's own product.
 */
#include "core/masters/fileregistchecker.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatyperows.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treenode.h"
#include "core/runtime/typecounts.h"

namespace brisco {

FileRegistChecker::~FileRegistChecker() = default;

bool FileRegistChecker::checkRegistMax(IPelna* object)
{
    if (object == nullptr)
        return false;
    auto* masters = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    const auto types = PelnaTypeRows::of(masters->getMaster({CoreMain::getActiveProductID(), MT_PELNATYPE}));
    if (!types)
        return false;
    const unsigned pelnaId = object->getType().pelnaID;
    const PelnaTypeRows::Row* row = types->find(pelnaId);
    // A type without a row raises, whereas a missing object or unreadable type master answers
    // false.
    if (!row)
        throw PelnaCoreException();
    const unsigned limit = row->registMax;
    // Zero means no limit, so the tree is not consulted.
    if (limit == 0)
        return true;

    TreeNode* main = object->getTreeMainRef();
    TreeNode* start = main != nullptr ? main->getParentNode() : nullptr;
    // The tree's manager keeps the count as files arrive, so a folder filling
    // up to its limit is not walked again for each file.
    HierarchyManager* hierarchy = CoreMain::getHierarchyManager(object->getType().productID);
    const unsigned count = hierarchy ? hierarchy->countOfType(start, pelnaId) : TypeCounts::walk(start, pelnaId);
    // Reaching the limit still passes: with a limit of 3, a count of 3 gives true and 4 gives
    // false.
    return count <= limit;
}

bool FileRegistChecker::checkRegistMax(unsigned objectId)
{
    ObjectManager* objects = CoreMain::getObjectManager(CoreMain::getActiveProductID());
    if (objects == nullptr)
        throw PelnaCoreException();
    // An id whose lookup yields null ends as false through the null check there; only a missing
    // object manager raises here.
    return checkRegistMax(objects->getIPelna(objectId));
}

}  // namespace brisco
