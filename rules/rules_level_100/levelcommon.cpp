/*
 * Wraps the tree, record, XML and command calls that the levelling operators repeat, so that a
 * missing record, node or element gives an empty or null result. The lookups run from an object to
 * its record or tree node, and from an XML node to a tag below it and that tag's text. The bag
 * helpers allocate a command parameter, and makeCommand then takes it over, whether or not a
 * command comes out.
 */
#include "rules/rules_level_100/levelcommon.h"

#include <memory>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_level_100/leveltypes.h"

namespace rules_level_100 {

using brisco::IPelna;

std::string dataOf(IPelna* object, const std::string& element)
{
    brisco::PelnaXmlData* record = recordOf(object);
    return record && !element.empty() ? record->getData(element) : std::string();
}

IPelna* parentOf(IPelna* object)
{
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

std::vector<IPelna*> objectsFrom(brisco::TreeNode* node, unsigned type)
{
    std::vector<IPelna*> found;
    if (!node || !node->getFirstChild())
        return found;
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(node->getFirstChild(), false, &filter);
    for (brisco::TreeNode* at = walk.getNext(); at; at = walk.getNext())
        found.push_back(at->getReference());
    return found;
}

XcsXmlNode firstNamed(const XcsXmlNode& below, const std::string& name)
{
    if (below.isNull())
        return {};
    XcsXmlNodeList found = below.getElementsByTagName(name);
    return found.getLength() > 0 ? found.item(0) : XcsXmlNode();
}

std::string textOf(const XcsXmlNode& element)
{
    // A text is the value of a child node, not of the element itself, so an element without
    // content has no child to read.
    const XcsXmlNode first = element.isNull() ? XcsXmlNode() : element.getFirstChild();
    return first.isNull() ? std::string() : first.getValue();
}

veltro::CommandParameter* newBag(unsigned command, IPelna* target)
{
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), command, 1});
    bag->setTarget(target);
    return bag;
}

veltro::CommandParameter* newUpdateBag(IPelna* target, const std::string& element, const std::string& data)
{
    veltro::CommandParameter* bag = newBag(XML_UPDATE_COMMAND, target);
    // The bag takes pointers, so each text is copied to the heap and does not depend on the
    // caller's strings.
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(data), nullptr);
    return bag;
}

std::unique_ptr<veltro::ICommand> makeCommand(unsigned command, veltro::CommandParameter* bag)
{
    std::unique_ptr<veltro::ICommand> created;
    try {
        created.reset(veltro::createCommandWithParameter(command, bag));
    } catch (...) {
        // The caller gave up the bag with the call, so it is deleted here before the exception
        // goes on.
        delete bag;
        throw;
    }
    // No command holds the bag in this case, and the caller gets only null.
    if (!created)
        delete bag;
    return created;
}

}  // namespace rules_level_100
