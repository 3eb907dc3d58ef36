#pragma once
// What every rule module shares: the export "getRules", through which the
// core reaches the module's rule singleton, and the release of that singleton
// when the library is unloaded.
//
// A module's Rule declares `static Rule* m_pInstance;` and
// `static Rule* getInstance();` (creating the singleton on first use), and one
// of its source files expands PELNA_RULE_MODULE(<namespace>::Rule).

#include "core/rules/irule.h"

#define PELNA_RULE_MODULE(RuleClass)                                  \
    extern "C" brisco::IRule* getRules()                              \
    {                                                                 \
        return RuleClass::getInstance();                              \
    }                                                                 \
    namespace {                                                       \
    struct RuleRelease {                                              \
        RuleRelease() = default;                                      \
        RuleRelease(const RuleRelease&) = delete;                     \
        RuleRelease& operator=(const RuleRelease&) = delete;          \
        ~RuleRelease() { delete RuleClass::m_pInstance; }             \
    };                                                                \
    const RuleRelease ruleRelease;                                    \
    }
