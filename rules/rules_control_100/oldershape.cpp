/*
 * Reads a section layout in which the results lie inside a container together with their count,
 * and ties each result to its subdivision by name. Children other than the container go to the
 * base reader.
 */
#include "rules/rules_control_100/oldershape.h"

#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_control_100 {

namespace {

constexpr const char* KIND_COUNT = "測量成果種類数";

}  // namespace

bool AssistFileReader::readChild(XcsXmlNode& child, bool overwrite)
{
    const surveykind::KindModel& kind = surveykind::kindOf(getIRule());
    if (child.getValue() != kind.resultContainer)
        return surveykind::AssistFileReader::readChild(child, overwrite);
    bool result = true;
    for (XcsXmlNode entry = child.getFirstChild(); !entry.isNull(); entry = entry.getNextSibling()) {
        // The setter stands before the && so that it runs even after an earlier failure: one bad
        // entry turns the answer to false but does not stop the rest.
        if (entry.getValue() == KIND_COUNT)
            result = setBaseInfo(entry, overwrite) && result;
        else if (entry.getValue() == kind.resultElement)
            result = setSeikaInfo(entry, overwrite) && result;
    }
    return result;
}

void AssistFileReader::relateSubdivision(const XcsXmlNode& entry, brisco::IPelna* result)
{
    // Nothing is done without a subdivision name, or if the result cannot be related or already
    // is.
    const std::string info = getElementTextByTagName(entry, "測量細区分情報", false);
    if (info.empty() || !result->hasRole(brisco::ROLE_RELATE) ||
        dynamic_cast<brisco::PelnaRelate&>(result->getRole(brisco::ROLE_RELATE)).getRelateCount() != 0)
        return;
    // The first node the name filter lets through becomes the owner; with none the result stays
    // unrelated.
    brisco::ExistNameFilter filter(info);
    brisco::NodeIterator walk(getBaseNode(), true, &filter);
    if (brisco::TreeNode* owner = walk.getNext())
        AutoRelateRegulationFolder(owner->getReference(), result);
}

}  // namespace rules_control_100
