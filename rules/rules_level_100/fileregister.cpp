/*
 * Chooses between the 1.00 counting and the survey kinds' registration anew on each call, so no
 * version is stored.
 */
#include "rules/rules_level_100/fileregister.h"

#include "rules/rules_level_100/levelrule.h"

namespace rules_level_100 {

using brisco::IPelna;

namespace {

bool countsAs100(brisco::IRule* rule)
{
    return levelVersionOf(rule) == LevelVersion::V100;
}

}  // namespace

bool FileRegister::actionFileRegister(IPelna* file)
{
    return countsAs100(getIRule()) ? countResultFiles(file) : surveykind::FileRegister::actionFileRegister(file);
}

// From 1.10 on there is no result-kind count to update, so the registration is answered with true.
bool FileRegister::afterRegistered(unsigned type)
{
    return countsAs100(getIRule()) ? updateSeikaKindCount(type) : true;
}

bool FileRegister::refreshSiblings(IPelna* entry)
{
    return countsAs100(getIRule()) ? refreshCountedSiblings(entry) : surveykind::FileRegister::refreshSiblings(entry);
}

}  // namespace rules_level_100
