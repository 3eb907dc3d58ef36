#include "framework/commands/renamereceiver.h"

#include <memory>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnauserfolder.h"
#include "core/runtime/treenode.h"
#include "framework/commands/targetcommand.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"
#include "platform/text/cp932.h"
#include "platform/win/messagebox.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::RENAME;
using frameworkids::PROHIBITED_CHARACTERS;
using frameworkids::HAS_PROHIBITED;
using frameworkids::TOO_LONG;
constexpr unsigned DUPLICATE = 61261;
constexpr unsigned ENTER_A_NAME = 61262;
constexpr std::size_t MAX_NAME_BYTES = 255;

TreeObserver* mainTree()
{
    return dynamic_cast<TreeObserver*>(getManagerAs<WindowManager>()->getMainTreeObserver());
}

}  // namespace

bool holdsChildNamed(TreeNode* parent, const std::string& name)
{
    if (!parent)
        return false;
    NodeIterator walk(parent->getFirstChild(), false, nullptr);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        if (node->getReference() && cp932::equalsNoCase(node->getReference()->getName(), name))
            return true;
    }
    return false;
}

HTREEITEM mainTreeItemOf(IPelna* object)
{
    TreeObserver* tree = mainTree();
    auto* rows = tree ? dynamic_cast<TreeSubject*>(tree->getSubject()) : nullptr;
    return rows && object && object->getTreeMainRef() ? rows->findData(object->getTreeMainRef()) : nullptr;
}

bool RenameReceiver::action()
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    CommandParameter* bag = getParameter();
    const unsigned* targetId = getFirstParameter<unsigned>(bag, "Target");
    IPelna* target = targetId ? objects->getIPelna(*targetId) : nullptr;
    const std::string* rename = getFirstParameter<std::string>(bag, "Rename");
    if (!target || !rename)
        return false;
    const std::string& name = *rename;
    if (!checkProhibitionName(name))
        return refuse(target, formatString(loadFrameworkString(HAS_PROHIBITED).c_str(),
                                           loadFrameworkString(PROHIBITED_CHARACTERS).c_str()));
    // An empty name is refused as a name that starts with a full stop is.
    if (name.empty() || name.front() == '.')
        return refuse(target, loadFrameworkString(ENTER_A_NAME));
    if (cp932::byteLength(name) > MAX_NAME_BYTES)
        return refuse(target, formatString(loadFrameworkString(TOO_LONG).c_str(), std::to_string(MAX_NAME_BYTES).c_str()));
    TreeNode* main = target->getTreeMainRef();
    if (!target->hasRole(ROLE_REGULATIONFOLDER) && main && holdsChildNamed(main->getParentNode(), name))
        return refuse(target, loadFrameworkString(DUPLICATE));
    if (!getMement()->appendMement(new RenameMement(target->getID(), target->getName())))
        return false;
    if (target->hasRole(ROLE_USERFOLDER))
        dynamic_cast<PelnaUserFolder&>(target->getRole(ROLE_USERFOLDER)).setFolderName(name);
    else if (target->hasRole(ROLE_REGULATIONFOLDER))
        target->getName() = name;
    else
        return false;
    Reciver::action();
    bag->rollback();
    return true;
}

bool RenameReceiver::refuse(IPelna* target, const std::string& message)
{
    frameworkMessageBox(message, MB_OK | MB_ICONWARNING);
    setBeforeName(target);
    return false;
}

bool RenameReceiver::setBeforeName(IPelna* object)
{
    TreeObserver* tree = mainTree();
    if (!tree)
        return false;
    HTREEITEM item = getTreeItem(object);
    TreeListCtrl* control = tree->getTreeCtrl();
    if (item && control) {
        control->SetItemText(item, 0, object->getName().c_str());
        control->SendMessage(TVM_EDITLABEL, 0, reinterpret_cast<LPARAM>(item));
    }
    return true;
}

HTREEITEM RenameReceiver::getTreeItem(IPelna* object)
{
    return mainTreeItemOf(object);
}

bool isProhibitionFree(const std::string& name)
{
    const std::string prohibited = loadFrameworkString(PROHIBITED_CHARACTERS);
    // A byte of a multi-byte character is never one of the prohibited ones.
    for (unsigned char byte : name) {
        if (byte < 0x80 && prohibited.find(static_cast<char>(byte)) != std::string::npos)
            return false;
    }
    return true;
}

bool RenameReceiver::checkProhibitionName(const std::string& name)
{
    return isProhibitionFree(name);
}

RenameMement::RenameMement(unsigned objectId, std::string oldName) : m_objectId(objectId), m_oldName(std::move(oldName))
{
}

HTREEITEM RenameMement::getTreeItem()
{
    return mainTreeItemOf(getManagerAs<ObjectManager>()->getIPelna(m_objectId));
}

bool RenameMement::action()
{
    getManagerAs<ObjectManager>();
    std::unique_ptr<ICommand> rename = createTargetCommand(RENAME, m_objectId);
    if (!rename)
        throw PelnaCoreException();
    CommandParameter* bag = rename->getParameter();
    bag->setParameter("Rename", new std::string(m_oldName), nullptr);
    bag->setParameter("TREEITEM", new HTREEITEM(getTreeItem()), nullptr);
    runInProcessCommand(rename.get());
    return true;
}

}  // namespace veltro
