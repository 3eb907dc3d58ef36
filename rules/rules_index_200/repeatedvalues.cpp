#include "rules/rules_index_200/repeatedvalues.h"

#include "core/runtime/pelnaxmldata.h"
#include "platform/text/cp932.h"

namespace rules_index_200 {

std::list<std::string> takeRun(XcsXmlNode& node)
{
    const std::string name = node.getValue();
    std::list<std::string> values;
    XcsXmlNode last = node;
    for (XcsXmlNode at = node; !at.isNull() && !at.getFirstChild().isNull(); at = at.getNextSibling()) {
        const std::string atName = at.getValue();
        if (atName.size() != name.size() || !cp932::equalsNoCase(atName, name))
            break;
        values.push_back(at.getFirstChild().getValue());
        last = at;
    }
    node = last;
    return values;
}

void storeRun(brisco::PelnaXmlData& data, XcsXmlNode& node)
{
    const std::string name = node.getValue();
    data.setData(name, takeRun(node));
}

}  // namespace rules_index_200
