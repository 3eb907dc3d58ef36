/*
 * Keeps what a version change is about to overwrite and puts it back on undo. The keep methods
 * collect roles, names, XML records and tree places under object ids, and the ids of objects the
 * change made. action() first runs the follow-up records, then closes the views, takes the made
 * objects out and puts the removed subtrees back. After that it restores each object's own data,
 * rebuilds the type master from the earlier definitions and refreshes the main window.
 */
#include "framework/commands/versionchangemement.h"

#include <algorithm>
#include <utility>

#include "core/masters/pelnatypemasterinitializer.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkids.h"
#include "framework/kernel/mainwindow.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/message.h"

namespace veltro {

using namespace brisco;

namespace {

// Gives 0 for a missing node as well as for a node without an object; putBack() reads a next id of
// 0 as "no sibling".
unsigned objectIdOf(TreeNode* node)
{
    IPelna* object = node ? node->getReference() : nullptr;
    return object ? object->getID() : 0;
}

}  // namespace

void closeViewsAndResults(unsigned productId)
{
    // SendMessage returns only after the window has handled the message, so the views have been
    // told to close before the caller goes on to change objects.
    if (HWND main = mainwindow::handle())
        ::SendMessage(main, WM_USER, frameworkids::CLOSE_ALL_VIEWS, 0);
    auto* clear = new CommandParameter({productId, frameworkids::CLEAR_RESULTS, 0});
    clear->setParameter("ResultAllClear", new bool(true), nullptr);
    mainwindow::sendRequest(frameworkids::CLEAR_RESULTS, clear);
}

VersionChangeMement::VersionChangeMement(unsigned productId, std::vector<SpecDefItem> before)
    : m_productId(productId), m_before(std::move(before))
{
}

VersionChangeMement::~VersionChangeMement() = default;

// Gives one entry per object, made at first use, so that roles, name and record of the same object
// end up together whichever is kept first.
VersionChangeMement::Kept& VersionChangeMement::kept(IPelna* object)
{
    const auto at = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& k) { return k.id == object->getID(); });
    if (at != m_kept.end())
        return *at;
    m_kept.push_back({});
    m_kept.back().id = object->getID();
    return m_kept.back();
}

void VersionChangeMement::keepRecord(IPelna* object)
{
    PelnaXmlData* data = checker::xmlDataOf(object);
    if (!data || !data->getXmlDocument())
        return;
    Kept& k = kept(object);
    // The first copy wins: a second call during the same change would otherwise replace the old
    // record with one already altered.
    if (k.document)
        return;
    // The content goes into a document of its own, so later edits to the object's record do not
    // reach the copy.
    k.document.reset(XmlDocumentFactory::createDocument());
    *k.document = *data->getXmlDocument();
}

void VersionChangeMement::keepRoles(IPelna* object)
{
    Kept& k = kept(object);
    if (k.roles)
        return;
    // A flag of its own is needed because role bits of 0 would not show whether anything had been
    // kept.
    k.roles = true;
    k.roleBits = object->getType().roleType;
}

void VersionChangeMement::keepName(IPelna* object)
{
    Kept& k = kept(object);
    if (k.named)
        return;
    k.named = true;
    k.name = object->getName();
}

// Notes the folder and everything below it in tree order, parents ahead of their children, which
// putBack() relies on. It has to run while the subtree is still in the tree.
void VersionChangeMement::keepRemoved(TreeNode* folder)
{
    std::vector<Placed> nodes;
    NodeIterator walk(folder, true, nullptr);
    for (TreeNode* at = walk.getNext(); at != nullptr; at = walk.getNext()) {
        bool inside = false;
        // Climbs from the node towards the root to see whether it still lies within `folder`; the
        // first node outside ends the walk.
        for (TreeNode* up = at; up != nullptr && !inside; up = up->getParentNode())
            inside = up == folder;
        if (!inside)
            break;
        IPelna* object = at->getReference();
        if (!object)
            continue;
        // Only the folder itself needs its next sibling, since its descendants regain their order
        // by being appended one after another. For folder F with files a and b, standing before G,
        // the entries are F (next G), a (parent F) and b (parent F).
        nodes.push_back({object->getID(), objectIdOf(at->getParentNode()), at == folder ? objectIdOf(at->getNextSibling()) : 0,
                         object->getTreeMainRef() == at});
    }
    m_removed.push_back(std::move(nodes));
}

