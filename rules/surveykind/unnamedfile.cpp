#include "rules/surveykind/unnamedfile.h"

#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using vanto::DesignCommonFunction;

std::optional<PlaceFinding> unnamedFileFinding(brisco::IPelna* file)
{
    if (!file || file->hasRole(brisco::ROLE_MEDIA) || !file->getImageName().empty())
        return std::nullopt;
    brisco::IPelna* entry = parentOf(file);
    // The name comes from the entry's own name, one of the class master's result names, and from
    // the letter of its subdivision.
    const std::string entryName = entry ? entry->getName() : "";
    const std::string subdivision = entry ? DesignCommonFunction::getXMLSpecialElement(entry, SUBDIVISION_INFO) : "";
    return PlaceFinding{"ファイル名",
                        "ファイル名を作成できません。成果「" + entryName + "」の名前を成果名称の一覧にある名前にし、「" +
                            subdivision + "」を選んでください。",
                        DesignCommonFunction::getXMLSpecialElement(file, RESULT_FILE_NAME)};
}

}  // namespace surveykind
