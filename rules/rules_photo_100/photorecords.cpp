#include "rules/rules_photo_100/photorecords.h"

#include <memory>
#include <string>

#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"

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
    // A record no one has asked the nodes of keeps its plain form: a thousand photos' records
    // are not each built for one number.
    data->getXmlDocument()->setFirstChildValue("メディア番号", std::to_string(n));
    return true;
}

}  // namespace rules_photo_100
