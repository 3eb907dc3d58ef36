#pragma once
// What the commit of an image is about to do, on disk before it starts: the folders it makes and
// the renames that take the project's own files out of the earlier media, put the earlier media
// aside and the new ones in their place. A run killed half way is undone from it, or, once it
// has marked its end, finished.

#include <string>
#include <utility>
#include <vector>

namespace brisco {

class CommitJournal {
public:
    struct Step {
        // A folder `to` made; else `from` renamed to `to`.
        bool makeFolder = false;
        std::string from;
        std::string to;
    };
    // The path a project file is registered under, and where it stands after the commit.
    using Moves = std::vector<std::pair<std::string, std::string>>;

    std::vector<Step> steps;
    Moves kept;
    // The visible folder the project's files of the earlier image are moved to; "" when none is.
    std::string keptFolder;

    // On disk the paths of the steps, of where the kept files are and of their folder are relative
    // to the output folder: a journal found there acts on nothing outside it, whatever path
    // reaches the folder. False when one of them is not below `root`.
    bool relativeTo(const std::string& root);
    // The journal read, its paths below `root`.
    CommitJournal under(const std::string& root) const;
    // Writes it into `file` through a file beside it, both synced to the disk with their folder:
    // false, errno saying why, when that cannot be done.
    bool write(const std::string& file) const;
    // False when `file` is not a whole journal, or names a path that leads out of the folder.
    bool read(const std::string& file);
    // Takes back what of the steps was done, last first: a rename was done when its source is gone
    // and its target stands, a folder made goes again when it is empty. A path through a link
    // below `root` is not followed.
    struct Undone {
        // Every rename done was taken back.
        bool whole = true;
        // A rename had been done: the output folder was not as the earlier image left it.
        bool renamed = false;
    };
    Undone undo(const std::string& root) const;
    // The moves of the kept files whose place is a file reached through no link below `root`:
    // a journal found in the output folder points no record outside it.
    Moves keptWithin(const std::string& root) const;
    // Syncs the folders the steps changed, so that the renames reach the disk before the end mark.
    void syncFolders() const;
};

}  // namespace brisco
