#pragma once
// The rule object of the BORING 1.00 guideline, handed to the core by "getRules"; the 1.20 module
// creates its naming rule, relater, data checker and sequence operator too.

#include "core/rules/icomboselectdatacreater.h"
#include "rules/rules_boring_100/assistfilecreater.h"
#include "rules/rules_boring_100/assistfilereader.h"
#include "rules/rules_boring_100/datachecker.h"
#include "rules/rules_boring_100/filemover.h"
#include "rules/rules_boring_100/fileregister.h"
#include "rules/rules_boring_100/fileremover.h"
#include "rules/rules_boring_100/imagecreater.h"
#include "rules/rules_boring_100/imagereader.h"
#include "rules/rules_boring_100/namingrule.h"
#include "rules/rules_boring_100/relate.h"
#include "rules/rules_boring_100/sequenceoperator.h"
#include "rules/skeleton/modulerule.h"

namespace rules_boring_100 {

// A boring's data are entered by hand in this guideline: registering, removing and moving files
// are the core's but for the delivery names a BED file renews; edits get no extra validation.
using Operators = rules_skeleton::Creates<NamingRule, Relate, ImageCreater, ImageReader, DataChecker, AssistFileCreater, AssistFileReader,
                                          brisco::IComboSelectDataCreater, SequenceOperator, FileRegister,
                                          FileRemover, FileMover>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_boring_100
