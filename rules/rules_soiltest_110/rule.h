#pragma once
// The rule object of the soil-test folder, guideline 1.10: the operators of soil tests 1.00 with
// this module's naming rule and image reader (the 1.00 register, remover and mover renew the data
// sheets' delivery names), and the data-sheet folder commands, their
// controllers, the tree menu and the relate dialog's data of the 1.00 module, which this object
// loads for its product.

#include <memory>
#include <type_traits>

#include "rules/rules_soiltest_110/imagereader.h"
#include "rules/rules_soiltest_110/namingrule.h"
#include "rules/rules_soiltest_100/rule.h"

namespace rules_soiltest_110 {

using Operators = rules_skeleton::Creates<NamingRule, rules_soiltest_100::Relate, rules_soiltest_100::SequenceOperator,
                                          rules_soiltest_100::DataChecker, rules_soiltest_100::ComboSelectDataCreater,
                                          rules_soiltest_100::ImageCreater, ImageReader,
                                          rules_soiltest_100::AssistFileCreater, rules_soiltest_100::AssistFileReader,
                                          rules_soiltest_100::FileRegister, rules_soiltest_100::FileRemover,
                                          rules_soiltest_100::FileMover>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

public:
    // The 1.00 module's commands, controllers and menu, for this module's product.
    bool load() override;
    bool unload() override;
    // The relate-dialog subject of the 1.00 module for its id; null for any other.
    void* createExtensionRule(unsigned id) override;

private:
    struct ModuleRelease {
        void operator()(HMODULE module) const;
    };
    // The 1.00 library opened as a module while this one is loaded: the command utilities look
    // its commands' export up through it, which a library only linked in cannot answer.
    std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleRelease> m_soilTests100;
};

}  // namespace rules_soiltest_110
