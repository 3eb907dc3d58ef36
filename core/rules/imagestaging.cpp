#include "core/rules/imagestaging.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "core/rules/earlierimage.h"
#include "core/rules/imagerunrecord.h"
#include "core/rules/wholefile.h"
#include "core/runtime/formatstring.h"
#include "platform/win/path.h"

namespace brisco {

namespace path = pelna::path;

namespace {

// A real folder: a link to one is an entry like a file.
bool isFolder(const struct stat& status)
{
    return S_ISDIR(status.st_mode);
}

bool standing(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// A run's folder: this and six letters drawn at random.
constexpr std::string_view STAGING_PREFIX = ".pelna-image-";
// In a run's folder: its journal, the mark that its media are in place, and the earlier media.
constexpr const char* JOURNAL_NAME = "commit.journal";
constexpr const char* PLACED_MARK = "commit.placed";
constexpr const char* EARLIER_ASIDE = ".earlier";
// Beside the media: where the project's files that stood in the earlier image go.
constexpr const char* KEPT_FOLDER = "以前のイメージから移したファイル";

std::function<void(const char*)>& stepObserver()
{
    static std::function<void(const char*)> observer;
    return observer;
}

// A folder's own entry reaches the disk with the entries it names.
bool syncedMark(const std::string& mark)
{
    const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return wholefile::syncFolder(pelna::path::parent(mark)) && synced;
}

// Whether the two files hold the same bytes.
bool sameBytes(const std::string& one, const std::string& other)
{
    struct stat first {};
    struct stat second {};
    if (::stat(one.c_str(), &first) != 0 || ::stat(other.c_str(), &second) != 0 || first.st_size != second.st_size)
        return false;
    std::ifstream a(one, std::ios::binary);
    std::ifstream b(other, std::ios::binary);
    std::vector<char> left(65536);
    std::vector<char> right(left.size());
    while (a && b) {
        a.read(left.data(), static_cast<std::streamsize>(left.size()));
        b.read(right.data(), static_cast<std::streamsize>(right.size()));
        if (a.gcount() != b.gcount() || std::memcmp(left.data(), right.data(), static_cast<std::size_t>(a.gcount())) != 0)
            return false;
    }
    return a.eof() && b.eof();
}

// A link on the way to the output folder that leads nowhere; "" when there is none.
std::string danglingLinkTo(const std::string& folder)
{
    for (std::string at = folder; !at.empty() && at != "/"; at = pelna::path::parent(at)) {
        struct stat link {};
        struct stat target {};
        if (::lstat(at.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && ::stat(at.c_str(), &target) != 0)
            return at;
        if (pelna::path::parent(at) == at)
            break;
    }
    return {};
}

// A run whose moves could not all be taken back: where what it had put aside is.
std::string notUndone(const std::string& folder)
{
    std::string text;
    formatString(text, "前回中断されたイメージ作成を取り消せませんでした。以前のイメージのフォルダは〔%s〕にあります。",
                 path::join(folder, EARLIER_ASIDE).c_str());
    return text;
}

}  // namespace

std::string notWritten(const std::string& shown, int error)
{
    const char* why = nullptr;
    switch (error) {
    case ENAMETOOLONG:
        why = "名前またはパスが長すぎます。";
        break;
    case EACCES:
    case EPERM:
        why = "書き込む権限がありません。";
        break;
    case ENOSPC:
    case EDQUOT:
        why = "空き容量が足りません。";
        break;
    case EROFS:
        why = "書き込めない場所です。";
        break;
    case EEXIST:
    case ENOTDIR:
        why = "同じ名前のファイルがあります。";
        break;
    default:
        break;
    }
    std::string text;
    formatString(text, "〔%s〕を書き込めないため、イメージ作成を中止しました。", shown.c_str());
    if (why != nullptr)
        text += why;
    else if (error != 0)
        text += std::string("（") + std::strerror(error) + "）";
    return text;
}

std::string keptFilesText(const std::string& folder)
{
    std::string text;
    formatString(text, "以前のイメージにあったプロジェクトのファイルは〔%s〕に移しました。", folder.c_str());
    return text;
}

ImageStaging::ImageStaging(std::string outputFolder) : m_output(std::move(outputFolder)) {}

ImageStaging::~ImageStaging()
{
    std::error_code ignored;
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder, ignored);
    // A run that stopped before its commit moved anything leaves no record of itself: its folder
    // gone first, so that no folder of a run is left that the next start does not know of.
    if (!m_record.empty())
        ::unlink(m_record.c_str());
    if (m_lock >= 0)
        ::close(m_lock);
    // An output folder this run made for an image that never reached it goes too.
    if (m_madeOutput && !m_placed)
        ::rmdir(m_output.c_str());
}

void ImageStaging::observeSteps(std::function<void(const char*)> observer)
{
    stepObserver() = std::move(observer);
}

void ImageStaging::reached(const char* step)
{
    if (stepObserver())
        stepObserver()(step);
}

bool ImageStaging::fail(const std::string& where, int error)
{
    if (m_failure.empty())
        m_failure = notWritten(where, error);
    return false;
}

ImageStaging::Recovery ImageStaging::recoverKilledRuns(const std::string& outputFolder)
{
    Recovery recovery;
    bool undone = false;
    bool finished = false;
    std::vector<std::string> keptFolders;
    const auto records = ImageRunRecord::of(outputFolder);
    const auto recordOf = [&records](const std::string& name) {
        const auto found = std::find_if(records.begin(), records.end(),
                                        [&name](const auto& record) { return record.second.stagingName == name; });
        return found == records.end() ? nullptr : &*found;
    };
    for (const std::string& name : wholefile::namesIn(outputFolder)) {
        if (name.rfind(STAGING_PREFIX, 0) != 0)
            continue;
        const std::string folder = path::join(outputFolder, name);
        struct stat status {};
        if (::lstat(folder.c_str(), &status) != 0 || !isFolder(status))
            continue;
        const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (lock < 0)
            continue;
        // A run that still holds its folder is going on.
        if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
            ::close(lock);
            continue;
        }
        const auto* record = recordOf(name);
        const std::string journalFile = path::join(folder, JOURNAL_NAME);
        CommitJournal written;
        const bool journalled = standing(journalFile);
        if (journalled && !written.read(journalFile)) {
            // A journal this program did not write whole, or that leads out of the folder: nothing
            // is done after it, and nothing it may have put aside goes.
            if (!recovery.text.empty())
                recovery.text += "\n";
            recovery.text += notUndone(folder);
            ::close(lock);
            continue;
        }
        if (journalled) {
            const CommitJournal journal = written.under(outputFolder);
            if (standing(path::join(folder, PLACED_MARK))) {
                finished = true;
                // The record in the user's data folder knows every new place; a journal found in
                // the output folder only those it leads to through no link.
                CommitJournal::Moves moved = journal.keptWithin(outputFolder);
                if (record != nullptr) {
                    ImageRunRecord placed = record->second;
                    placed.markPlaced();
                    moved.clear();
                    for (const ImageRunRecord::Move& move : placed.moves)
                        moved.emplace_back(move.registered, move.now);
                    if (placed.projectFile.empty() || placed.moves.empty())
                        ::unlink(record->first.c_str());
                    else
                        placed.rewrite(record->first);
                }
                recovery.moved.insert(recovery.moved.end(), moved.begin(), moved.end());
                if (!journal.keptFolder.empty())
                    keptFolders.push_back(journal.keptFolder);
            } else if (const CommitJournal::Undone taken = journal.undo(outputFolder); taken.whole) {
                undone = undone || taken.renamed;
                if (record != nullptr)
                    ::unlink(record->first.c_str());
            } else {
                // What stands aside stays, with its journal and its record, for the next try.
                if (!recovery.text.empty())
                    recovery.text += "\n";
                recovery.text += notUndone(folder);
                ::close(lock);
                continue;
            }
            // Gone first: a folder half removed is never taken for a journal's run.
            ::unlink(journalFile.c_str());
        } else if (record != nullptr && !record->second.placed) {
            // Killed before its journal: nothing of the commit was done.
            ::unlink(record->first.c_str());
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        ::close(lock);
    }
    const auto line = [&recovery](const char* text) {
        if (!recovery.text.empty())
            recovery.text += "\n";
        recovery.text += text;
    };
    if (undone)
        line("前回中断されたイメージ作成を取り消し、出力先フォルダを以前のイメージに戻しました。");
    if (finished)
        line("前回中断されたイメージ作成の残りの処理を終えました。");
    for (const std::string& folder : keptFolders)
        recovery.text += "\n" + keptFilesText(folder);
    return recovery;
}

std::string ImageStaging::recoverKnownRuns()
{
    std::string text;
    std::set<std::string> recovered;
    for (const auto& [file, record] : ImageRunRecord::all()) {
        struct stat status {};
        const std::string staging = path::join(record.outputFolder, record.stagingName);
        if (::lstat(staging.c_str(), &status) != 0 || !isFolder(status) || !recovered.insert(record.outputFolder).second)
            continue;
        const std::string said = recoverKilledRuns(record.outputFolder).text;
        if (said.empty())
            continue;
        std::string where;
        formatString(where, "出力先フォルダ〔%s〕：\n", record.outputFolder.c_str());
        text += (text.empty() ? "" : "\n\n") + where + said;
    }
    // What no run and no project needs any more: a commit that never began, a project gone, a
    // record a kill left half written.
    ImageRunRecord::removeBroken();
    for (const auto& [file, record] : ImageRunRecord::all()) {
        struct stat project {};
        const bool left = standing(path::join(record.outputFolder, record.stagingName));
        if ((!record.placed && !left) ||
            (record.placed && (record.moves.empty() || ::stat(record.projectFile.c_str(), &project) != 0)))
            ::unlink(file.c_str());
    }
    return text;
}

const std::string& ImageStaging::folder()
{
    if (!m_folder.empty() || !m_failure.empty())
        return m_folder;
    struct stat status {};
    if (::stat(m_output.c_str(), &status) != 0) {
        if (const std::string link = danglingLinkTo(m_output); !link.empty()) {
            formatString(m_failure, "〔%s〕を書き込めないため、イメージ作成を中止しました。リンク〔%s〕の先がありません。",
                         m_output.c_str(), link.c_str());
            return m_folder;
        }
        std::error_code error;
        std::filesystem::create_directories(m_output, error);
        if (error) {
            fail(m_output, error.value());
            return m_folder;
        }
        m_madeOutput = true;
    } else {
        m_recovered = recoverKilledRuns(m_output);
    }
    // The user's data folder knows of the run before its folder is made: a start after a kill
    // clears what the run left wherever the output folder is.
    m_run.outputFolder = std::filesystem::absolute(m_output).string();
    std::string made;
    std::random_device random;
    while (made.empty()) {
        constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        m_run.stagingName = STAGING_PREFIX;
        for (int i = 0; i < 6; ++i)
            m_run.stagingName += letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
        m_record = m_run.create();
        if (m_record.empty()) {
            fail(ImageRunRecord::folder(), errno);
            return m_folder;
        }
        const std::string candidate = path::join(m_output, m_run.stagingName);
        if (::mkdir(candidate.c_str(), 0700) == 0) {
            made = candidate;
            break;
        }
        const int error = errno;
        ::unlink(std::exchange(m_record, std::string()).c_str());
        if (error != EEXIST) {
            fail(m_output, error);
            return m_folder;
        }
    }
    m_lock = ::open(made.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0 || ::flock(m_lock, LOCK_EX) != 0) {
        fail(m_output, errno);
        ::rmdir(made.c_str());
        return m_folder;
    }
    m_folder = made;
    return m_folder;
}

std::string ImageStaging::shownName(const std::string& staged) const
{
    for (const std::string* base : {&m_folder, &m_output}) {
        if (base->empty() || staged.compare(0, base->size(), *base) != 0 || staged.size() == base->size() ||
            staged[base->size()] != '/')
            continue;
        std::string shown = staged.substr(base->size());
        while (!shown.empty() && shown.front() == '/')
            shown.erase(0, 1);
        return shown;
    }
    return staged;
}

bool ImageStaging::folderThroughAside(const std::string& folder)
{
    if (folder.empty() || folder == "/")
        return false;
    if (const auto known = m_throughAside.find(folder); known != m_throughAside.end())
        return known->second;
    struct stat status {};
    const bool through = (::stat(folder.c_str(), &status) == 0 && m_aside.count({status.st_dev, status.st_ino}) != 0) ||
                         folderThroughAside(path::parent(folder));
    m_throughAside.emplace(folder, through);
    return through;
}

bool ImageStaging::throughAside(const std::string& file)
{
    if (folderThroughAside(path::parent(file)))
        return true;
    struct stat link {};
    if (::lstat(file.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return false;
    const std::string target = path::resolved(file);
    return !target.empty() && folderThroughAside(path::parent(target));
}

std::vector<std::string> ImageStaging::leadingThrough(const std::vector<std::string>& registered, std::string& otherwise)
{
    std::vector<std::string> through;
    for (const std::string& name : registered) {
        if (throughAside(name))
            through.push_back(name);
        else if (otherwise.empty())
            otherwise = name;
    }
    return through;
}

void ImageStaging::keep(const std::string& file, const Kept::value_type& own, CommitJournal& journal)
{
    m_found.insert(own.first);
    const std::vector<std::string>& registered = own.second;
    // A path that does not lead through the earlier media still reaches the file afterwards.
    std::string otherwise;
    const std::vector<std::string> through = leadingThrough(registered, otherwise);
    if (through.empty())
        return;
    if (!otherwise.empty()) {
        for (const std::string& name : through)
            m_respelled.emplace_back(name, otherwise);
        return;
    }
    // Delivered unchanged, the file is found in the new medium and need not stand beside it.
    for (const std::string& name : registered) {
        const auto copy = m_delivered->find(name);
        if (copy != m_delivered->end() && sameBytes(file, copy->second)) {
            const std::string placed = path::join(m_output, shownName(copy->second));
            for (const std::string& spelling : registered)
                journal.kept.emplace_back(spelling, placed);
            return;
        }
    }
    if (journal.keptFolder.empty()) {
        // A folder of its own for each run: what an earlier run kept there stays as it was.
        const std::string base = path::join(m_output, KEPT_FOLDER);
        std::string candidate = base;
        for (unsigned number = 2; standing(candidate); ++number)
            candidate = base + "_" + std::to_string(number);
        journal.keptFolder = candidate;
        journal.steps.push_back({true, {}, candidate});
        m_planned.insert(candidate);
    }
    const std::string target = path::join(journal.keptFolder, shownName(file));
    std::vector<std::string> parents;
    for (std::string at = path::parent(target); at != journal.keptFolder && m_planned.count(at) == 0;
         at = path::parent(at))
        parents.push_back(at);
    for (auto at = parents.rbegin(); at != parents.rend(); ++at) {
        journal.steps.push_back({true, {}, *at});
        m_planned.insert(*at);
    }
    journal.steps.push_back({false, file, target});
    for (const std::string& name : registered)
        journal.kept.emplace_back(name, target);
}

void ImageStaging::keepLinked(const Kept& kept)
{
    for (const auto& [identity, registered] : kept) {
        if (m_found.count(identity) != 0)
            continue;
        std::string reached;
        const std::vector<std::string> through = leadingThrough(registered, reached);
        if (through.empty())
            continue;
        if (reached.empty()) {
            const std::string target = path::resolved(through.front());
            if (target.empty() || throughAside(target))
                continue;
            reached = target;
        }
        for (const std::string& name : through)
            m_respelled.emplace_back(name, reached);
    }
}

void ImageStaging::keepFrom(const std::string& folder, const Kept& kept, CommitJournal& journal)
{
    for (const std::string& name : wholefile::namesIn(folder)) {
        const std::string entry = path::join(folder, name);
        struct stat status {};
        if (::lstat(entry.c_str(), &status) != 0)
            continue;
        if (isFolder(status)) {
            keepFrom(entry, kept, journal);
            continue;
        }
        if (const auto own = kept.find({status.st_dev, status.st_ino}); own != kept.end())
            keep(entry, *own, journal);
    }
}

bool ImageStaging::carry(const std::string& from, const std::string& into, const Kept& kept, CommitJournal& journal)
{
    for (const std::string& name : wholefile::namesIn(from)) {
        const std::string entry = path::join(from, name);
        const std::string target = path::join(into, name);
        struct stat old {};
        if (::lstat(entry.c_str(), &old) != 0)
            continue;
        struct stat written {};
        if (::lstat(target.c_str(), &written) != 0) {
            journal.steps.push_back({false, entry, target});
            continue;
        }
        // The new image holds that name: its file wins, its folder takes what stays below the old
        // one, and a project's file it displaces goes where the user finds it.
        if (isFolder(old) && isFolder(written)) {
            if (!carry(entry, target, kept, journal))
                return false;
        } else if (const auto own = kept.find({old.st_dev, old.st_ino}); !isFolder(old) && own != kept.end()) {
            keep(entry, *own, journal);
        } else if (isFolder(old) != isFolder(written)) {
            // What is to stay has no place left in the new medium.
            return fail(shownName(entry), EEXIST);
        }
    }
    return true;
}

bool ImageStaging::plan(bool replaceEarlier, const Kept& kept, CommitJournal& journal)
{
    m_planned.clear();
    m_aside.clear();
    m_throughAside.clear();
    m_found.clear();
    m_respelled.clear();
    const std::string aside = path::join(m_folder, EARLIER_ASIDE);
    if (::mkdir(aside.c_str(), 0700) != 0 && errno != EEXIST)
        return fail(m_output, errno);
    // What goes aside is known before a path is asked whether it leads through it.
    const auto goesAside = [this](const std::string& medium) {
        struct stat status {};
        if (::stat(medium.c_str(), &status) == 0)
            m_aside.insert({status.st_dev, status.st_ino});
    };
    for (const std::string& name : wholefile::namesIn(m_folder)) {
        if (earlierimage::isMediaFolderName(name))
            goesAside(path::join(m_output, name));
    }
    if (replaceEarlier) {
        for (const std::string& medium : earlierimage::mediaFolders(m_output))
            goesAside(medium);
    }
    // The project's files leave the earlier media first, the earlier media go aside, the new ones
    // take their place.
    std::vector<CommitJournal::Step> placing;
    std::set<std::string> names;
    for (const std::string& name : wholefile::namesIn(m_folder)) {
        if (!earlierimage::isMediaFolderName(name))
            continue;
        const std::string staged = path::join(m_folder, name);
        const std::string target = path::join(m_output, name);
        struct stat earlier {};
        if (::lstat(target.c_str(), &earlier) == 0) {
            if (!isFolder(earlier))
                return fail(name, EEXIST);
            if (replaceEarlier)
                keepFrom(target, kept, journal);
            else if (!carry(target, staged, kept, journal))
                return false;
            placing.push_back({false, target, path::join(aside, name)});
        }
        placing.push_back({false, staged, target});
        names.insert(name);
    }
    if (replaceEarlier) {
        for (const std::string& medium : earlierimage::mediaFolders(m_output)) {
            const std::string name = path::fileName(medium);
            if (names.count(name) != 0)
                continue;
            keepFrom(medium, kept, journal);
            placing.push_back({false, medium, path::join(aside, name)});
        }
        // What the earlier media held goes with them; a file they only reached through a link
        // stays where the link led.
        keepLinked(kept);
    }
    journal.steps.insert(journal.steps.end(), placing.begin(), placing.end());
    return true;
}

bool ImageStaging::takeBack(const CommitJournal& journal, const std::string& where, int error)
{
    fail(where, error);
    if (journal.undo(m_output).whole) {
        ::unlink(path::join(m_folder, JOURNAL_NAME).c_str());
        return false;
    }
    // Left with its journal and its record for the next recovery, which says where the earlier
    // media are.
    m_failure += "\n" + notUndone(m_folder);
    ::close(m_lock);
    m_lock = -1;
    m_folder.clear();
    m_record.clear();
    return false;
}

bool ImageStaging::commit(bool replaceEarlier, const std::set<std::string>& keptFiles,
                          const std::map<std::string, std::string>& delivered, const std::string& projectFile)
{
    m_delivered = &delivered;
    if (m_folder.empty()) {
        m_placed = true;
        return true;
    }
    // Known by what they are before anything moves: afterwards their paths name other files.
    const Kept kept = earlierimage::identitiesOf(keptFiles);
    CommitJournal journal;
    if (!plan(replaceEarlier, kept, journal))
        return false;
    CommitJournal written = journal;
    if (!written.relativeTo(m_output))
        return fail(m_output, EINVAL);
    CommitJournal::Moves moves = journal.kept;
    moves.insert(moves.end(), m_respelled.begin(), m_respelled.end());
    ImageRunRecord record = m_run;
    if (!projectFile.empty()) {
        const std::string real = path::resolved(projectFile);
        record.projectFile = real.empty() ? projectFile : real;
    }
    for (const auto& [registered, now] : moves)
        record.moves.push_back({registered, now});
    reached("record");
    if (!record.rewrite(m_record))
        return fail(m_record, errno);
    const std::string journalFile = path::join(m_folder, JOURNAL_NAME);
    reached("journal");
    if (!written.write(journalFile))
        return fail(m_output, errno);
    for (const CommitJournal::Step& step : journal.steps) {
        reached(step.makeFolder ? "mkdir" : "rename");
        const bool done = step.makeFolder ? ::mkdir(step.to.c_str(), 0777) == 0
                                          : ::rename(step.from.c_str(), step.to.c_str()) == 0;
        if (!done)
            return takeBack(journal, shownName(step.to), errno);
    }
    journal.syncFolders();
    reached("placed");
    if (!syncedMark(path::join(m_folder, PLACED_MARK)))
        return takeBack(journal, m_output, errno);
    m_placed = true;
    m_kept.kept = moves;
    m_kept.keptFolder = journal.keptFolder;
    reached("marked");
    record.markPlaced();
    const std::string marked = std::exchange(m_record, std::string());
    // Without a project file the places are the open project's alone; without a move there are none.
    if (record.projectFile.empty() || record.moves.empty()) {
        ::unlink(marked.c_str());
    } else if (!record.rewrite(marked)) {
        // The run's folder stays with its journal: the next recovery marks the record.
        ::close(m_lock);
        m_lock = -1;
        m_folder.clear();
        return true;
    }
    reached("clean");
    ::unlink(journalFile.c_str());
    reached("sweep");
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
    m_folder.clear();
    return true;
}

}  // namespace brisco
