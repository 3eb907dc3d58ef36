#include "interfaces/boreother100/namingrule.h"

#include <algorithm>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "interfaces/boreother100/othrtypes.h"
#include "platform/win/path.h"

namespace rules_boreother_100 {

using brisco::IPelna;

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
            std::string name =
                pelna::path::fileName(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath());
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c); });
            return name;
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
