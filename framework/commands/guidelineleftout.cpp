/*
 * Works out which files of a delivery medium can't be read into the open project and words this
 * for the user. There are two separate grounds: the project has not chosen the file's kind, or the
 * file belongs to another version and its reader does not convert. Both start from the kind's
 * entry in the specification master. An empty string means there is nothing to report, which is
 * also the answer when a master can't be opened.
 */
#include "framework/commands/guidelineleftout.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/rules/iimagereader.h"
#include "core/rules/rulesfactory.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/masterrows.h"
#include "platform/win/path.h"

namespace veltro {

namespace {

// The guideline versions the management file `file` of kind `id` may be read as: those of the
// file its kind depends on, when `info` holds it, else those its own head names.
std::vector<std::string> mediumVersions(unsigned id, const std::string& file, const brisco::READIMAGE_INFO& info,
                                        brisco::SpecDefMasterOperator& specs, const std::string& inUse)
{
    auto loads = openMaster<brisco::ImageLoadMasterOperator>(brisco::MT_IMAGELOAD);
    if (!loads)
        return {};
    unsigned kind = id;
    std::string headed = file;
    if (std::unique_ptr<brisco::IMaster> structure(specs.getStructMaster(id)); structure) {
        const unsigned parent = brisco::StructMasterOperator(structure.get(), false).getDependency(inUse);
        const auto held = std::find_if(info.files.begin(), info.files.end(),
                                       [parent](const auto& listed) { return listed.first == parent; });
        // A dependency of 0 or on the kind itself is not followed. If kind 7 depends on kind 3 and
        // the medium holds a file of kind 3, that file decides; otherwise kind 7's own file does.
        if (parent != 0 && parent != id && held != info.files.end()) {
            // Kind and file change together, because the search below matches the kind against the
            // name and head of the same file.
            kind = parent;
            headed = held->second;
        }
    }
    XmlFileInfoReader reader(headed);
    XMLFILE_INFO head;
    // An unreadable head gives no versions, which the caller takes as no ground for a message.
    if (!reader.getXmlFileInfo(head))
        return {};
    std::string applied;
    reader.getSpecBaseName(applied);
    std::vector<brisco::MasterData> matches;
    loads->findItemsEx(matches, pelna::path::fileName(headed), head.dtdVersion, "", std::to_string(kind), "",
                       head.dtdFile, applied);
    std::vector<std::string> versions;
    for (const brisco::MasterData& match : matches)
        versions.push_back(field(match, brisco::ImageLoadMasterOperator::LOADMAP_SPEC));
    return versions;
}

}  // namespace

std::string kindLeftOutLine(unsigned id, const std::string& file)
{
    auto specs = openMaster<brisco::SpecDefMasterOperator>(brisco::MT_SPECDEF);
    if (!specs)
        return {};
    const brisco::MasterData entry = specs->getSpecDataByPelnaID(id);
    if (entry.isNull())
        return {};
    const std::string inUse = field(entry, brisco::SpecDefMasterOperator::MFM_SPEC);
    // An empty value or "NONE" marks a kind that was not chosen; with anything else there in its
    // place, no line is made.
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
        // The line break goes in front of every line but the first, so the text ends without one.
        if (const std::string line = kindLeftOutLine(id, file); !line.empty())
            lines += (lines.empty() ? "" : "\n") + line;
    }
    return lines;
}

std::string kindsNotConverted(const brisco::READIMAGE_INFO& info)
{
    auto specs = openMaster<brisco::SpecDefMasterOperator>(brisco::MT_SPECDEF);
    auto* factory = brisco::fetchActiveManager<brisco::RulesFactory>(brisco::RulesFactory::MANAGER_ID);
    if (!specs || !factory)
        return {};
    std::string lines;
    for (const auto& [id, file] : info.files) {
        const brisco::MasterData entry = specs->getSpecDataByPelnaID(id);
        if (entry.isNull())
            continue;
        const std::string inUse = field(entry, brisco::SpecDefMasterOperator::MFM_SPEC);
        const std::vector<std::string> versions = mediumVersions(id, file, info, *specs, inUse);
        // With "B" in use, versions "A" and "B" pass, while "A" alone goes on to the reader check.
        // An empty list means the version is unknown, and nothing is reported.
        if (versions.empty() || std::find(versions.begin(), versions.end(), inUse) != versions.end())
            continue;
        const std::unique_ptr<brisco::IImageReader> reader(factory->createImageReader(id));
        // A kind without a reader is passed over too: the message is for readers that exist but do
        // not convert.
        if (!reader || reader->convertsOlderMedia())
            continue;
        lines += formatString("「%s」の「%s」は、開いているプロジェクトとは別の版のもので、その版に変換して読み込むことはできません。\n",
                              pelna::path::fileName(file).c_str(),
                              field(entry, brisco::SpecDefMasterOperator::MFM_NAME).c_str());
    }
    if (lines.empty())
        return {};
    // The advice follows once, after all files. Each line above ends in a line break, so it starts
    // on a line of its own.
    return lines + "プロジェクトを閉じてこの納品媒体を読み込み（媒体の版のプロジェクトになります）、"
                   "ファイル > 要領（案）・基準（案）の変更 で版を変えてください。";
}

}  // namespace veltro
