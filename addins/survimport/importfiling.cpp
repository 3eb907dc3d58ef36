#include "addins/survimport/importfiling.h"

#include <filesystem>
#include <system_error>

namespace survimport {

std::vector<UnfiledFile> fileImported(const std::vector<std::string>& files, bool withErrors)
{
    namespace fs = std::filesystem;
    std::vector<UnfiledFile> unfiled;
    for (const std::string& file : files) {
        const fs::path source(file);
        const fs::path folder = source.parent_path() / (withErrors ? "ERROR" : "OK");
        std::error_code error;
        // Asked without following links: a missing sub-folder leaves the file where it is.
        const fs::file_status kind = fs::symlink_status(folder, error);
        if (fs::is_symlink(kind)) {
            unfiled.push_back({file, "「" + folder.string() + "」はリンクのためファイルをコピーしませんでした。"});
            continue;
        }
        if (!fs::is_directory(kind))
            continue;
        const fs::path target = folder / source.filename();
        // Whatever stands there already is left as it is: a link would take the copy elsewhere,
        // and an earlier file of the name is not overwritten.
        const fs::file_status standing = fs::symlink_status(target, error);
        if (fs::is_symlink(standing)) {
            unfiled.push_back({file, "「" + target.string() + "」はリンクのためファイルをコピーしませんでした。"});
            continue;
        }
        if (standing.type() != fs::file_type::not_found) {
            unfiled.push_back({file, "「" + target.string() + "」が既にあるためコピーせず、元のファイルを残しました。"});
            continue;
        }
        if (!fs::copy_file(source, target, error))
            unfiled.push_back({file, "「" + target.string() + "」へコピーできなかったため、元のファイルを残しました。"});
    }
    return unfiled;
}

}  // namespace survimport
