#pragma once
// A module's singleton and library entry, expanded once in its rule.cpp as
// PELNA_RULE_MODULE(<namespace>::Rule):
// - `Rule::m_pInstance`, null until the first `Rule::getInstance`, which creates the rule;
// - the export "getRules", the only entry the core looks up by name;
// - on attach the library's own handle is kept for `getModuleHandle`; on detach the singleton
//   is deleted through its virtual destructor.

#include "core/rules/irule.h"
#include "platform/win/module.h"

#define PELNA_RULE_MODULE(RuleClass)                                         \
    RuleClass* RuleClass::m_pInstance = nullptr;                             \
    RuleClass* RuleClass::getInstance()                                      \
    {                                                                        \
        if (!m_pInstance)                                                    \
            m_pInstance = new RuleClass();                                   \
        return m_pInstance;                                                  \
    }                                                                        \
    extern "C" brisco::IRule* getRules()                                     \
    {                                                                        \
        return RuleClass::getInstance();                                     \
    }                                                                        \
    namespace {                                                              \
    struct ModuleEntry {                                                     \
        ModuleEntry() { RuleClass::moduleHandle = PELNA_THIS_MODULE(); }     \
        ModuleEntry(const ModuleEntry&) = delete;                            \
        ModuleEntry& operator=(const ModuleEntry&) = delete;                 \
        ~ModuleEntry() { delete RuleClass::m_pInstance; }                    \
    };                                                                       \
    const ModuleEntry moduleEntry;                                           \
    }
