#include "addins/survimport/importfiling.h"

#include <filesystem>
#include <system_error>

namespace survimport {

std::vector<std::string> fileImported(const std::vector<std::string>& files, bool withErrors)
{
    namespace fs = std::filesystem;
    std::vector<std::string> refused;
    for (const std::string& file : files) {
        const fs::path source(file);
        const fs::path folder = source.parent_path() / (withErrors ? "ERROR" : "OK");
        std::error_code error;
        // Asked without following links: a missing sub-folder leaves the file where it is.
        const fs::file_status kind = fs::symlink_status(folder, error);
        if (fs::is_symlink(kind)) {
            if (refused.empty() || refused.back() != folder.string())
                refused.push_back(folder.string());
            continue;
        }
        if (!fs::is_directory(kind))
            continue;
        const fs::path target = folder / source.filename();
        // Whatever stands there already is left as it is; a link, which would take the copy
        // elsewhere, is named.
        const fs::file_status standing = fs::symlink_status(target, error);
        if (fs::is_symlink(standing))
            refused.push_back(target.string());
        if (standing.type() != fs::file_type::not_found)
            continue;
        fs::copy_file(source, target, error);
    }
    return refused;
}

}  // namespace survimport
