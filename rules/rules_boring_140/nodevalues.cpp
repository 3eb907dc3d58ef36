/*
 * Walks sibling nodes, gathers a run of same-named text elements and stores it as one item,
 * calling itself for nested levels.
 */
#include "rules/rules_boring_140/nodevalues.h"

#include <list>
#include <string>

#include "core/runtime/pelnaxmldata.h"

namespace rules_boring_140 {

bool copyNodeValues(const XcsXmlNode& node, brisco::PelnaXmlData* data, bool overwrite, bool descend)
{
    XcsXmlNode at = node;
    while (!at.isNull()) {
        const XcsXmlNode first = at.getFirstChild();
        if (descend && !first.isNull())
            copyNodeValues(first, data, overwrite, descend);
        if (first.isNull() || first.getNodeType() != XcsXmlNode::TEXT_NODE) {
            at = at.getNextSibling();
            continue;
        }
        // The elements X=a, X=b, Y=c give the list a, b for X and the plain value c for Y.
        const std::string name = at.getValue();
        std::list<std::string> texts;
        while (!at.isNull() && at.getValue() == name) {
            if (!at.getFirstChild().isNull())
                texts.push_back(at.getFirstChild().getValue());
            at = at.getNextSibling();
        }
        // The run is already passed when a stored value is kept, so the loop goes on with the next
        // name.
        if (!overwrite && !data->getData(name).empty())
            continue;
        if (texts.size() == 1)
            data->setData(name, texts.front());
        else
            data->setData(name, texts);
    }
    return true;
}

}  // namespace rules_boring_140
