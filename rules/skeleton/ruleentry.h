#pragma once
// A module's singleton and library entry. Its Rule declares them with
// PELNA_RULE_SINGLETON(Rule) in its class body; its rule.cpp defines them once with
// PELNA_RULE_MODULE(<namespace>::Rule):
// - `Rule::m_pInstance`, null until the first `Rule::getInstance`, which creates the rule and
//   keeps it while the library is loaded;
// - the export "getRules", the only entry the core looks up by name;
// - on attach the library's own handle is kept for `Rule::getModuleHandle`; on detach the
//   singleton is deleted through its virtual destructor.

#include "core/rules/irule.h"
#include "platform/win/module.h"

// Leaves the class body in its public part.
#define PELNA_RULE_SINGLETON(RuleClass)        \
protected:                                     \
    RuleClass() = default;                     \
                                               \
public:                                        \
    static RuleClass* getInstance();           \
    static RuleClass* m_pInstance;             \
    HINSTANCE getModuleHandle() override;

#define PELNA_RULE_MODULE(RuleClass)                                         \
    namespace {                                                              \
    HINSTANCE ruleModuleHandle = nullptr;                                    \
    struct ModuleEntry {                                                     \
        ModuleEntry() { ruleModuleHandle = PELNA_THIS_MODULE(); }            \
        ModuleEntry(const ModuleEntry&) = delete;                            \
        ModuleEntry& operator=(const ModuleEntry&) = delete;                 \
        ~ModuleEntry() { delete RuleClass::m_pInstance; }                    \
    };                                                                       \
    const ModuleEntry moduleEntry;                                           \
    }                                                                        \
    RuleClass* RuleClass::m_pInstance = nullptr;                             \
    RuleClass* RuleClass::getInstance()                                      \
    {                                                                        \
        if (!m_pInstance)                                                    \
            m_pInstance = new RuleClass();                                   \
        return m_pInstance;                                                  \
    }                                                                        \
    HINSTANCE RuleClass::getModuleHandle()                                   \
    {                                                                        \
        return ruleModuleHandle;                                             \
    }                                                                        \
    extern "C" brisco::IRule* getRules()                                     \
    {                                                                        \
        return RuleClass::getInstance();                                     \
    }
