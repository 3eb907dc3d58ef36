#pragma once
// Small helpers of the levelling operators over the tree, the records and command parameters.

#include <memory>
#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/surveykind/kindobjects.h"

namespace brisco {
class IPelna;
class TreeNode;
class PelnaXmlData;
}  // namespace brisco

#include "framework/kernel/icommand.h"

namespace veltro {
class CommandParameter;
}

namespace rules_level_100 {

// The record, folder path and related objects of a type of an object, as the survey kinds' steps
// give them.
using surveykind::folderPathOf;
using surveykind::recordOf;
using surveykind::relatedOfType;
// The element's text in the object's record; empty without record or element.
std::string dataOf(brisco::IPelna* object, const std::string& element);
// The object of the node's parent; null at the top.
brisco::IPelna* parentOf(brisco::IPelna* object);
// The objects of the type met from the node's first child along its siblings and those of its
// ancestors, main nodes only; none for a node without children.
std::vector<brisco::IPelna*> objectsFrom(brisco::TreeNode* node, unsigned type);

// The first element of the name below the node; null when there is none.
XcsXmlNode firstNamed(const XcsXmlNode& below, const std::string& name);
// The text of the element's first child; empty without one.
std::string textOf(const XcsXmlNode& element);

// A new parameter of the command with the target and, when `element` is given, the XML update's
// "ElementName" and "ElementData".
veltro::CommandParameter* newBag(unsigned command, brisco::IPelna* target);
veltro::CommandParameter* newUpdateBag(brisco::IPelna* target, const std::string& element, const std::string& data);
// The command of the id over the bag, which it owns; null (the bag released) when the command
// utilities make none.
std::unique_ptr<veltro::ICommand> makeCommand(unsigned command, veltro::CommandParameter* bag);

}  // namespace rules_level_100
