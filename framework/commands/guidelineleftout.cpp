#include "framework/commands/guidelineleftout.h"

#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/masterrows.h"
#include "platform/win/path.h"

namespace veltro {

std::string kindLeftOutLine(unsigned id, const std::string& file)
{
    auto specs = openMaster<brisco::SpecDefMasterOperator>(brisco::MT_SPECDEF);
    if (!specs)
        return {};
    const brisco::MasterData entry = specs->getSpecDataByPelnaID(id);
    if (entry.isNull())
        return {};
    const std::string inUse = field(entry, brisco::SpecDefMasterOperator::MFM_SPEC);
    if (!inUse.empty() && inUse != "NONE")
        return {};
    return formatString("「%s」の「%s」は、プロジェクトの要領・基準で選ばれていないため読み込めません。",
                        pelna::path::fileName(file).c_str(),
                        field(entry, brisco::SpecDefMasterOperator::MFM_NAME).c_str());
}

std::string kindsLeftOut(const brisco::READIMAGE_INFO& info)
{
    std::string lines;
    for (const auto& [id, file] : info.files) {
        if (const std::string line = kindLeftOutLine(id, file); !line.empty())
            lines += (lines.empty() ? "" : "\n") + line;
    }
    return lines;
}

}  // namespace veltro
