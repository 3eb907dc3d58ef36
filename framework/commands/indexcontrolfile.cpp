/*
 * Walks the active project's tree through a filter for the index role, stops at the first hit and
 * asks the schema of its XML record for the name.
 */
#include "framework/commands/indexcontrolfile.h"

#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/helpers.h"

namespace veltro {

std::string indexControlFileName()
{
    auto* hierarchy = getManagerAs<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::TreeNode* root = hierarchy->getRoot();
    if (!root)
        return {};
    brisco::RoleTypeFilter filter(brisco::ROLE_INDEXCONTROLFILE);
    brisco::NodeIterator walk(root, true, &filter);
    brisco::TreeNode* node = walk.getNext();
    // The XML role is tested before it is fetched. The cast below works on a pointer, so a role
    // object of another class gives null and ends in the empty name instead of an exception.
    if (!node || !node->getReference() || !node->getReference()->hasRole(brisco::ROLE_XMLDATA))
        return {};
    auto* data = dynamic_cast<brisco::PelnaXmlData*>(&node->getReference()->getRole(brisco::ROLE_XMLDATA));
    brisco::SchemaVersions* schema = data ? data->getSchemaMaster() : nullptr;
    return schema ? schema->getXMLName() : std::string();
}

}  // namespace veltro
