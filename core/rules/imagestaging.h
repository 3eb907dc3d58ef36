#pragma once
// The media of one image run, written into a hidden folder inside the output folder and moved into
// place only once the image is whole: a run that fails or is cancelled leaves the output folder as
// it was, an earlier image in it too. Inside the output folder the move is a rename on one file
// system, and the sources of an image written into the folder it was read from stay untouched
// until every file is copied. The move is written down before it starts, in the output folder and
// in the user's data folder, so that a run killed while moving is undone or finished by the next
// start or the next image into that folder.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/commitjournal.h"
#include "core/rules/earlierimage.h"
#include "core/rules/imagerunrecord.h"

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
    // Each run's record follows: marked when the run is finished, gone when nothing of it stays.
    struct Recovery {
        // For the user; "" when nothing of an image had been moved.
        std::string text;
        // The project files a finished run moved out of the earlier image.
        CommitJournal::Moves moved;
    };
    static Recovery recoverKilledRuns(const std::string& outputFolder);
    // At the program's start: every run the user's data folder knows of that did not see its
    // commit to the end, wherever its output folder is, finished or taken back as above; the text
    // names each output folder with what was done there. The records no project needs go.
    static std::string recoverKnownRuns();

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
    // folder beside the media (`keptFolder()`) that they are moved into. A file that a path
    // outside the earlier media reaches too (a hard link into a medium) stays where it is, and
    // so does one the media only reached through a link: its records point to that path. A move
    // that fails puts back what was moved and answers false, `failure()` saying why. The new
    // places are kept for `projectFile` (the open project's saved file, "" for none) until a
    // saved project file holds them.
    bool commit(bool replaceEarlier, const std::set<std::string>& keptFiles,
                const std::map<std::string, std::string>& delivered, const std::string& projectFile);
    const std::string& failure() const { return m_failure; }
    // Whether the media are in the output folder.
    bool placed() const { return m_placed; }
    // After the commit: where the project's files of the earlier media are found now, by the path
    // each was registered under, and the folder those moved out are in ("" when none was).
    const CommitJournal::Moves& keptMoves() const { return m_kept.kept; }
    const std::string& keptFolder() const { return m_kept.keptFolder; }

    // Called with the name of each step of the image's writing before it is taken (each file
    // copied, the record and the journal of the commit, each folder made and each rename, the end
    // mark, the record marked, the journal and the run's folder removed): tests stop a run there.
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
    void keep(const std::string& file, const Kept::value_type& own, CommitJournal& journal);
    // Points the paths of the project's files that the earlier media only reached through a link
    // to where the link led.
    void keepLinked(const Kept& kept);
    // Whether `path` reaches its file through an earlier medium the commit puts aside: by its
    // folders, or, where it ends in a link, by where the link leads.
    bool throughAside(const std::string& path);
    bool folderThroughAside(const std::string& folder);
    // The paths of `registered` that lead through the earlier media put aside; `otherwise` the
    // first that does not, when it is empty.
    std::vector<std::string> leadingThrough(const std::vector<std::string>& registered, std::string& otherwise);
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
    // The earlier media the commit puts aside, the folders known to lead through one of them or
    // not, and the project's files found in them.
    std::set<earlierimage::FileIdentity> m_aside;
    std::map<std::string, bool> m_throughAside;
    std::set<earlierimage::FileIdentity> m_found;
    // Paths of the project's files that name their file otherwise after the commit, no file moved.
    CommitJournal::Moves m_respelled;
    // The run's record in the user's data folder, and its file ("" when there is none).
    ImageRunRecord m_run;
    std::string m_record;
    // The commit's: a registered path to the staged file written from it.
    const std::map<std::string, std::string>* m_delivered = nullptr;
};

}  // namespace brisco
