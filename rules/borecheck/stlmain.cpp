/*
 * Picks a checker by the exact version text and forwards the root element to it, so setVersion()
 * has to come before check().
 */
#include "rules/borecheck/stlmain.h"

#include "rules/borecheck/stlbase.h"

namespace borecheck {

STLMain::STLMain(brisco::IPelna* object, brisco::IDataChecker* checker) : m_object(object), m_caller(checker) {}

STLMain::~STLMain() = default;

bool STLMain::setVersion(std::string version)
{
    // The texts are compared as strings, so "2.0" does not select the checker of "2.00".
    if (version == "2.00")
        m_checker = std::make_unique<STL0200>();
    else if (version == "2.10")
        m_checker = std::make_unique<STL0210>();
    else
        return false;
    return m_checker->init(m_object, m_caller, 10, version);
}

bool STLMain::check(const XcsXmlNode& root)
{
    return m_checker ? m_checker->check(root) : false;
}

}  // namespace borecheck
