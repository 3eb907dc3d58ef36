/*
 * Puts copies of the tree's records at their places in the project file's document. The three
 * write methods share one Places value: writeBoring needs its base and leaves the new boring in
 * it, and writeFile hangs related files on that boring. The files of a boring must therefore be
 * written after it and before the next one.
 */
#include "rules/rules_boring_120/assistfilecreater.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

namespace rules_boring_120 {

using brisco::IPelna;

namespace {

// Inserts the node into `parent` before the first descendant of that name (appended when none).
void insertBeforeFirst(XcsXmlNode& parent, const char* name, const XcsXmlNode& node)
{
    // The search covers all depths, so the mark may sit inside a group; the node has to go in
    // through the mark's own parent, since insertBefore takes a child of the node it is called on.
    XcsXmlNodeList marks = parent.getElementsByTagName(name);
    if (marks.getLength() == 0) {
        parent.appendChild(node);
        return;
    }
    XcsXmlNode mark = marks.item(0);
    mark.getParentNode().insertBefore(node, mark);
}

// What follows the borings among the management record's children: its general comments and the
// makers' tags; without either, the project-only "unreg". A reader meets each boring before it.
XcsXmlNode afterTheBorings(const XcsXmlNode& base, const XcsXmlNode& unreg)
{
    // Only direct children count here: a comment deeper down, inside a boring, must not be taken
    // for the end of the borings.
    for (XcsXmlNode child = base.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        const std::string name = child.getValue();
        if (name == "コメント" || name == "ソフトメーカ用TAG")
            return child;
    }
    return unreg;
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : rules_boring_100::AssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

void AssistFileCreater::writeManagement(brisco::PelnaXmlData& record, XcsXmlDocument& document, Places& places)
{
    places.root.setAttribute("DTD_version", sectionOf(record).getAttribute("DTD_version"));
    rules_boring_100::AssistFileCreater::writeManagement(record, document, places);
}

void AssistFileCreater::writeBoring(brisco::PelnaXmlData& record, XcsXmlDocument& document, Places& places)
{
    if (places.base.isNull())
        return;
    XcsXmlNode boring = copyOf(record, document);
    // The mark is looked up anew for each boring, so borings keep the order they are written in:
    // with B1 and "コメント" present, B2 goes between them.
    XcsXmlNode mark = afterTheBorings(places.base, places.unreg);
    if (mark.isNull())
        places.base.appendChild(boring);
    else
        places.base.insertBefore(boring, mark);
    places.boring = boring;
}

void AssistFileCreater::writeFile(IPelna* object, XcsXmlDocument& document, Places& places)
{
    if (object->hasRole(brisco::ROLE_CONTROLFILE))
        return;
    // A related file that comes before any boring is left out, not moved to "unreg". Several files
    // of one boring go before the same mark and so keep their order.
    if (isRelated(object)) {
        if (!places.boring.isNull())
            insertBeforeFirst(places.boring, "ボーリングコメント", fileCopyOf(object, document));
    } else if (!places.unreg.isNull()) {
        places.unreg.appendChild(fileCopyOf(object, document));
    }
}

}  // namespace rules_boring_120
