/*
 * Only a removed BED file shifts the numbering; for other kinds it answers true without renaming
 * anything.
 */
#include "rules/rules_boring_100/fileremover.h"

#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/filemover.h"

namespace rules_boring_100 {

bool FileRemover::afterAction(brisco::IPelna*, unsigned kind, veltro::CommandParameter*)
{
    return kind != BED_FILE || renewBedDeliveryNames();
}

}  // namespace rules_boring_100
