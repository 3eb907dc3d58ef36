/*
 * Keeps the list of folder creations and renames of an image commit, and takes them back from the
 * disk state when the run was cut short. Paths are absolute while the steps are worked on:
 * relativeTo strips the output folder before write, and under puts a folder back in front after
 * read, which undo, keptWithin and syncFolders need. The file is a flat sequence of fields, and
 * read accepts just the layout that write produces. Links below the root are refused before a path
 * is acted on.
 */
#include "core/rules/commitjournal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "core/rules/wholefile.h"
#include "platform/win/path.h"

namespace brisco {

namespace {

// First field of the file. read refuses a journal that begins with anything else, so changing this
// text makes journals already on disk unreadable.
constexpr const char* JOURNAL_HEAD = "pelna image commit 1";
// Far beyond the journal of the largest project: a file larger is none of ours.
constexpr std::size_t JOURNAL_LIMIT = std::size_t{1} << 30;

bool standsAt(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// A path relative to the folder, that stays in it: no empty, "." or ".." part.
bool staysBelow(const std::string& relative)
{
    if (relative.empty() || relative.front() == '/')
        return false;
    // The bound includes relative.size() so that a trailing slash is caught: for "a/" the second
    // round starts at 2 and yields an empty part, which is refused.
    for (std::size_t at = 0; at <= relative.size();) {
        const std::size_t end = std::min(relative.find('/', at), relative.size());
        const std::string part = relative.substr(at, end - at);
        if (part.empty() || part == "." || part == "..")
            return false;
        at = end + 1;
    }
    return true;
}

// Whether `path`, below `root`, reaches its last part through no link.
bool noLinkOnTheWay(const std::string& root, const std::string& path)
{
    // Tests the folders between root and the last part, not root itself nor the last part. With
    // root "/out" and path "/out/DISK01/a" the one lstat is on "/out/DISK01". A folder that does
    // not exist counts as no link.
    for (std::size_t at = path.find('/', root.size() + 1); at != std::string::npos; at = path.find('/', at + 1)) {
        struct stat status {};
        if (::lstat(path.substr(0, at).c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            return false;
    }
    return true;
}

bool stripRoot(const std::string& root, std::string& path)
{
    // The slash test keeps out a neighbour that shares the prefix: with root "/out", "/out2/a" has
    // '2' where the slash must be. The root alone is refused too, as nothing would remain.
    if (path.size() <= root.size() + 1 || path.compare(0, root.size(), root) != 0 || path[root.size()] != '/')
        return false;
    path.erase(0, root.size() + 1);
    return true;
}

}  // namespace

bool CommitJournal::relativeTo(const std::string& root)
{
    for (Step& step : steps) {
        // A folder step has no source, so its `from` is not stripped. Paths are changed in place,
        // so after false some are relative and others still absolute.
        if ((!step.makeFolder && !stripRoot(root, step.from)) || !stripRoot(root, step.to))
            return false;
    }
    for (auto& move : kept) {
        if (!stripRoot(root, move.second))
            return false;
    }
    return keptFolder.empty() || stripRoot(root, keptFolder);
}

CommitJournal CommitJournal::under(const std::string& root) const
{
    CommitJournal placed = *this;
    // An empty path means "none" (the source of a folder step, or no kept folder) and has to stay
    // empty rather than become the root.
    const auto below = [&root](std::string& path) {
        if (!path.empty())
            path = pelna::path::join(root, path);
    };
    for (Step& step : placed.steps) {
        below(step.from);
        below(step.to);
    }
    for (auto& move : placed.kept)
        below(move.second);
    below(placed.keptFolder);
    return placed;
}

bool CommitJournal::write(const std::string& file) const
{
    std::string text;
    wholefile::addField(text, JOURNAL_HEAD);
    for (const Step& step : steps) {
        wholefile::addField(text, step.makeFolder ? "D" : "R");
        wholefile::addField(text, step.from);
        wholefile::addField(text, step.to);
    }
    wholefile::addField(text, "K");
    wholefile::addField(text, keptFolder);
    for (const auto& [registered, now] : kept) {
        wholefile::addField(text, registered);
        wholefile::addField(text, now);
    }
    return wholefile::write(file, text);
}

bool CommitJournal::read(const std::string& file)
{
    std::string text;
    std::vector<std::string> fields;
    if (!wholefile::read(file, JOURNAL_LIMIT, text) || !wholefile::fields(text, fields) || fields.empty() ||
        fields.front() != JOURNAL_HEAD)
        return false;
    steps.clear();
    kept.clear();
    std::size_t next = 1;
    // A step takes three fields, and the bound makes sure all three exist. A list cut off inside a
    // step leaves the loop without reaching "K" and is refused below.
    while (next + 2 < fields.size() && fields[next] != "K") {
        const bool folder = fields[next] == "D";
        // `from` must be empty exactly when the step makes a folder.
        if ((!folder && fields[next] != "R") || (folder != fields[next + 1].empty()) ||
            (!folder && !staysBelow(fields[next + 1])) || !staysBelow(fields[next + 2]))
            return false;
        steps.push_back({folder, fields[next + 1], fields[next + 2]});
        next += 3;
    }
    // From "K" on come the kept folder and then pairs, so the count is even. One folder step and
    // one kept file give 8 fields with "K" at 4, and 8 - 4 = 4 passes.
    if (next + 1 >= fields.size() || fields[next] != "K" || (fields.size() - next) % 2 != 0)
        return false;
    keptFolder = fields[next + 1];
    if (!keptFolder.empty() && !staysBelow(keptFolder))
        return false;
    for (next += 2; next + 1 < fields.size(); next += 2) {
        if (!staysBelow(fields[next + 1]))
            return false;
        kept.emplace_back(fields[next], fields[next + 1]);
    }
    return true;
}

CommitJournal::Undone CommitJournal::undo(const std::string& root) const
{
    Undone undone;
    // Backwards, because later steps build on earlier ones: a folder can be removed after the
    // files renamed into it have left. A step whose source still stands is left alone, so undoing
    // a second time does no harm to what was already taken back.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (!noLinkOnTheWay(root, step->to) || (!step->makeFolder && !noLinkOnTheWay(root, step->from))) {
            undone.whole = false;
            continue;
        }
        if (step->makeFolder) {
            ::rmdir(step->to.c_str());
        } else if (!standsAt(step->from) && standsAt(step->to)) {
            undone.renamed = true;
            if (::rename(step->to.c_str(), step->from.c_str()) != 0)
                undone.whole = false;
        }
    }
    return undone;
}

CommitJournal::Moves CommitJournal::keptWithin(const std::string& root) const
{
    Moves within;
    for (const auto& move : kept) {
        std::string relative = move.second;
        struct stat status {};
        // `relative` is a scratch copy that serves the test for lying below root; the move is
        // returned with its full path. lstat makes a link in the last place fail the regular file
        // test.
        if (stripRoot(root, relative) && noLinkOnTheWay(root, move.second) && ::lstat(move.second.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            within.push_back(move);
    }
    return within;
}

void CommitJournal::syncFolders() const
{
    std::set<std::string> folders;
    for (const Step& step : steps) {
        // A rename changes two folders, the one it leaves and the one it enters. The set syncs a
        // folder shared by many steps once.
        folders.insert(pelna::path::parent(step.to));
        if (!step.makeFolder)
            folders.insert(pelna::path::parent(step.from));
    }
    for (const std::string& folder : folders)
        wholefile::syncFolder(folder);
}

}  // namespace brisco
