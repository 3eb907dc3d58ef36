/*
 * Stores each image run as one file of fields, reads the files back in the order of their serials,
 * and replays their moves on the open project. create assigns the serial and the file; markPlaced
 * and then rewrite turn the stored record from planned to placed. applyTo and forgetSaved heed
 * only placed records of the given project. They, of and removeBroken all start from all, which
 * passes over files that do not parse and reads the folder anew at each call.
 */
#include "core/rules/imagerunrecord.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

#include "core/rules/earlierimage.h"
#include "core/rules/wholefile.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/win/appdata.h"
#include "platform/win/path.h"

namespace brisco {

namespace {

// parse compares this field whole and reads the rest by position, so a changed field layout needs
// a changed head.
constexpr const char* RECORD_HEAD = "pelna image run 1";
// mkstemp replaces the six X characters. recordFiles depends on the "run-" start and on there
// being no dot in the name.
constexpr const char* RECORD_PATTERN = "run-XXXXXX";
constexpr const char* PLANNED = "planned";
constexpr const char* PLACED = "placed";
// Far beyond the record of the largest project: a file larger is none of ours.
constexpr std::size_t RECORD_LIMIT = std::size_t{1} << 30;
// Fields before the moves, and of each move.
constexpr std::size_t HEAD_FIELDS = 6;
// A record with two moves has 6 + 2 * 6 = 18 fields; one with 17 or 19 is refused.
constexpr std::size_t MOVE_FIELDS = 6;

// Takes plain decimal digits only, as strtoull by itself would also accept leading blanks and a
// sign. The largest 64-bit value, 18446744073709551615, has 20 digits; 18446744073709551616 passes
// the length test too and is refused through errno.
bool wholeNumber(const std::string& text, std::uint64_t& value)
{
    if (text.empty() || text.size() > 20 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // strtoull does not reset errno on success, so an older error would pass for an overflow.
    errno = 0;
    char* end = nullptr;
    value = std::strtoull(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

// One part of a path: no separator, no "." or "..".
bool singleName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Gives one file reached by several paths a single spelling to compare; a path that cannot be
// resolved is used as it is.
std::string realOrAsGiven(const std::string& path)
{
    const std::string real = pelna::path::resolved(path);
    return real.empty() ? path : real;
}

// Device and inode decide, so two spellings or a link to one folder match. A folder that no longer
// exists matches nothing, not even its own path.
bool sameFolder(const std::string& one, const std::string& other)
{
    struct stat first {};
    struct stat second {};
    return ::stat(one.c_str(), &first) == 0 && ::stat(other.c_str(), &second) == 0 && S_ISDIR(first.st_mode) &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The files that may hold a record: one being written has its own name until it is whole.
std::vector<std::string> recordFiles()
{
    const std::string records = ImageRunRecord::folder();
    std::vector<std::string> files;
    for (const std::string& name : wholefile::namesIn(records)) {
        // rfind at position 0 looks only at the start of the name. "run-a1B2c3" is taken,
        // "run-a1B2c3.x" is not.
        if (name.rfind("run-", 0) == 0 && name.find('.') == std::string::npos)
            files.push_back(pelna::path::join(records, name));
    }
    return files;
}

}  // namespace

std::string ImageRunRecord::text() const
{
    std::string text;
    // parse picks the fields by index in exactly this order, so the two methods have to change
    // together.
    wholefile::addField(text, RECORD_HEAD);
    wholefile::addField(text, outputFolder);
    wholefile::addField(text, stagingName);
    wholefile::addField(text, projectFile);
    wholefile::addField(text, placed ? PLACED : PLANNED);
    wholefile::addField(text, std::to_string(serial));
    for (const Move& move : moves) {
        wholefile::addField(text, move.registered);
        wholefile::addField(text, move.now);
        wholefile::addField(text, std::to_string(move.device));
        wholefile::addField(text, std::to_string(move.inode));
        wholefile::addField(text, std::to_string(move.size));
        wholefile::addField(text, std::to_string(move.modified));
    }
    return text;
}

bool ImageRunRecord::parse(const std::string& text)
{
    std::vector<std::string> fields;
    if (!wholefile::fields(text, fields) || fields.size() < HEAD_FIELDS || fields[0] != RECORD_HEAD ||
        (fields.size() - HEAD_FIELDS) % MOVE_FIELDS != 0)
        return false;
    // Filled apart from this record, so that a bad field in the last move still leaves the record
    // as it was.
    ImageRunRecord read;
    read.outputFolder = fields[1];
    read.stagingName = fields[2];
    read.projectFile = fields[3];
    // An absolute folder and a staging name of a single part together name a place directly inside
    // that folder. The project file may be empty, but not relative.
    if (!pelna::path::isAbsolute(read.outputFolder) || !singleName(read.stagingName) ||
        (!read.projectFile.empty() && !pelna::path::isAbsolute(read.projectFile)) ||
        (fields[4] != PLANNED && fields[4] != PLACED) || !wholeNumber(fields[5], read.serial))
        return false;
    read.placed = fields[4] == PLACED;
    for (std::size_t at = HEAD_FIELDS; at < fields.size(); at += MOVE_FIELDS) {
        Move move{fields[at], fields[at + 1]};
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        if (move.registered.empty() || !pelna::path::isAbsolute(move.now) || !wholeNumber(fields[at + 2], device) ||
            !wholeNumber(fields[at + 3], inode) || !wholeNumber(fields[at + 4], move.size) ||
            !wholeNumber(fields[at + 5], move.modified))
            return false;
        move.device = static_cast<dev_t>(device);
        move.inode = static_cast<ino_t>(inode);
        read.moves.push_back(std::move(move));
    }
    *this = std::move(read);
    return true;
}

std::string ImageRunRecord::folder()
{
    const std::string data = pelna::appDataFolder();
    return data.empty() ? std::string() : pelna::path::join(pelna::path::join(data, "PELNA"), "IMAGERUNS");
}

std::string ImageRunRecord::create()
{
    const std::string records = folder();
    if (records.empty()) {
        // No system call has failed on this path, so the reason the caller reads from errno is set
        // by hand.
        errno = ENOENT;
        return {};
    }
    // The records name the user's folders: they are the user's alone.
    const std::string parent = pelna::path::parent(records);
    // mkdir makes one level at a time, so the parent comes first. A folder that exists already is
    // accepted and keeps the permissions it has.
    if ((::mkdir(parent.c_str(), 0700) != 0 && errno != EEXIST) || (::mkdir(records.c_str(), 0700) != 0 && errno != EEXIST))
        return {};
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Nanoseconds since 1970 in one number: 5 s and 20 ns give 5000000020.
    serial = static_cast<std::uint64_t>(now.tv_sec) * 1000000000u + static_cast<std::uint64_t>(now.tv_nsec);
    std::string file = pelna::path::join(records, RECORD_PATTERN);
    // mkstemp creates the file and writes the chosen name into `file`. The descriptor is not
    // needed further, because rewrite works by path.
    const int fd = ::mkstemp(file.data());
    if (fd < 0)
        return {};
    ::close(fd);
    if (!rewrite(file)) {
        // unlink may overwrite errno, so the reason for the failed write is carried across it.
        const int error = errno;
        ::unlink(file.c_str());
        errno = error;
        return {};
    }
    return file;
}

bool ImageRunRecord::rewrite(const std::string& file) const
{
    return wholefile::write(file, text());
}

std::vector<std::pair<std::string, ImageRunRecord>> ImageRunRecord::all()
{
    std::vector<std::pair<std::string, ImageRunRecord>> found;
    for (const std::string& file : recordFiles()) {
        std::string bytes;
        ImageRunRecord record;
        // A file that is unreadable, too large or damaged is passed over, so it does not keep the
        // other records from being found.
        if (wholefile::read(file, RECORD_LIMIT, bytes) && record.parse(bytes))
            found.emplace_back(file, std::move(record));
    }
    // applyTo relies on this order, since a later run's moves start where the earlier ones ended.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& one, const auto& other) { return one.second.serial < other.second.serial; });
    return found;
}

void ImageRunRecord::removeBroken()
{
    const std::string records = folder();
    std::vector<std::string> whole;
    for (const auto& [file, record] : all())
        whole.push_back(file);
    for (const std::string& name : wholefile::namesIn(records)) {
        const std::string file = pelna::path::join(records, name);
        struct stat status {};
        // The names are not filtered here as in recordFiles, so files with a dot in the name go as
        // well. lstat does not follow links, so links and folders stay.
        if (std::find(whole.begin(), whole.end(), file) == whole.end() && ::lstat(file.c_str(), &status) == 0 &&
            S_ISREG(status.st_mode))
            ::unlink(file.c_str());
    }
}

std::vector<std::pair<std::string, ImageRunRecord>> ImageRunRecord::of(const std::string& outputFolder)
{
    std::vector<std::pair<std::string, ImageRunRecord>> found;
    for (auto& entry : all()) {
        if (sameFolder(entry.second.outputFolder, outputFolder))
            found.push_back(std::move(entry));
    }
    return found;
}

namespace {

// The nanoseconds are included so that a change within the same second still shows.
std::uint64_t modifiedAt(const struct stat& status)
{
    return static_cast<std::uint64_t>(status.st_mtim.tv_sec) * 1000000000u + static_cast<std::uint64_t>(status.st_mtim.tv_nsec);
}

}  // namespace

bool ImageRunRecord::Move::isFile(const struct stat& status) const
{
    // A device of 0 marks a move whose file was not found by markPlaced, and it matches nothing.
    // An inode can be given to a new file after a deletion, so size and time have to agree too; a
    // file edited since the run therefore no longer matches.
    return device != 0 && status.st_dev == device && status.st_ino == inode &&
           static_cast<std::uint64_t>(status.st_size) == size && modifiedAt(status) == modified;
}

void ImageRunRecord::markPlaced()
{
    // Changes the record in memory only; without a rewrite afterwards the stored one stays
    // planned.
    placed = true;
    for (Move& move : moves) {
        struct stat status {};
        if (::stat(move.now.c_str(), &status) == 0)
            move = {move.registered, move.now, status.st_dev, status.st_ino, static_cast<std::uint64_t>(status.st_size),
                    modifiedAt(status)};
        else
            move = {move.registered, move.now};
    }
}

std::string ImageRunRecord::applyTo(const std::string& projectFile, bool& changed)
{
    changed = false;
    const std::string project = realOrAsGiven(projectFile);
    // Where each path a record may name leads after every run in turn, and the file found there
    // once the last run that moved it was in place.
    std::map<std::string, Move> leads;
    std::set<std::string> outputs;
    for (const auto& [file, record] : all()) {
        // A planned record is passed over because its commit may have left files at their old
        // places.
        if (!record.placed || record.projectFile != project)
            continue;
        outputs.insert(record.outputFolder);
        // A run's moves all start from the places the runs before it left.
        std::multimap<std::string, std::string> reaching;
        // The table turned round: from the place a file is at now to each path that leads there.
        for (const auto& [from, place] : leads)
            reaching.emplace(place.now, from);
        // Changes go into a copy while lookups use the old table, so moves of one run do not
        // chain. When a run swaps A and B, A leads to B and B to A; chained, A would lead back to
        // itself.
        std::map<std::string, Move> next = leads;
        for (const Move& move : record.moves) {
            // If run 1 moved A to B and run 2 moves B to C, B is reached from A, so A now leads to
            // C. The Move stored under A still has B as `registered`; only the map key tells where
            // the path began.
            const auto [first, last] = reaching.equal_range(move.registered);
            for (auto at = first; at != last; ++at)
                next[at->second] = move;
            // B also gets its own entry leading to C, for a project registered under B. A path
            // that leads somewhere already keeps its lead, which belongs to the file first moved
            // from there and not to one put there later.
            if (leads.count(move.registered) == 0)
                next.emplace(move.registered, move);
        }
        leads = std::move(next);
    }
    if (leads.empty())
        return {};
    std::vector<std::pair<std::string, std::string>> moved;
    std::string missing;
    try {
        const std::set<std::string> named = earlierimage::projectFiles();
        for (const auto& [from, place] : leads) {
            // Paths the open project does not name are left out, and cause neither a change nor a
            // message.
            if (named.count(from) == 0)
                continue;
            struct stat status {};
            // Existing is not enough: another file standing at that path now is reported as not
            // found instead of being referred to.
            if (::stat(place.now.c_str(), &status) == 0 && place.isFile(status)) {
                moved.emplace_back(from, place.now);
                continue;
            }
            std::string line;
            formatString(line, "\n〔%s〕を移した先〔%s〕に、そのファイルが見つかりません。", from.c_str(), place.now.c_str());
            missing += line;
        }
        changed = earlierimage::repoint(moved);
    } catch (const PelnaCoreException&) {
        // No project is open.
        return {};
    }
    if (!changed && missing.empty())
        return {};
    std::string folders;
    // Two folders /a and /b come out as 〔/a〕、〔/b〕.
    for (const std::string& output : outputs)
        folders += (folders.empty() ? "〔" : "、〔") + output + "〕";
    std::string text;
    formatString(text,
                 "このプロジェクトから%sに作成したイメージで以前のイメージから移したファイルは、"
                 "プロジェクトファイルに保存されていませんでした。",
                 folders.c_str());
    if (changed)
        text += "\nそれぞれのファイルを移した先を参照するようにしました。保存すると、プロジェクトファイルに残ります。";
    return text + missing;
}

void ImageRunRecord::forgetSaved(const std::string& projectFile)
{
    const std::string project = realOrAsGiven(projectFile);
    for (const auto& [file, record] : all()) {
        // To be reached only after the save succeeded, since applyTo cannot replay a move once its
        // record is gone. Planned records stay, as their commit is not marked finished.
        if (record.placed && record.projectFile == project)
            ::unlink(file.c_str());
    }
}

}  // namespace brisco
