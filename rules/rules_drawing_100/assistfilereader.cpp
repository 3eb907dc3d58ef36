/*
 * Restores a saved section by walking its nodes with one cursor, which action and its handlers
 * share by reference. Each handler has to move the cursor on itself, because action loops until it
 * is null and ignores what the handlers return. Base and software blocks go into the existing
 * DRAWING.XML record. A drawing record is first registered as an object, and the id gained from
 * that leads to the record its values are copied into.
 */
#include "rules/rules_drawing_100/assistfilereader.h"

#include <list>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_drawing_100/drawingnames.h"
#include "rules/rules_drawing_100/drawingtypes.h"
#include "rules/rules_drawing_100/registercommand.h"

namespace rules_drawing_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;

namespace {

// Passes over text such as the line breaks between elements; a null node comes back when no
// element follows.
XcsXmlNode firstChildElement(const XcsXmlNode& node)
{
    XcsXmlNode child = node.getFirstChild();
    while (!child.isNull() && child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        child = child.getNextSibling();
    return child;
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : IAssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

IPelna* AssistFileReader::firstOfType(unsigned pelnaId)
{
    brisco::PelnaIDFilter filter(pelnaId, true);
    brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

// The overwrite flag reaches only the base and software blocks; values of a drawing record replace
// what registration left there.
bool AssistFileReader::action(XcsXmlNode& node, bool overwrite)
{
    getHierarchy();
    while (!node.isNull()) {
        if (node.getFirstChild().isNull()) {
            checkEnd(node);
        } else if (isNamed(node, BASE_DATA) || isNamed(node, SOFTWARE_DATA)) {
            setDrawingBaseData(node, overwrite);
        } else if (isNamed(node, DRAWING_RECORD)) {
            setDrawingFileData(node);
        } else {
            node = node.getFirstChild();
        }
    }
    return true;
}

bool AssistFileReader::checkEnd(XcsXmlNode& node)
{
    XcsXmlNode next = node.getNextSibling();
    if (!next.isNull()) {
        node = next;
        return false;
    }
    XcsXmlNode parent = node.getParentNode();
    // Climbs one level only. If the parent has no next sibling either, node becomes null and the
    // walk in action ends.
    node = parent.isNull() ? XcsXmlNode() : parent.getNextSibling();
    return false;
}

bool AssistFileReader::checkEndDraw(XcsXmlNode& node)
{
    XcsXmlNode next = node.getNextSibling();
    if (next.isNull())
        return true;
    node = next;
    return false;
}

bool AssistFileReader::setDrawingBaseData(XcsXmlNode& node, bool overwrite)
{
    IPelna* control = firstOfType(DRAWING_XML);
    PelnaXmlData* record = control ? getPelnaXmlData(control->getID()) : nullptr;
    // Without the record the block is passed over, so that the walk goes on.
    if (record)
        copyValues(node, *record, overwrite);
    node = node.getNextSibling();
    return record != nullptr;
}

bool AssistFileReader::setDrawingFileData(XcsXmlNode& node)
{
    IPelna* folder = firstOfType(DRAWING_FOLDER);
    XcsXmlNode first = firstChildElement(node);
    std::string path;
    unsigned id = 0;
    // The tests run left to right, so nothing is registered without a folder and a non-empty path,
    // and id is used only after registration succeeded. A record that fails is skipped and the
    // walk goes on.
    if (folder && !first.isNull() && textOf(first, path) && !path.empty() &&
        doDrawingFileRegister(folder, path, id))
        setDrawingFileData(id, node);
    else
        node = node.getNextSibling();
    return false;
}

bool AssistFileReader::setDrawingFileData(unsigned& id, XcsXmlNode& node)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    if (record)
        copyRecord(node, *record);
    node = node.getNextSibling();
    return record != nullptr;
}

// Leaves node on the last element of the run, not behind it, so the caller still has to step on.
// For siblings A, A, B two values are stored and node rests on the second A. An element without
// children ends the run.
bool AssistFileReader::setRepeatData(PelnaXmlData* xml, XcsXmlNode& node)
{
    const std::string name = node.getValue();
    std::list<std::string> values;
    XcsXmlNode last = node;
    while (!node.isNull() && !node.getFirstChild().isNull()) {
        if (node.getValue() != name)
            break;
        std::string value;
        textOf(node, value);
        values.push_back(value);
        last = node;
        node = node.getNextSibling();
    }
    if (!values.empty())
        xml->setData(name, values);
    node = last;
    return true;
}

bool AssistFileReader::doDrawingFileRegister(IPelna* folder, std::string path, unsigned& id)
{
    return registerByCommand(folder, path, id);
}

}  // namespace rules_drawing_100
