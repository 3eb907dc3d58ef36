#pragma once
// The media of one image run, written into a hidden folder inside the output folder and moved into
// place only once the image is whole: a run that fails or is cancelled leaves the output folder as
// it was, an earlier image in it too. Inside the output folder the move is a rename on one file
// system, and the sources of an image written into the folder it was read from stay untouched
// until every file is copied.

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace brisco {

// Why the image stopped where `shown` (a folder or file of it) could not be written, for the user.
std::string notWritten(const std::string& shown, int error);

class ImageStaging {
public:
    explicit ImageStaging(std::string outputFolder);
    // Removes what was not moved into place.
    ~ImageStaging();
    ImageStaging(const ImageStaging&) = delete;
    ImageStaging& operator=(const ImageStaging&) = delete;

    // The folder the media are written into, made (with the output folder) when first asked for;
    // "" when it cannot be made, `failure()` saying why.
    const std::string& folder();
    // The path the user knows a staged path by: relative to the output folder ("DISK01/INDEX_D.XML").
    std::string shownName(const std::string& staged) const;
    // Moves the staged media into the output folder. A medium of the same name there is replaced:
    // with `replaceEarlier` only the files of `keptFiles` in it (the project's own) are carried over
    // into the new one, without it every entry the new one does not hold; with `replaceEarlier` the
    // earlier image's other media lose all but `keptFiles` too. A move that fails puts back what
    // was moved and answers false, `failure()` saying why.
    bool commit(bool replaceEarlier, const std::set<std::string>& keptFiles);
    const std::string& failure() const { return m_failure; }
    // Whether the media are in the output folder (a commit can still fail after, removing the
    // earlier image's other media).
    bool placed() const { return m_placed; }

private:
    // Moves into `into` what stays of `from`; false when an entry to keep cannot be moved.
    bool carry(const std::string& from, const std::string& into, bool all, const std::set<std::string>& kept);
    bool move(const std::string& from, const std::string& to);
    void undo();
    bool fail(const std::string& path, int error);

    std::string m_output;
    std::string m_folder;
    bool m_madeOutput = false;
    bool m_placed = false;
    std::string m_failure;
    // The renames done by commit, in order, so that a failed commit is undone.
    std::vector<std::pair<std::string, std::string>> m_moves;
};

}  // namespace brisco
