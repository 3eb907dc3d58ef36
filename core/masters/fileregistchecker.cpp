#include "core/masters/fileregistchecker.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatyperows.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"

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
    if (!row)
        throw PelnaCoreException();
    const unsigned limit = row->registMax;
    if (limit == 0)
        return true;

    TreeNode* main = object->getTreeMainRef();
    TreeNode* start = main != nullptr ? main->getParentNode() : nullptr;
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator it(start, true, &filter);
    // The count only grows: past the limit the answer is known, and a folder
    // filling up is not walked to its end for every file it receives.
    unsigned count = 0;
    for (it.getNext(); !it.isDone(); it.getNext())
        if (++count > limit)
            return false;
    return true;
}

bool FileRegistChecker::checkRegistMax(unsigned objectId)
{
    ObjectManager* objects = CoreMain::getObjectManager(CoreMain::getActiveProductID());
    if (objects == nullptr)
        throw PelnaCoreException();
    return checkRegistMax(objects->getIPelna(objectId));
}

}  // namespace brisco
