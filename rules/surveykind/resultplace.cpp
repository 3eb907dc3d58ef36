/*
 * Compares the folder name in a result's record with the folder the result stands in, and keeps
 * the two in step on a rename. The finding builds its message on the same test that others can ask
 * for directly. The rename changes the folder first and then the records that bore the old name,
 * so a failed rename leaves the records untouched.
 */
#include "rules/surveykind/resultplace.h"

#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/surveycommands.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using vanto::DesignCommonFunction;

std::string misplacedFolderName(brisco::IPelna* result)
{
    if (!result || !result->hasRole(brisco::ROLE_VIRTUALFILE) || !result->hasRole(brisco::ROLE_XMLDATA))
        return {};
    const std::string named = DesignCommonFunction::getXMLSpecialData(result, SUBDIVISION_FOLDER);
    brisco::IPelna* folder = parentOf(result);
    // A record naming "B" under a guideline folder "A" gives "B"; under a folder "B" it gives the
    // empty string, as it does when the parent is no guideline folder.
    if (named.empty() || !folder || !folder->hasRole(brisco::ROLE_REGULATIONFOLDER) || folder->getName() == named)
        return {};
    return named;
}

namespace {

// The object of the type among the children of the result's nearest ancestor that holds one: the
// kind's management file beside the folders the result stands in.
brisco::IPelna* besideAncestors(brisco::IPelna* result, unsigned type)
{
    // Climbs one level at a time and looks at direct children only, so the nearest match wins over
    // one further up.
    for (brisco::IPelna* above = parentOf(result); above; above = parentOf(above)) {
        for (brisco::TreeNode* node = above->getTreeMainRef() ? above->getTreeMainRef()->getFirstChild() : nullptr; node;
             node = node->getNextSibling()) {
            brisco::IPelna* child = node->getReference();
            // A child met at a node other than its main one is merely referenced there and does
            // not count.
            if (child && child->getTreeMainRef() == node && child->getType().pelnaID == type)
                return child;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<PlaceFinding> resultPlaceFinding(brisco::IPelna* result, unsigned managementType)
{
    const std::string named = misplacedFolderName(result);
    // A name that is not empty also proves that the result has a parent, which the message below
    // uses unchecked.
    if (named.empty())
        return std::nullopt;
    std::string message = "測量細区分フォルダ名「" + named + "」が成果のあるフォルダ「" + parentOf(result)->getName() +
                          "」と異なります。";
    // The management file names the folder of the record, which the image refuses when the media
    // lack that folder.
    if (brisco::IPelna* management = besideAncestors(result, managementType))
        message += management->getName() + "にはこの成果が「" + named + "」にあると書かれます。";
    return PlaceFinding{"測量細区分フォルダ名", message,
                        DesignCommonFunction::getXMLSpecialElement(result, SUBDIVISION_FOLDER)};
}

bool renameResultFolder(brisco::IPelna* folder, const std::string& name)
{
    // Copied before the command runs, as the folder no longer answers with this name afterwards
    // but the records still hold it.
    const std::string old = folder->getName();
    if (old == name)
        return true;
    veltro::CommandParameter* bag = newBag(RENAME);
    bag->setTarget(folder);
    bag->setParameter("Rename", new std::string(name), nullptr);
    if (!runInProcess(RENAME, bag))
        return false;
    // Collected first and written afterwards, so no record is updated while the sibling walk is
    // under way. Renaming "A" to "B" picks the records that say "A"; one that says "C" keeps its
    // name.
    std::vector<brisco::IPelna*> standing;
    for (brisco::TreeNode* node = folder->getTreeMainRef()->getFirstChild(); node; node = node->getNextSibling()) {
        brisco::IPelna* result = node->getReference();
        if (result && result->getTreeMainRef() == node && result->hasRole(brisco::ROLE_VIRTUALFILE) &&
            result->hasRole(brisco::ROLE_XMLDATA) &&
            DesignCommonFunction::getXMLSpecialData(result, SUBDIVISION_FOLDER) == old)
            standing.push_back(result);
    }
    // Taken as it stands: the edit follow-up would relate the result anew by the name.
    for (brisco::IPelna* result : standing) {
        if (!rules_survey_100::updateXmlInProcess(result, DesignCommonFunction::getXMLSpecialElement(result, SUBDIVISION_FOLDER),
                                                  name, true))
            return false;
    }
    return true;
}

}  // namespace surveykind
