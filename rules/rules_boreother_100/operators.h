#pragma once
// The operators of the folder of other files that this module lends to the other-file modules:
// its naming rule, image writer and reader, data check, project-file section and check order; registering,
// removing and moving files are the core's, and other files relate to nothing.

#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "rules/rules_boreother_100/assistfilecreater.h"
#include "rules/rules_boreother_100/assistfilereader.h"
#include "rules/rules_boreother_100/datachecker.h"
#include "rules/rules_boreother_100/imagecreater.h"
#include "rules/rules_boreother_100/imagereader.h"
#include "rules/rules_boreother_100/namingrule.h"
#include "rules/rules_boreother_100/sequenceoperator.h"
#include "rules/skeleton/operators.h"

namespace rules_boreother_100 {

using Operators =
    rules_skeleton::Creates<NamingRule, ImageCreater, ImageReader, DataChecker, AssistFileCreater, AssistFileReader,
                            brisco::IComboSelectDataCreater, SequenceOperator, brisco::IFileRegister,
                            brisco::IFileRemover, brisco::IFileMover>;

}  // namespace rules_boreother_100
