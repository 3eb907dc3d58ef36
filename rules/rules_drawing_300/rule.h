#pragma once
// The rule object of the DRAWING 3.00 guideline (sub-folders, added work and drawing types, new
// layers). Of the older modules it keeps only the 1.00 image-read checker.

#include <vector>

#include "rules/rules_drawing_100/imagereadchecker.h"
#include "rules/rules_drawing_300/assistfilecreater.h"
#include "rules/rules_drawing_300/assistfilereader.h"
#include "rules/rules_drawing_300/comboselectdatacreater.h"
#include "rules/rules_drawing_300/dataeditvalidatation.h"
#include "rules/rules_drawing_300/datachecker.h"
#include "rules/rules_drawing_300/fileregister.h"
#include "rules/rules_drawing_300/imagecreater.h"
#include "rules/rules_drawing_300/imagereader.h"
#include "rules/rules_drawing_300/namingrule.h"
#include "rules/rules_drawing_300/repeatparentelement.h"
#include "rules/rules_drawing_300/sequenceoperator.h"
#include "rules/skeleton/modulerule.h"

namespace veltro {
class CommandUtils;
class Controller;
}  // namespace veltro

namespace rules_drawing_300 {

// What each factory slot creates. No relations; a kind left out answers as the core does.
using Operators =
    rules_skeleton::Creates<NamingRule, ImageCreater, ImageReader, DataChecker, AssistFileCreater, AssistFileReader,
                            SequenceOperator, rules_drawing_100::ImageReadChecker, FileRegister, FileRemover,
                            FileMover, ComboSelectDataCreater, DataEditValidatation, RepeatParentElement>;

// At load the rule registers the two sub-folder commands, the three controllers of the tree's
// context menu and its part of that menu; unload takes them away again.
class Rule : public rules_skeleton::ModuleRule<Operators, rules_skeleton::ReadCheckingRule> {
    PELNA_RULE_SINGLETON(Rule)

public:
    bool load() override;
    bool unload() override;

protected:
    void setExtensionCommand(unsigned commandId, veltro::CommandUtils* utils);
    bool registerController();
    bool removeController();
    bool registerMenuTemplate();
    bool removeMenuTemplate();

private:
    // The controllers that load registered, in registration order; owned until unload.
    std::vector<veltro::Controller*> m_controllers;
};

}  // namespace rules_drawing_300
