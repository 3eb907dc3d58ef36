/*
 * Each filter decides whether one tree node is accepted, judging it by the object the node refers
 * to. The criterion is set at construction; only PelnaIDFilter lets it be changed afterwards.
 * Apart from FindFolderFilter, which turns such a node away, the filters need a node that has an
 * object. The two helpers at the top give them one shared notion of a main node and of a node's
 * type.
 */
#include "core/runtime/treefilters.h"

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "platform/text/cp932.h"

namespace brisco {

namespace {

bool isMainNode(const TreeNode& node)
{
    // Several nodes can refer to one object; the object names one of them as main, so at most one
    // node per object passes.
    return node.getReference()->getTreeMainRef() == &node;
}

unsigned pelnaIDOf(const TreeNode& node)
{
    return node.getReference()->getType().pelnaID;
}

} // namespace

PelnaIDFilter::PelnaIDFilter(unsigned pelnaID, bool mainNode) : m_pelnaID(pelnaID), m_mainNode(mainNode) {}

bool PelnaIDFilter::isMatch(const TreeNode& node) const
{
    return pelnaIDOf(node) == m_pelnaID && (!m_mainNode || isMainNode(node));
}

void PelnaIDFilter::setMainFlag(bool mainNode) { m_mainNode = mainNode; }
void PelnaIDFilter::setPelnaID(unsigned pelnaID) { m_pelnaID = pelnaID; }

PelnaIdSetFilter::PelnaIdSetFilter(const std::set<unsigned>& ids) : m_ids(ids) {}

bool PelnaIdSetFilter::isMatch(const TreeNode& node) const
{
    return m_ids.count(pelnaIDOf(node)) != 0;
}

PelnaIdSetMainNodeFilter::PelnaIdSetMainNodeFilter(const std::set<unsigned>& ids) : m_ids(ids) {}

bool PelnaIdSetMainNodeFilter::isMatch(const TreeNode& node) const
{
    return isMainNode(node) && m_ids.count(pelnaIDOf(node)) != 0;
}

ExistNameFilter::ExistNameFilter(std::string name) : m_name(std::move(name)) {}

bool ExistNameFilter::isMatch(const TreeNode& node) const
{
    return node.getReference()->getName() == m_name;
}

FindFolderFilter::FindFolderFilter(std::string path) : m_path(std::move(path)) {}

bool FindFolderFilter::isMatch(const TreeNode& node) const
{
    IPelna* object = node.getReference();
    // These checks come before the cast, because a dynamic_cast to a reference throws
    // std::bad_cast when the type does not fit.
    if (!object || !object->hasRole(ROLE_FOLDER))
        return false;
    const std::string path = dynamic_cast<PelnaFolder&>(object->getRole(ROLE_FOLDER)).getPath();
    // Paths of different byte length never match: one with a trailing separator differs from the
    // same path without it.
    return path.size() == m_path.size() && cp932::equalsNoCase(path, m_path);
}

bool NoMainTreeNodeFilter::isMatch(const TreeNode& node) const
{
    return !isMainNode(node);
}

RoleTypeFilter::RoleTypeFilter(unsigned roleBits) : m_roleBits(roleBits) {}

bool RoleTypeFilter::isMatch(const TreeNode& node) const
{
    return node.getReference()->hasRole(m_roleBits);
}

ControlFilter::ControlFilter(unsigned objectID) : m_objectID(objectID)
{
    // The schema type is looked up once, so later changes to the object go unseen. An unknown id
    // or an object without XML data leaves it at 0, which is then what isMatch compares with.
    auto* objects = fetchActiveManager<ObjectManager>(ObjectManager::MANAGER_ID);
    IPelna* object = objects->getIPelna(m_objectID);
    if (object && object->hasRole(ROLE_XMLDATA))
        m_schemaType = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)).getSchemaType();
}

bool ControlFilter::isMatch(const TreeNode& node) const
{
    IPelna* object = node.getReference();
    if (!object->hasRole(ROLE_CONTROLFILE) || !object->hasRole(ROLE_XMLDATA))
        return false;
    return dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)).getSchemaType() == m_schemaType;
}

} // namespace brisco
