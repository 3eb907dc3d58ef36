#pragma once
// The rule object of the soil-test folder, guideline 1.00, handed to the core by "getRules": its
// naming rule, relater, delivery order and choice lists, the data-sheet folder commands
// 36865-36870 (which the boring-log module 1.30 runs for the folder of each boring), their
// controllers and the folder tree's context menu, and the relate dialog's data inside the folder.
// Registering files into the folder is the core's, moving them too, but for the data sheets'
// delivery names a registration or a move renews.

#include <vector>

#include "core/rules/ifileremover.h"
#include "rules/rules_soiltest_100/assistfilecreater.h"
#include "rules/rules_soiltest_100/assistfilereader.h"
#include "rules/rules_soiltest_100/comboselectdatacreater.h"
#include "rules/rules_soiltest_100/datachecker.h"
#include "rules/rules_soiltest_100/filemover.h"
#include "rules/rules_soiltest_100/fileregister.h"
#include "rules/rules_soiltest_100/imagecreater.h"
#include "rules/rules_soiltest_100/imagereader.h"
#include "rules/rules_soiltest_100/namingrule.h"
#include "rules/rules_soiltest_100/relate.h"
#include "rules/rules_soiltest_100/sequenceoperator.h"
#include "rules/skeleton/modulerule.h"

namespace veltro {
class Controller;
}

namespace rules_soiltest_100 {

using Operators =
    rules_skeleton::Creates<NamingRule, Relate, SequenceOperator, DataChecker, ComboSelectDataCreater, ImageCreater,
                            ImageReader, AssistFileCreater, AssistFileReader, FileRegister,
                            brisco::IFileRemover, FileMover>;

// The extension object the relate dialog asks for.
inline constexpr unsigned RELATE_DIALOG_SUBJECT = 101;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

public:
    // Registers the data-sheet folder commands, their controllers and the tree menu; unload takes
    // them away.
    bool load() override;
    bool unload() override;
    // A new relate-dialog subject for 101, owned by the caller; null for any other id.
    void* createExtensionRule(unsigned id) override;

protected:
    bool registerController();
    bool registerMenuTemplate();

private:
    // The controllers that load registered, in registration order; owned until unload.
    std::vector<veltro::Controller*> m_controllers;
};

}  // namespace rules_soiltest_100
