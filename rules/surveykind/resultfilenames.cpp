/*
 * Goes from each entry to its related virtual files, then to the direct children of their main
 * nodes. A child that is a real file with XML data and a recorded file name gets its name computed
 * anew by the rule, and the record is updated where the two differ. The first failed update ends
 * the walk with false.
 */
#include "rules/surveykind/resultfilenames.h"

#include <string>

#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/globalflagsource.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::IPelna;
using vanto::DesignCommonFunction;

bool renameResultFiles(brisco::IRule* rule, const std::vector<IPelna*>& entries)
{
    // Checked before the entries are looked at, so a null or unfitting rule raises even for an
    // empty list.
    auto* flag = dynamic_cast<rules_survey_100::GlobalFlagSource*>(rule);
    if (!flag)
        throw brisco::PelnaCoreException("no survey kind rule");
    for (IPelna* entry : entries) {
        if (!entry->hasRole(brisco::ROLE_RELATE))
            continue;
        // Held as a copy, so the loop does not depend on the entry's own list staying unchanged
        // during the updates below.
        const brisco::PelnaRelate::RelateList related =
            dynamic_cast<brisco::PelnaRelate&>(entry->getRole(brisco::ROLE_RELATE)).getRelateList();
        for (IPelna* result : related) {
            brisco::TreeNode* main = result->getTreeMainRef();
            if (!result->hasRole(brisco::ROLE_VIRTUALFILE) || !main)
                continue;
            for (brisco::TreeNode* node = main->getFirstChild(); node; node = node->getNextSibling()) {
                IPelna* file = node->getReference();
                if (!file || !file->hasRole(brisco::ROLE_REALFILE) || !file->hasRole(brisco::ROLE_XMLDATA))
                    continue;
                // Only a result file records its delivery name.
                const std::string element = DesignCommonFunction::getXMLSpecialElement(file, rules_survey_100::RESULT_FILE_NAME);
                if (element.empty())
                    continue;
                const std::string name = flag->imageNameAfresh(file);
                // The comparison comes first: a file whose record already holds the computed name
                // causes no update command.
                if (name != DesignCommonFunction::getXMLSpecialData(file, rules_survey_100::RESULT_FILE_NAME) &&
                    !updateElement(file, element, name))
                    return false;
            }
        }
    }
    return true;
}

}  // namespace surveykind