void VersionChangeMement::keepMade(IPelna* object)
{
    m_made.push_back(object->getID());
}

// The main nodes first, in tree order, each below its parent's main node (the first one before
// the sibling it stood before, which stayed in the tree); then the second nodes below theirs.
void VersionChangeMement::putBack(const std::vector<Placed>& nodes)
{
    auto* hierarchy = fetchManager<HierarchyManager>(m_productId, HierarchyManager::MANAGER_ID);
    auto* objects = fetchManager<ObjectManager>(m_productId, ObjectManager::MANAGER_ID);
    for (const bool main : {true, false}) {
        for (const Placed& placed : nodes) {
            IPelna* object = objects->getIPelna(placed.id);
            IPelna* parent = objects->getIPelna(placed.parentId);
            // A node whose parent has no main node cannot be placed and is passed over, and so are
            // nodes that depend on it.
            if (placed.main != main || !object || !parent || !parent->getTreeMainRef())
                continue;
            IPelna* next = placed.nextId ? objects->getIPelna(placed.nextId) : nullptr;
            // The old sibling serves as a mark only while it is still below the same parent;
            // otherwise the object would land in another folder.
            if (next && next->getTreeMainRef() && next->getTreeMainRef()->getParentNode() == parent->getTreeMainRef())
                hierarchy->insertBefore(object, next->getTreeMainRef());
            else
                hierarchy->appendChild(object, parent->getTreeMainRef());
        }
    }
}

bool VersionChangeMement::action()
{
    // The new modules' own records undo what they made while they are loaded.
    if (!m_followUps.action())
        return false;
    closeViewsAndResults(m_productId);
    auto* hierarchy = fetchManager<HierarchyManager>(m_productId, HierarchyManager::MANAGER_ID);
    auto* objects = fetchManager<ObjectManager>(m_productId, ObjectManager::MANAGER_ID);
    // Last made, first out, so an object made inside an earlier one leaves the tree before its
    // container does.
    for (auto made = m_made.rbegin(); made != m_made.rend(); ++made) {
        IPelna* object = objects->getIPelna(*made);
        if (object && object->getTreeMainRef())
            hierarchy->remove(object->getTreeMainRef());
    }
    // The reverse order brings old neighbours back in time. If A was removed and then B behind it,
    // A is noted as standing before B; with B restored first, A finds its place again.
    for (auto removed = m_removed.rbegin(); removed != m_removed.rend(); ++removed)
        putBack(*removed);
    for (const Kept& k : m_kept) {
        IPelna* object = objects->getIPelna(k.id);
        if (!object)
            continue;
        // Only what was kept is written back: an entry made for a name alone leaves roles and
        // record as they are.
        if (k.roles)
            objects->changeRoles(object, k.roleBits);
        if (k.document) {
            // The content is assigned into the object's present document, which therefore stays
            // the same instance.
            if (PelnaXmlData* data = checker::xmlDataOf(object); data && data->getXmlDocument())
                *data->getXmlDocument() = *k.document;
        }
        if (k.named)
            objects->changeName(object, k.name);
    }
    PelnaTypeMasterInitializer initializer(m_productId);
    // On failure the refresh and the modified mark below are left out.
    if (!initializer.initData(m_before) || !initializer.makePelnaTypeMaster())
        return false;
    // Sent last, so that the window reads objects and types that have both been restored.
    if (HWND main = mainwindow::handle())
        ::SendMessage(main, WM_USER, frameworkids::REFRESH, 0);
    // Undoing changes the project as well, so it is marked as modified here.
    fetchManager<CommandUtils>(m_productId, CommandUtils::MANAGER_ID)->modified(true);
    return true;
}

}  // namespace veltro
