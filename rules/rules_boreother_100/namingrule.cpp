#include "rules/rules_boreother_100/namingrule.h"

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_boreother_100/othrtypes.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"

namespace rules_boreother_100 {

using brisco::IPelna;

namespace {

constexpr unsigned DELIVERY_NAME_ITEM = 1;

// The name typed into the file's record as its delivery name; empty when none is.
std::string othrsTypedName(IPelna* object)
{
    if (!object->hasRole(brisco::ROLE_XMLDATA))
        return "";
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    brisco::SchemaMasterOperator schema(data.getSchemaMaster(), false);
    if (!schema.initData())
        return "";
    const std::string element = schema.getElementName(data.getSectionType(), DELIVERY_NAME_ITEM);
    return element.empty() ? std::string() : data.getData(element);
}

// A name that stays a file of the folder it is copied into: no separator, no control character,
// neither "." nor "..".
bool othrsNameStaysInItsFolder(const std::string& name)
{
    if (name == "." || name == "..")
        return false;
    for (const unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

}  // namespace

NamingRule::NamingRule(brisco::IRule* rule) : INamingRule(rule) {}

NamingRule::~NamingRule() = default;

std::string NamingRule::getImageFileName(IPelna* object)
{
    try {
        switch (object->getType().pelnaID) {
        case OTHRS_FOLDER:
        case OTHRS_RECORD:
            return getRegulationName(object);
        case OTHRS_FILE: {
            if (!object->hasRole(brisco::ROLE_REALFILE))
                return "";
            // The name the user typed is the one delivered; a name that would leave the folder
            // gives none, which the image asks about and the check names.
            const std::string typed = othrsTypedName(object);
            if (!typed.empty())
                return othrsNameStaysInItsFolder(typed) ? cp932::toUpper(typed) : std::string();
            return cp932::toUpper(pelna::path::fileName(
                dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath()));
        }
        default:
            return "";
        }
    } catch (...) {
        return "";
    }
}

bool NamingRule::setImageFileName(IPelna*, std::string)
{
    return false;
}

std::string NamingRule::getFixedString(IPelna*)
{
    return "";
}

}  // namespace rules_boreother_100
