/*
 * Answers the image file name of an object with its regulation name, and accepts a new name
 * without storing it.
 */
#include "rules/rules_index_100/namingrule.h"

namespace rules_index_100 {

NamingRule::NamingRule(brisco::IRule* rule) : brisco::INamingRule(rule) {}

NamingRule::~NamingRule() = default;

std::string NamingRule::getImageFileName(brisco::IPelna* object)
{
    try {
        return getRegulationName(object);
    } catch (...) {
        // A failed lookup becomes an empty name, so no exception leaves this method.
        return {};
    }
}

bool NamingRule::setImageFileName(brisco::IPelna*, std::string)
{
    return true;
}

}  // namespace rules_index_100
