#include "core/rules/imagefilenames.h"

#include <string>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"

namespace brisco {

namespace {

constexpr unsigned SPECIAL_FILE_NAME = 1;

}  // namespace

void storeImageFileNames(const std::list<IPelna*>& objects)
{
    for (IPelna* object : objects) {
        if (!object->hasRole(ROLE_XMLDATA))
            continue;
        auto& data = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
        SchemaVersions* schema = data.getSchemaMaster();
        if (schema == nullptr)
            continue;
        SchemaMasterOperator schemaOperator(schema, false);
        if (!schemaOperator.initData())
            continue;
        const std::string element = schemaOperator.getElementName(data.getSectionType(), SPECIAL_FILE_NAME);
        const std::string name = object->getImageName();
        if (!element.empty() && !name.empty())
            data.setData(element, name);
    }
}

}  // namespace brisco
