/*
 * Gathers the operator classes of the guideline into one type list, Operators, and hands it to
 * ModuleRule as template argument. Including this header therefore pulls in the header of every
 * operator named there.
 */
#pragma once
// The rule object of the BORING 1.30 guideline.

#include "core/rules/icomboselectdatacreater.h"
#include "rules/rules_boring_130/assistfilecreater.h"
#include "rules/rules_boring_130/assistfilereader.h"
#include "rules/rules_boring_130/datachecker.h"
#include "rules/rules_boring_130/filemover.h"
#include "rules/rules_boring_130/fileregister.h"
#include "rules/rules_boring_130/imagecreater.h"
#include "rules/rules_boring_130/imagereader.h"
#include "rules/rules_boring_130/namingrule.h"
#include "rules/rules_boring_130/relate.h"
#include "rules/rules_boring_130/sequenceoperator.h"
#include "rules/skeleton/modulerule.h"

namespace rules_boring_130 {

using Operators = rules_skeleton::Creates<NamingRule, Relate, ImageCreater, ImageReader, DataChecker, AssistFileCreater, AssistFileReader,
                                          brisco::IComboSelectDataCreater, SequenceOperator, FileRegister, FileRemover,
                                          FileMover>;

// Adds no creation code of its own; which classes serve the guideline is settled by Operators, so
// an operator is exchanged in that list and not here.
class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_boring_130
