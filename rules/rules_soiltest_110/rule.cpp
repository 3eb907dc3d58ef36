#include "rules/rules_soiltest_110/rule.h"

#include "platform/win/module.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_soiltest_110::Rule)

namespace rules_soiltest_110 {

namespace {

// The data-sheet folder commands are built by the 1.00 module's export, for the product of its
// own rule object.
rules_soiltest_100::Rule* soilTests100()
{
    return rules_soiltest_100::Rule::getInstance();
}

}  // namespace

void Rule::ModuleRelease::operator()(HMODULE module) const
{
    FreeLibrary(module);
}

bool Rule::load()
{
    m_soilTests100.reset(LoadLibrary("rules_soiltest_100.so"));
    if (!m_soilTests100)
        return false;
    soilTests100()->setProductID(getProductID());
    return soilTests100()->load();
}

bool Rule::unload()
{
    const bool unloaded = soilTests100()->unload();
    m_soilTests100.reset();
    return unloaded;
}

void* Rule::createExtensionRule(unsigned id)
{
    return soilTests100()->createExtensionRule(id);
}

}  // namespace rules_soiltest_110
