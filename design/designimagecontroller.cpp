/*
 * Classifies a chosen file as index, project or management file and builds the filter text for
 * choosing one. Both tasks read the index names from the code master anew on each call, so nothing
 * is cached between them. A master that cannot be read gives an empty filter and an empty control
 * name, whereas a readable master without entries leads to the default index name.
 */
#include "design/designimagecontroller.h"

#include <algorithm>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "design/designmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "platform/win/resource.h"

namespace tarnel {

namespace {

constexpr unsigned PROJECT_EXTENSION = 24709;
constexpr unsigned INDEX_FILTER = 24711;
constexpr unsigned MANAGEMENT_FILTER = 24712;
constexpr unsigned KIND_FILTER = 24714;
constexpr unsigned EVERY_FILTER = 24715;
constexpr unsigned INDEX_FILE_NAME = 24727;
const char* const INDEX_TARGET = "IndexFileName";
const char* const DEFAULT_INDEX = "INDEX_D.XML";

std::string text(unsigned id)
{
    return pelna::loadString(designModule(), id);
}

// The sizes must agree first, so a name that merely begins like the other cannot match.
bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && cp932::equalsNoCase(a, b);
}

// The "表示" of every "IndexFileName" entry of the code master; false when it cannot be read.
bool indexFileNames(std::vector<std::string>& names)
{
    auto* masters = veltro::getManagerAs<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::IMaster* master = masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_CODE});
    if (!master)
        return false;
    brisco::CommonMasterOperator codes(master, false);
    if (!codes.initData())
        return false;
    std::vector<brisco::MasterData> entries;
    codes.getData(entries, INDEX_TARGET, "");
    // The order of the entries is kept, and it matters: getIndexControlFileName takes the first
    // one.
    for (const brisco::MasterData& entry : entries)
        names.push_back(entry.getParam(brisco::CommonMasterOperator::PRT_DISP).toString());
    return true;
}

// The resource text is a format that receives the name twice.
std::string indexFilter(const std::string& name)
{
    return veltro::formatString(text(INDEX_FILTER).c_str(), name.c_str(), name.c_str());
}

}  // namespace

// The tests run from the most specific name to the fallback: a listed index name, the control
// name, then the project extension. A file that passes none of them counts as a management file,
// even if its name is unknown to getManagementFiles.
DesignImageController::READFILETYPE DesignImageController::getFileType(const std::string& file)
{
    const std::string name = pelna::path::fileName(file);
    std::vector<std::string> names;
    // Without the code master only the project's own index name tells an index file.
    if (indexFileNames(names)) {
        for (const std::string& index : names) {
            if (sameName(name, index))
                return INDEX_FILE;
        }
    }
    // The control name is empty when the master cannot be read; the test on name keeps a path
    // without a file name from matching it.
    if (cp932::equalsNoCase(name, getIndexControlFileName()) && !name.empty())
        return INDEX_FILE;
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && sameName(name.substr(dot), text(PROJECT_EXTENSION)))
        return PROJECT_FILE;
    return MANAGEMENT_FILE;
}

std::string DesignImageController::getFileFilter()
{
    try {
        const bool opened = getOpenFlag();
        std::vector<std::string> names;
        if (!indexFileNames(names))
            return {};
        // The default name steps in only while the open flag is off; with the flag on, an empty
        // list stays empty.
        if (names.empty() && !opened)
            names.push_back(DEFAULT_INDEX);
        std::string each;
        // Copied after the default was added, so the joint filter includes that name too.
        std::vector<std::string> every = names;
        for (const std::string& name : names)
            each += indexFilter(name);
        // Every other management file the read takes, each under its own kind's name.
        for (const auto& [file, kind] : getManagementFiles()) {
            // A plain reference is needed because a lambda could not capture a structured binding
            // before C++20.
            const std::string& name = file;
            // A file already listed as an index is left out, whatever its case, so it does not
            // appear twice.
            if (std::none_of(names.begin(), names.end(), [&name](const std::string& index) { return sameName(name, index); })) {
                each += veltro::formatString(text(KIND_FILTER).c_str(), kind.c_str(), name.c_str(), name.c_str());
                every.push_back(name);
            }
        }
        // First, one filter that shows every management file the read takes, whichever medium it is.
        std::string filter;
        // A single name would only repeat its own filter. With INDEX_D.XML and A.XML the joined
        // pattern is "INDEX_D.XML;A.XML".
        if (every.size() > 1) {
            std::string joined;
            for (const std::string& name : every)
                joined += (joined.empty() ? "" : ";") + name;
            filter = veltro::formatString(text(EVERY_FILTER).c_str(), joined.c_str(), joined.c_str());
        }
        filter += each;
        // The general management filter comes last and only when the flag is on.
        if (opened)
            filter += text(MANAGEMENT_FILTER);
        return filter;
    } catch (...) {
        return {};
    }
}

std::string DesignImageController::getIndexControlFileName()
{
    try {
        std::vector<std::string> names;
        if (!indexFileNames(names))
            return {};
        // An empty list here means the master was read but holds no entry, unlike the failure
        // above.
        return names.empty() ? std::string(DEFAULT_INDEX) : names.front();
    } catch (...) {
        return {};
    }
}

// Compares only the part after the last slash, or the whole string if there is none, ignoring
// case.
bool DesignImageController::checkFile(std::string file)
{
    const std::size_t cut = file.find_last_of('/');
    return sameName(cut == std::string::npos ? file : file.substr(cut + 1), text(INDEX_FILE_NAME));
}

}  // namespace tarnel
