#include "rules/rules_boring_140/assistfilereader.h"

#include <list>
#include <string>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/sectionreadsteps.h"

namespace rules_boring_140 {

using namespace rules_boring_100;

bool AssistFileReader::setBoringFileData(unsigned& objectId, XcsXmlNode& node)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(objectId);
    if (!data || !data->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    setNodeValues(node.getFirstChild(), data, true, true);
    XcsXmlNode child = node.getFirstChild();
    while (!child.isNull()) {
        if (sectionread::sameName(child.getValue(), "電子柱状図")) {
            if (!setRegData(getIPelna(LOG_FOLDER), child, objectId))
                return false;
        } else if (sectionread::sameName(child.getValue(), "電子簡略柱状図")) {
            if (!setRegData(getIPelna(DRA_FOLDER), child, objectId))
                return false;
        } else {
            child = child.getNextSibling();
        }
    }
    node = node.getNextSibling();
    return true;
}

bool AssistFileReader::setNodeValues(const XcsXmlNode& node, brisco::PelnaXmlData* data, bool overwrite, bool descend)
{
    XcsXmlNode at = node;
    while (!at.isNull()) {
        const XcsXmlNode first = at.getFirstChild();
        if (descend && !first.isNull())
            setNodeValues(first, data, overwrite, descend);
        if (first.isNull() || first.getNodeType() != XcsXmlNode::TEXT_NODE) {
            at = at.getNextSibling();
            continue;
        }
        const std::string name = at.getValue();
        std::list<std::string> texts;
        while (!at.isNull() && at.getValue() == name) {
            if (!at.getFirstChild().isNull())
                texts.push_back(at.getFirstChild().getValue());
            at = at.getNextSibling();
        }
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
