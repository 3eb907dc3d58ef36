/*
 * Copies the elements of one drawing record into its data by name, whatever their depth. The
 * schema is opened once and handed down the recursion, where it decides whether a value is stored
 * alone or as part of a list.
 */
#include "rules/rules_drawing_200/repeatedrecord.h"

#include <list>
#include <string>

#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_drawing_100/drawingnames.h"

namespace rules_drawing_200 {

namespace {

// A name the schema does not hold counts as not repeatable, so its value is stored singly.
bool mayRepeat(brisco::SchemaMasterOperator& schema, const std::string& name)
{
    const brisco::MasterData row = schema.getElement(name);
    if (row.isNull())
        return false;
    const unsigned occurrence = row.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toUInt();
    return occurrence == 2 || occurrence == 3;
}

void copyChildren(const XcsXmlNode& parent, brisco::SchemaMasterOperator& schema, brisco::PelnaXmlData& data)
{
    XcsXmlNode element = parent.getFirstChild();
    while (!element.isNull()) {
        if (element.getNodeType() != XcsXmlNode::ELEMENT_NODE) {
            element = element.getNextSibling();
            continue;
        }
        std::string value;
        const std::string name = element.getValue();
        if (!rules_drawing_100::textOf(element, value)) {
            // An element without text is taken as a container and its children are copied in its
            // place. One with no children either, such as an empty その他, stores nothing.
            if (!element.getFirstChild().isNull())
                copyChildren(element, schema, data);
            element = element.getNextSibling();
        } else if (mayRepeat(schema, name)) {
            // The run of equal siblings that hold a value, in file order.
            std::list<std::string> values;
            // Three 予備 siblings holding 一, 二 and 三 end in one setData call with a list of three. A
            // different name or an element without text closes the run.
            while (!element.isNull() && rules_drawing_100::sameName(element.getValue(), name) &&
                   rules_drawing_100::textOf(element, value)) {
                values.push_back(value);
                // Steps over the whitespace between siblings, which would otherwise end the run
                // after its first value. The element reached is the next one to handle, so the
                // outer loop must not advance again.
                do
                    element = element.getNextSibling();
                while (!element.isNull() && element.getNodeType() != XcsXmlNode::ELEMENT_NODE);
            }
            data.setData(name, values);
        } else {
            data.setData(name, value);
            element = element.getNextSibling();
        }
    }
}

}  // namespace

bool copyRepeatedRecord(const XcsXmlNode& record, brisco::PelnaXmlData& data)
{
    auto schema = brisco::checker::openSchema(data.getSchemaMaster());
    if (!schema)
        return false;
    copyChildren(record, *schema, data);
    return true;
}

}  // namespace rules_drawing_200
