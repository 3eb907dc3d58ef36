#include "rules/surveykind/resultplace.h"

#include "core/runtime/ipelna.h"
#include "interfaces/designbase/designcommonfunction.h"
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
    if (named.empty() || !folder || !folder->hasRole(brisco::ROLE_REGULATIONFOLDER) || folder->getName() == named)
        return {};
    return named;
}

std::optional<PlaceFinding> resultPlaceFinding(brisco::IPelna* result)
{
    const std::string named = misplacedFolderName(result);
    if (named.empty())
        return std::nullopt;
    return PlaceFinding{"測量細区分フォルダ名",
                        "測量細区分フォルダ名「" + named + "」が成果のあるフォルダ「" + parentOf(result)->getName() +
                            "」と異なります。",
                        DesignCommonFunction::getXMLSpecialElement(result, SUBDIVISION_FOLDER)};
}

}  // namespace surveykind
