/*
 * Walks a record's XML document through a filter built on the schema operator and turns each
 * element that passes into a FindData. Beside name and text it works out two counters, one for the
 * element and one for its parent, that tell elements of equal name apart. Without a document or a
 * schema nothing is added.
 */
#include "framework/commands/finddatapxdoperator.h"

#include <map>

#include "core/masters/schemamasteroperator.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodeiterator.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

namespace veltro {

namespace {

// The character data of the first child; an element child has none.
std::string textOf(const XcsXmlNode& element)
{
    XcsXmlNode child = element.getFirstChild();
    if (child.isNull() || child.getNodeType() == XcsXmlNode::ELEMENT_NODE)
        return std::string();
    return child.getValue();
}

XcsXmlDocument documentOf(brisco::PelnaXmlData* data)
{
    brisco::MasterDocument* holder = data ? data->getXmlDocument() : nullptr;
    return holder ? holder->getDocument() : XcsXmlDocument();
}

}  // namespace

FindDataPXDOperator::FindDataPXDOperator(brisco::PelnaXmlData* data, brisco::SchemaMasterOperator* schema)
    : PelnaXmlDataOperator(data), m_schema(schema)
{
}

FindDataPXDOperator::~FindDataPXDOperator() = default;

int FindDataPXDOperator::findData(std::vector<FindData>& records)
{
    XcsXmlDocument document = documentOf(m_data);
    if (document.isNull() || !m_schema)
        return static_cast<int>(records.size());
    FindNodeFilter filter(*m_schema);
    XcsXmlNodeIterator walk(document, &filter, XcsXmlNodeIterator::SHOW_ELEMENT);
    std::map<std::string, XcsXmlNodeList> byName;
    std::string previous;
    unsigned short run = 0;
    for (XcsXmlNode node = walk.nextNode(); !node.isNull(); node = walk.nextNode()) {
        FindData record;
        record.elementName = node.getValue();
        // Collected names A, A, B, A get 0, 1, 0, 0. The run looks at collected elements alone, so
        // it carries on across a change of parent.
        run = record.elementName == previous ? static_cast<unsigned short>(run + 1) : 0;
        record.repeatIndex = run;
        record.elementData = textOf(node);
        XcsXmlNode parent = node.getParentNode();
        if (!parent.isNull() && parent.getNodeType() == XcsXmlNode::ELEMENT_NODE) {
            record.repeatParent = parent.getValue();
            auto found = byName.find(record.repeatParent);
            // The list of each parent name is fetched once per call and reused for later children.
            if (found == byName.end())
                found = byName.emplace(record.repeatParent, document.getElementsByTagName(record.repeatParent)).first;
            // Counts all elements of the parent's name in the document, collected or not: a child
            // of the third one gets 2.
            for (int i = 0; i < found->second.getLength(); ++i) {
                if (found->second.item(i) == parent) {
                    record.parentRepeatIndex = i;
                    break;
                }
            }
        }
        records.push_back(record);
        previous = record.elementName;
    }
    return static_cast<int>(records.size());
}

}  // namespace veltro
