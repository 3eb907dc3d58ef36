#include "rules/rules_photo_100/photorecords.h"

#include <memory>

#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

namespace rules_photo_100 {

brisco::PelnaXmlData* recordOf(brisco::IPelna* object)
{
    return brisco::checker::xmlDataOf(object);
}

std::string specialElementOf(brisco::IPelna* object, unsigned code)
{
    brisco::PelnaXmlData* data = recordOf(object);
    if (!data)
        return std::string();
    std::unique_ptr<brisco::SchemaMasterOperator> schema = brisco::checker::openSchema(data->getSchemaMaster());
    unsigned section = 0;
    if (!schema || !brisco::checker::sectionOfType(object->getType().pelnaID, section))
        return std::string();
    return schema->getElementName(section, code);
}

bool writeMediaNumber(brisco::IPelna* object, unsigned n)
{
    brisco::PelnaXmlData* data = recordOf(object);
    if (!data || !data->getXmlDocument())
        return false;
    XcsXmlDocument document = data->getXmlDocument()->getDocument();
    XcsXmlNodeList numbers = document.getDocumentElement().getElementsByTagName("メディア番号");
    if (numbers.getLength() == 0)
        return true;
    XcsXmlNode number = numbers.item(0);
    const std::string text = std::to_string(n);
    if (number.getFirstChild().isNull())
        number.appendChild(document.createTextNode(text));
    else
        number.getFirstChild().setValue(text);
    return true;
}

}  // namespace rules_photo_100
