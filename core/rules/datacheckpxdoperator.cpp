#include "core/rules/datacheckpxdoperator.h"

#include <map>

#include "core/masters/schemamasteroperator.h"
#include "core/rules/checknodefilter.h"
#include "interfaces/xmlshim/xcsxmlnodeiterator.h"

namespace brisco {

DataCheckPXDOperator::DataCheckPXDOperator(PelnaXmlData* data, SchemaMasterOperator& schema)
    : PelnaXmlDataOperator(data), m_schema(&schema)
{
}

DataCheckPXDOperator::~DataCheckPXDOperator() = default;

unsigned DataCheckPXDOperator::getCheckData(std::list<CheckData>& out)
{
    if (!m_data)
        return static_cast<unsigned>(out.size());
    MasterDocument* holder = m_data->getXmlDocument();
    if (!holder)
        return static_cast<unsigned>(out.size());
    XcsXmlDocument document = holder->getDocument();
    if (document.isNull())
        return static_cast<unsigned>(out.size());

    CheckNodeFilter filter(*m_schema);
    XcsXmlNodeIterator walk(document, &filter, XcsXmlNodeIterator::SHOW_ELEMENT);
    // The document's elements of each parent name, looked up once per name.
    std::map<std::string, XcsXmlNodeList> byName;
    std::string previous;
    unsigned run = 0;
    for (XcsXmlNode node = walk.nextNode(); !node.isNull(); node = walk.nextNode()) {
        CheckData entry;
        entry.name = node.getValue();
        run = entry.name == previous ? run + 1 : 0;
        entry.run = run;
        entry.definition = m_schema->getElement(entry.name);
        XcsXmlNode child = node.getFirstChild();
        // An element child has no text of its own (its DOM value is null).
        if (!child.isNull() && child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            entry.value = child.getValue();
        XcsXmlNode parent = node.getParentNode();
        if (!parent.isNull() && parent.getNodeType() == XcsXmlNode::ELEMENT_NODE) {
            entry.parentName = parent.getValue();
            auto found = byName.find(entry.parentName);
            if (found == byName.end())
                found = byName.emplace(entry.parentName, document.getElementsByTagName(entry.parentName)).first;
            XcsXmlNodeList& same = found->second;
            for (int i = 0; i < same.getLength(); ++i) {
                if (same.item(i) == parent) {
                    entry.parentIndex = static_cast<unsigned>(i);
                    break;
                }
            }
        }
        out.push_back(entry);
        previous = entry.name;
    }
    return static_cast<unsigned>(out.size());
}

} // namespace brisco
