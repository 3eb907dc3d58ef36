/*
 * Both searches turn an object into the type number of its guideline folder and hand that number
 * to the caller's factory function; the own-level search asks once, while the other climbs parent
 * by parent until a call yields an operator.
 */
#include "framework/commands/guidelinelookup.h"

#include "core/masters/commonfunction.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/treenode.h"

namespace veltro {

using namespace brisco;

IPelna* GuidelineLookup::findSpecFolder(IPelna* object)
{
    return object ? CommonFunction::getSpecFolder(object->getType().pelnaID) : nullptr;
}

void* GuidelineLookup::findOwn(IPelna* object, const std::function<void*(RulesFactory&, unsigned)>& create)
{
    auto* rules = fetchManager<RulesFactory>(m_productId, RulesFactory::MANAGER_ID);
    if (!object)
        return nullptr;
    if (object->hasRole(ROLE_INDEXCONTROLFILE))
        return create(*rules, object->getType().pelnaID);
    IPelna* folder = findSpecFolder(object);
    return folder ? create(*rules, folder->getType().pelnaID) : nullptr;
}

void* GuidelineLookup::find(IPelna* object, const std::function<void*(RulesFactory&, unsigned)>& create)
{
    auto* rules = fetchManager<RulesFactory>(m_productId, RulesFactory::MANAGER_ID);
    while (object) {
        IPelna* folder = findSpecFolder(object);
        if (!folder)
            return nullptr;
        // The first operator made ends the climb, so a guideline nearer to the object wins over
        // one higher up.
        if (void* found = create(*rules, folder->getType().pelnaID))
            return found;
        TreeNode* node = object->getTreeMainRef();
        TreeNode* parent = node ? node->getParentNode() : nullptr;
        object = parent ? parent->getReference() : nullptr;
        // A parent of type 0 ends the search before it is looked up; the starting object is not
        // tested this way.
        if (object && object->getType().pelnaID == 0)
            return nullptr;
    }
    return nullptr;
}

}  // namespace veltro
