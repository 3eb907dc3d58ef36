#pragma once
// The media of one image run, written into a hidden folder inside the output folder and moved into
// place only once the image is whole: a run that fails or is cancelled leaves the output folder as
// it was, an earlier image in it too. Inside the output folder the move is a rename on one file
// system, and the sources of an image written into the folder it was read from stay untouched
// until every file is copied. The move is written down before it starts, so that a run killed
// while moving is undone or finished by the next one.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/commitjournal.h"
#include "core/rules/earlierimage.h"

namespace brisco {

// Why the image stopped where `shown` (a folder or file of it) could not be written, for the user.
std::string notWritten(const std::string& shown, int error);
// The closing message's line that says where the project's files of the earlier image went.
std::string keptFilesText(const std::string& folder);

class ImageStaging {
public:
    explicit ImageStaging(std::string outputFolder);
    // Removes what was not moved into place.
    ~ImageStaging();
    ImageStaging(const ImageStaging&) = delete;
    ImageStaging& operator=(const ImageStaging&) = delete;

    // What runs killed in `outputFolder` left: each undone, or finished where it had marked its
    // end; what nothing holds is removed. A run still going on in another process is left alone.
    struct Recovery {
        // For the user; "" when nothing of an image had been moved.
        std::string text;
        // The project files a finished run moved out of the earlier image.
        CommitJournal::Moves moved;
    };
    static Recovery recoverKilledRuns(const std::string& outputFolder);

    // The folder the media are written into, made (with the output folder) when first asked for,
    // after what killed runs left there is recovered; "" when it cannot be made, `failure()`
    // saying why.
    const std::string& folder();
    // What the recovery before `folder()` did.
    const Recovery& recovered() const { return m_recovered; }
    // The path the user knows a staged path by: relative to the output folder ("DISK01/INDEX_D.XML").
    std::string shownName(const std::string& staged) const;
    // Moves the staged media into the output folder. A medium of the same name there is replaced:
    // without `replaceEarlier` the entries of the earlier one that the new one does not hold are
    // carried over into it; with it nothing is carried and the earlier image's other media go too.
    // The files of `keptFiles` (the project's own, by identity) that stood in the earlier media
    // and are not carried are found again: where `delivered` (a registered path to the staged file
    // written from it) gave one the new medium holds the same bytes, there; else in a visible
    // folder beside the media (`keptFolder()`) that they are moved into. A move that fails puts
    // back what was moved and answers false, `failure()` saying why.
    bool commit(bool replaceEarlier, const std::set<std::string>& keptFiles,
                const std::map<std::string, std::string>& delivered);
    const std::string& failure() const { return m_failure; }
    // Whether the media are in the output folder.
    bool placed() const { return m_placed; }
    // After the commit: where the project's files of the earlier media are found now, by the path
    // each was registered under, and the folder those moved out are in ("" when none was).
    const CommitJournal::Moves& keptMoves() const { return m_kept.kept; }
    const std::string& keptFolder() const { return m_kept.keptFolder; }

    // Called with the name of each step of the image's writing before it is taken (each file
    // copied, each folder made and each rename of the commit): tests stop a run there.
    static void observeSteps(std::function<void(const char*)> observer);
    static void reached(const char* step);

private:
    using Kept = std::map<earlierimage::FileIdentity, std::vector<std::string>>;
    // Plans what the commit moves; false, with nothing moved, when the media cannot take their place.
    bool plan(bool replaceEarlier, const Kept& kept, CommitJournal& journal);
    // Plans carrying into `into` every entry of `from` the new medium does not hold; a project's
    // file whose name the new medium takes goes to the kept folder.
    bool carry(const std::string& from, const std::string& into, const Kept& kept, CommitJournal& journal);
    // Plans moving each of the project's files below `folder` into the kept folder.
    void keepFrom(const std::string& folder, const Kept& kept, CommitJournal& journal);
    void keep(const std::string& file, const std::vector<std::string>& registered, CommitJournal& journal);
    bool fail(const std::string& path, int error);
    // A commit that failed at a step: what was done is taken back; false.
    bool takeBack(const CommitJournal& journal, const std::string& where, int error);

    std::string m_output;
    std::string m_folder;
    // Held locked while the run owns its folder, so that another process's recovery leaves it alone.
    int m_lock = -1;
    bool m_madeOutput = false;
    bool m_placed = false;
    std::string m_failure;
    Recovery m_recovered;
    CommitJournal m_kept;
    // Folders the plan makes for the kept files.
    std::set<std::string> m_planned;
    // The commit's: a registered path to the staged file written from it.
    const std::map<std::string, std::string>* m_delivered = nullptr;
};

}  // namespace brisco
