#pragma once
// An image run's commit as the user's data folder keeps it (a file of `PELNA/IMAGERUNS`): written
// before the commit starts, marked once the new media are in place, and kept until a saved project
// file holds where the project's files went. So the next start knows every commit that a killed run
// left unfinished wherever its output folder is, and the project the run was made of, opened again
// after it was closed unsaved or the program was killed, finds its files where the run put them.

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brisco {

class ImageRunRecord {
public:
    struct Move {
        // The path a project file is registered under, and where that file is after the commit.
        std::string registered;
        std::string now;
        // The file found at `now` once the media were in place (its device and inode, its size and
        // the time of its last change in nanoseconds); all 0 before.
        dev_t device = 0;
        ino_t inode = 0;
        std::uint64_t size = 0;
        std::uint64_t modified = 0;
        // Whether `status` is that file.
        bool isFile(const struct stat& status) const;
    };

    // The output folder as the run was given it, and the name of the run's folder in it.
    std::string outputFolder;
    std::string stagingName;
    // The project file the open project was saved to when the run began (its real path); "" for
    // a project never saved.
    std::string projectFile;
    // Whether the new media were all in place.
    bool placed = false;
    // Orders the records of one project as their runs came.
    std::uint64_t serial = 0;
    std::vector<Move> moves;

    // The record as it is kept, and read back: false, the record unchanged, when `text` is not
    // one whole record.
    std::string text() const;
    bool parse(const std::string& text);

    // Where the records are; "" when the user has no data folder.
    static std::string folder();
    // Writes the record into a new file of the folder, synced to the disk: its path, or "" with
    // errno saying why.
    std::string create();
    // Writes it again into its file, whole or not at all.
    bool rewrite(const std::string& file) const;
    // Every whole record of the folder with its file, in the order their runs came.
    static std::vector<std::pair<std::string, ImageRunRecord>> all();
    // Removes what runs killed while writing their record left: files of the folder that are no
    // whole record. Only while no run of the user can be writing one.
    static void removeBroken();
    // The records of the runs in `outputFolder` (the same folder, whatever path reaches it).
    static std::vector<std::pair<std::string, ImageRunRecord>> of(const std::string& outputFolder);
    // Marks the media in place and takes the identity of each moved file as it stands now.
    void markPlaced();

    // After a project was opened from `projectFile`: each of its records whose file a placed run
    // moved, and that no saved project file holds yet, points to where the file is. The text for
    // the user, "" when no record pointed at a moved file; `changed` says whether one points
    // elsewhere now.
    static std::string applyTo(const std::string& projectFile, bool& changed);
    // After the project was saved to `projectFile`: the file holds every place, and the records of
    // its runs go.
    static void forgetSaved(const std::string& projectFile);
};

}  // namespace brisco
