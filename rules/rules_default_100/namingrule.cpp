/*
 * Picks the file name by object type: a NAMED_FILE gives its own name, a USER_FILE the value in
 * its XML record, and other types an empty string.
 */
#include "rules/rules_default_100/namingrule.h"

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_default_100/defaulttypes.h"

namespace rules_default_100 {

namespace {

constexpr unsigned IMAGE_NAME_CODE = 1;

}  // namespace

NamingRule::NamingRule(brisco::IRule* rule) : INamingRule(rule) {}

NamingRule::~NamingRule() = default;

std::string NamingRule::getImageFileName(brisco::IPelna* object)
{
    try {
        const unsigned type = object->getType().pelnaID;
        if (type == NAMED_FILE)
            return object->getName();
        if (type != USER_FILE)
            return "";
        auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
        brisco::SchemaMasterOperator schema(data.getSchemaMaster(), false);
        if (!schema.initData())
            return "";
        // The element is found through the record's own schema and section type, so the code works
        // for whichever section the record belongs to.
        const std::string value = data.getData(schema.getElementName(data.getSectionType(), IMAGE_NAME_CODE));
        return value.empty() ? object->getName() : value;
    } catch (...) {
        // A failed reference cast throws and ends here too, so callers get an empty name and no
        // exception.
        return "";
    }
}

bool NamingRule::setImageFileName(brisco::IPelna*, std::string)
{
    return true;
}

}  // namespace rules_default_100
