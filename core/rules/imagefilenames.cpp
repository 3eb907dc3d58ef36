#include "core/rules/imagefilenames.h"

#include <map>
#include <string>
#include <utility>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/text/cp932.h"

namespace brisco {

namespace {

constexpr unsigned FILE_NAME_CODE = 1;
constexpr unsigned RECORD_NAME_CODE = 16;

// The section's file-name element, and whether it is also the record's own name.
struct NameElement {
    std::string name;
    bool recordName = false;
};

NameElement fileNameElement(SchemaMasterOperator& schema, unsigned section)
{
    NameElement element;
    element.name = schema.getElementName(section, FILE_NAME_CODE);
    if (element.name.empty())
        return element;
    MasterData item = schema.getElement(element.name);
    element.recordName = !item.isNull() && schema.isIncludeSpecial(item, RECORD_NAME_CODE);
    return element;
}

}  // namespace

void storeImageFileNames(const std::list<IPelna*>& objects)
{
    // The element of a schema's section that takes the file name, looked up once per run: the
    // records of one folder share a few sections.
    std::map<std::pair<SchemaVersions*, unsigned>, NameElement> elements;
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
            known = elements.emplace(std::make_pair(schema, section), fileNameElement(schemaOperator, section)).first;
        }
        const NameElement& element = known->second;
        const std::string name = object->getImageName();
        if (element.name.empty() || name.empty())
            continue;
        // A record named as typed keeps its small letters: the delivery name is its name in capitals.
        if (element.recordName && cp932::equalsNoCase(data.getData(element.name), name))
            continue;
        data.setData(element.name, name);
    }
}

}  // namespace brisco
