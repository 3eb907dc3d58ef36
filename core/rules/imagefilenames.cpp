#include "core/rules/imagefilenames.h"

#include <map>
#include <string>
#include <utility>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"

namespace brisco {

namespace {

constexpr unsigned FILE_NAME_CODE = 1;

}  // namespace

void storeImageFileNames(const std::list<IPelna*>& objects)
{
    // The element of a schema's section that takes the file name, looked up once per run: the
    // records of one folder share a few sections.
    std::map<std::pair<SchemaVersions*, unsigned>, std::string> elements;
    for (IPelna* object : objects) {
        if (!object->hasRole(ROLE_XMLDATA))
            continue;
        auto& data = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
        SchemaVersions* schema = data.getSchemaMaster();
        if (schema == nullptr)
            continue;
        const unsigned section = data.getSectionType();
        auto known = elements.find({schema, section});
        if (known == elements.end()) {
            SchemaMasterOperator schemaOperator(schema, false);
            if (!schemaOperator.initData())
                continue;
            known = elements.emplace(std::make_pair(schema, section),
                                     schemaOperator.getElementName(section, FILE_NAME_CODE)).first;
        }
        const std::string& element = known->second;
        const std::string name = object->getImageName();
        if (!element.empty() && !name.empty())
            data.setData(element, name);
    }
}

}  // namespace brisco
