#include "rules/rules_drawing_300/drawinguitree.h"

#include <list>
#include <set>

#include "core/rules/checkermasters.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/productkey.h"
#include "platform/win/messagebox.h"

namespace rules_drawing_300 {

using brisco::IPelna;
using brisco::TreeNode;

IPelna* firstInTree(unsigned pelnaId)
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    return firstBelow(hierarchy->getRoot(), pelnaId);
}

IPelna* firstBelow(TreeNode* start, unsigned pelnaId)
{
    if (!start)
        return nullptr;
    brisco::PelnaIDFilter filter(pelnaId, true);
    brisco::NodeIterator walk(start, true, &filter);
    TreeNode* found = walk.getNext();
    // A walk from a node goes on past it; only what lies below it counts.
    for (TreeNode* up = found; up; up = up->getParentNode()) {
        if (up == start)
            return found->getReference();
    }
    return nullptr;
}

IPelna* parentObject(IPelna* object)
{
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

std::vector<IPelna*> childrenOfType(IPelna* folder, unsigned pelnaId)
{
    std::vector<IPelna*> found;
    TreeNode* node = folder ? folder->getTreeMainRef() : nullptr;
    for (TreeNode* child = node ? node->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if (object && object->getTreeMainRef() == child && typeOf(object) == pelnaId)
            found.push_back(object);
    }
    return found;
}

std::vector<IPelna*> subtreeOfTypes(IPelna* top, const std::vector<unsigned>& pelnaIds)
{
    std::vector<IPelna*> found;
    TreeNode* start = top ? top->getTreeMainRef() : nullptr;
    if (!start)
        return found;
    brisco::PelnaIdSetMainNodeFilter filter(std::set<unsigned>(pelnaIds.begin(), pelnaIds.end()));
    brisco::NodeIterator walk(start, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        bool inside = false;
        for (TreeNode* up = node; up && !inside; up = up->getParentNode())
            inside = up == start;
        if (!inside)
            break;
        found.push_back(node->getReference());
    }
    return found;
}

unsigned typeOf(IPelna* object)
{
    try {
        return object ? object->getType().pelnaID : 0;
    } catch (...) {
        return 0;
    }
}

std::string loadCommandName(unsigned productId, unsigned specId, unsigned id)
{
    HINSTANCE module = brisco::CoreMain::getSpecLibraryHandle(productId, specId);
    if (!module)
        return {};
    std::string text;
    brisco::MsgLoader(module).loadMsg(id, text);
    return veltro::extractLine(text, 1);
}

std::string applicationTitle()
{
    const std::string key = veltro::getProductKeyPath(brisco::CoreMain::getActiveProductID());
    return key.empty() ? std::string() : veltro::readMachineText(key, "AppName");
}

int showMessage(const std::string& text, unsigned type)
{
    const std::string caption = applicationTitle();
    return ::MessageBox(veltro::mainwindow::handle(), text.c_str(), caption.c_str(), type);
}

veltro::MacroCommand* newMacro(unsigned id, const std::string& name)
{
    veltro::MacroCommand* macro = veltro::createMacroCommandWithParameter(id, true);
    if (!macro)
        throw brisco::PelnaCoreException();
    macro->setName(name);
    return macro;
}

veltro::CommandParameter* newBag(unsigned id, IPelna* target)
{
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), id, 1});
    if (target)
        bag->setTarget(target);
    return bag;
}

void putText(veltro::CommandParameter* bag, const char* key, const std::string& text)
{
    bag->setParameter(key, new std::string(text), nullptr);
}

void putUnsigned(veltro::CommandParameter* bag, const char* key, unsigned value)
{
    bag->setParameter(key, new unsigned(value), nullptr);
}

void putInt(veltro::CommandParameter* bag, const char* key, int value)
{
    bag->setParameter(key, new int(value), nullptr);
}

bool appendToMacro(veltro::MacroCommand* macro, unsigned id, veltro::CommandParameter* bag)
{
    try {
        veltro::ICommand* command = veltro::createCommandWithParameter(id, bag);
        if (!command) {
            delete bag;
            return false;
        }
        if (!macro->appendCommand(command)) {
            delete command;
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool appendElementUpdate(veltro::MacroCommand* macro, IPelna* target, const std::string& element,
                         const std::string& data, const std::string& repeatParent, int parentIndex)
{
    if (!target)
        return false;
    veltro::CommandParameter* bag = newBag(CMD_XML_UPDATE, target);
    putText(bag, "ElementName", element);
    putText(bag, "ElementData", data);
    if (!repeatParent.empty()) {
        putText(bag, "RepeatParent", repeatParent);
        putInt(bag, "ParentRepeatIndex", parentIndex);
    }
    return appendToMacro(macro, CMD_XML_UPDATE, bag);
}

bool appendRepeatUpdate(veltro::MacroCommand* macro, IPelna* target, const std::string& element,
                        const std::vector<std::string>& values)
{
    if (!target)
        return false;
    std::list<std::string> present;
    if (brisco::PelnaXmlData* record = brisco::checker::xmlDataOf(target))
        record->getData(element, present);
    veltro::CommandParameter* bag = newBag(CMD_REPEAT_EDIT, target);
    putText(bag, "ElementName", element);
    for (const std::string& value : present)
        putText(bag, "BeforeElementData", value);
    for (const std::string& value : values)
        putText(bag, "ElementData", value);
    return appendToMacro(macro, CMD_REPEAT_EDIT, bag);
}

}  // namespace rules_drawing_300
