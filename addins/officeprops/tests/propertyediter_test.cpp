// Writing the edited properties into documents made with libgsf and reading them back.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <ctime>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "addins/officeprops/propertyediter.h"
#include "addins/officeprops/tests/compoundfixture.h"
#include "testreset/filemodes.h"

#include <gsf/gsf-meta-names.h>

namespace officeprops {
namespace {

using test::fileBytes;

// Local time of the tests: a zone of UTC+9 without summer time.
class TokyoTime {
public:
    // Remembers both the old TZ and whether there was one, since an unset TZ and an empty one mean
    // different things to the C library. In "JST-9" the sign counts westward, so -9 is nine hours
    // ahead of UTC.
    TokyoTime()
    {
        // Copied into a string below before TZ is changed, because setenv may invalidate the
        // pointer getenv gave.
        const char* old = std::getenv("TZ");
        m_old = old ? old : "";
        m_had = old != nullptr;
        setenv("TZ", "JST-9", 1);
        tzset();
    }
    // Puts back the old zone, or its absence, for the tests that run later in the same process.
    ~TokyoTime()
    {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_old;
    bool m_had = false;
};

// Seconds since 1970 for a time given in UTC. timegm ignores TZ, so expected values do not rest on
// the zone under test: 10:00 entered in Tokyo is passed here as hour 1. The struct counts years
// from 1900 and months from 0, so April 2004 is stored as 104 and 3.
long utcSeconds(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return static_cast<long>(timegm(&t));
}

// The edit most tests write. They change single texts by index: 0 is the author, 1 the company, 2
// the last author, 5 the manager, 6 the title, 7 the subject, 8 the comments, 9 the category and
// 10 the keywords. The times are local, and `path` is the path given to setTarget().
PropertyValues editedValues(const std::string& path)
{
    PropertyValues v;
    v.texts = {"新しい作成者", "会社", "最終更新者", "", "", "管理者", "報告書 第1回", "件名", "コメント\r\n二行目", "分類", "道路;橋梁"};
    v.createYear = 2004, v.createMonth = 4, v.createDay = 1, v.createHour = 10, v.createMinute = 0, v.createSecond = 0;
    v.lastYear = 2004, v.lastMonth = 5, v.lastDay = 2, v.lastHour = 11, v.lastMinute = 30, v.lastSecond = 15;
    v.path = path;
    return v;
}

// Works on a copy, so the caller's map keeps all its streams for later checks.
std::map<std::string, test::Bytes> withoutSummary(std::map<std::string, test::Bytes> streams)
{
    streams.erase(kSummaryStreamName);
    return streams;
}

// Leaves what a write must not touch. Erasing a name that is not in the map does nothing, so this
// also serves documents that lack one of the two streams.
std::map<std::string, test::Bytes> withoutPropertySets(std::map<std::string, test::Bytes> streams)
{
    streams.erase(kDocSummaryStreamName);
    return withoutSummary(std::move(streams));
}

std::map<std::string, std::string> libgsfDocumentSummary(const std::string& path)
{
    return test::libgsfMetadata(path, kDocSummaryStreamName);
}

// The application name the fixture stores for the kind. No edited text holds it, so a write must
// leave it; a kind other than doc and ppt gives Excel.
const char* applicationOf(const std::string& kind)
{
    return kind == "doc" ? "Microsoft Office Word" : kind == "ppt" ? "Microsoft Office PowerPoint" : "Microsoft Excel";
}

// The properties of a stream as stored, without those named.
std::map<std::string, std::string> storedWithout(const test::Bytes& stream, std::initializer_list<const char*> names)
{
    auto stored = test::storedProperties(stream);
    for (const char* name : names)
        stored.erase(name);
    return stored;
}

// The dictionary a section without one gains when it is written: its one entry, of the empty name.
const char* const kGainedDictionary = "01000000000000000100000000000000";

// A kind of document and the writer whose layout its property sets follow.
struct DocumentCase {
    const char* kind;
    test::Layout layout;
};

// Prints "doc" for the Office layout and "docByLibgsf" for the other.
void PrintTo(const DocumentCase& c, std::ostream* os) { *os << c.kind << (c.layout == test::Layout::office ? "" : "ByLibgsf"); }

// Each test gets its own folder and runs in UTC+9 until the fixture is destroyed. The document is
// not made by the fixture: a test calls writeDocument() first.
class OfficeDocument : public ::testing::TestWithParam<DocumentCase> {
protected:
    std::string kind() const { return GetParam().kind; }
    std::string path() const { return QDir(m_dir.path()).filePath(QString("REPORT.") + GetParam().kind).toStdString(); }
    void writeDocument() const { test::writeDocument(path(), kind(), GetParam().layout); }
    QTemporaryDir m_dir;
    TokyoTime m_zone;
};

// Every property the editor does not change, and every stream but the two property sets, stays
// as it was byte for byte; libgsf reads every property of both streams, those changed with their
// new values.
TEST_P(OfficeDocument, writtenPropertiesReadBackEqualByOurReaderAndByLibgsfAndTheOtherStreamsStayAsTheyWere)
{
    writeDocument();
    // Taken before the write, since the same path holds the edited document afterwards.
    const auto before = test::readAllStreams(path());
    ASSERT_FALSE(before.empty());
    const test::LibgsfReading summaryBefore = test::libgsfReading(path(), kSummaryStreamName);
    const test::LibgsfReading documentBefore = test::libgsfReading(path(), kDocSummaryStreamName);
    // No warning may stand here, or one found after the write could not be put down to the editor.
    ASSERT_EQ(summaryBefore.warnings, std::vector<std::string>{});
    ASSERT_EQ(documentBefore.warnings, std::vector<std::string>{});
    // Shows that libgsf reads this property under its Japanese name, so the comparison after the
    // write covers it as well.
    EXPECT_EQ(documentBefore.properties.at("工事番号"), "R5-001");

    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(path(), &summary);
    std::string error;
    ASSERT_TRUE(editer.writeProperties(editedValues(path()), error)) << error;

    // A second editor with its own CSummaryInfo, so the values come from the file and not from
    // what the first one kept in memory.
    CSummaryInfo reread;
    CPropertyEditer reader;
    reader.setTarget(path(), &reread);
    ASSERT_TRUE(reader.readProperties(error)) << error;
    EXPECT_EQ(reread.getAuthor(), "新しい作成者");
    EXPECT_EQ(reread.getLastAuthor(), "最終更新者");
    EXPECT_EQ(reread.getTitle(), "報告書 第1回");
    EXPECT_EQ(reread.getSubject(), "件名");
    EXPECT_EQ(reread.getComments(), "コメント\r\n二行目");
    EXPECT_EQ(reread.getKeywords(), "道路;橋梁");
    EXPECT_EQ(reread.getAppName(), applicationOf(kind()));
    EXPECT_EQ(reread.getCompany(), "会社");
    EXPECT_EQ(reread.getManager(), "管理者");
    EXPECT_EQ(reread.getCategory(), "分類");
    // 10:00 goes in as local time, is stored as 01:00 UTC and must come out as 10:00 again.
    EXPECT_EQ(reread.getCreateTimeText(), "2004/04/01 10:00:00");

    const test::LibgsfReading summaryAfter = test::libgsfReading(path(), kSummaryStreamName);
    EXPECT_EQ(summaryAfter.warnings, std::vector<std::string>{});
    // Starts from the reading before the write and replaces just the edited entries. A property
    // that is lost, added or altered by mistake then appears by name in differences().
    auto expected = summaryBefore.properties;
    expected["dc:creator"] = "新しい作成者";
    expected["gsf:last-saved-by"] = "最終更新者";
    expected["dc:title"] = "報告書 第1回";
    expected["dc:subject"] = "件名";
    expected["dc:description"] = "コメント\r\n二行目";
    expected["dc:keywords"] = "道路;橋梁";
    // Entered in local time (UTC+9), stored in UTC.
    expected["meta:creation-date"] = std::to_string(utcSeconds(2004, 4, 1, 1, 0, 0));
    expected["dc:date"] = std::to_string(utcSeconds(2004, 5, 2, 2, 30, 15));
    EXPECT_EQ(test::differences(expected, summaryAfter.properties), std::vector<std::string>{});
    const test::LibgsfReading documentAfter = test::libgsfReading(path(), kDocSummaryStreamName);
    EXPECT_EQ(documentAfter.warnings, std::vector<std::string>{});
    expected = documentBefore.properties;
    expected[GSF_META_NAME_COMPANY] = "会社";
    expected[GSF_META_NAME_MANAGER] = "管理者";
    expected[GSF_META_NAME_CATEGORY] = "分類";
    EXPECT_EQ(test::differences(expected, documentAfter.properties), std::vector<std::string>{});

    const auto after = test::readAllStreams(path());
    EXPECT_EQ(withoutPropertySets(after), withoutPropertySets(before));
    // The entries the write may change: title, subject, author, keywords, comments, last author,
    // and the creation and last-saved times. "summary 0" is the dictionary the section gains.
    // Every other entry must keep its stored bytes, padding included.
    const char* const written[] = {"summary 2", "summary 3", "summary 4", "summary 5", "summary 6", "summary 8",
                                   "summary 12", "summary 13", "summary 0"};
    auto summaryStored = test::storedProperties(after.at(kSummaryStreamName));
    // Checked by itself, because the comparison below leaves this entry out on both sides.
    EXPECT_EQ(summaryStored["summary 0"], kGainedDictionary);
    EXPECT_EQ(test::differences(storedWithout(before.at(kSummaryStreamName), {written[0], written[1], written[2], written[3],
                                                                              written[4], written[5], written[6], written[7], written[8]}),
                                storedWithout(after.at(kSummaryStreamName), {written[0], written[1], written[2], written[3],
                                                                             written[4], written[5], written[6], written[7], written[8]})),
              std::vector<std::string>{});
    auto documentStored = test::storedProperties(after.at(kDocSummaryStreamName));
    EXPECT_EQ(documentStored["document 0"], kGainedDictionary);
    // In this stream 2 is the category, 14 the manager and 15 the company.
    EXPECT_EQ(test::differences(storedWithout(before.at(kDocSummaryStreamName), {"document 0", "document 2", "document 14", "document 15"}),
                                storedWithout(after.at(kDocSummaryStreamName), {"document 0", "document 2", "document 14", "document 15"})),
              std::vector<std::string>{});

    struct stat info {};
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    // The file's own modification time follows the last-saved date: 11:30:15 in Tokyo is 02:30:15
    // UTC.
    EXPECT_EQ(info.st_mtim.tv_sec, utcSeconds(2004, 5, 2, 2, 30, 15));

    // A second write of the same values leaves the same file content.
    const auto once = fileBytes(path());
    CSummaryInfo again;
    CPropertyEditer second;
    second.setTarget(path(), &again);
    // Everything is already as wanted, so the dictionary must not be added twice and no stream may
    // grow from one run to the next.
    ASSERT_TRUE(second.writeProperties(editedValues(path()), error)) << error;
    EXPECT_EQ(fileBytes(path()), once);
}

// The document keeps its mode and, where the test may give it another, its owner and group.
TEST_P(OfficeDocument, aWrittenDocumentKeepsItsOwnerAndMode)
{
    writeDocument();
    // Unlike the 0644 a new file commonly gets, so a replacement made with default permissions
    // would be noticed.
    ASSERT_EQ(::chmod(path().c_str(), 0640), 0);
    // Giving a file away takes the super-user; for other users the check below compares the ids
    // the file was made with.
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(path().c_str(), 4321, 4322), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(path().c_str(), &before), 0);
    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(path(), &summary);
    std::string error;
    ASSERT_TRUE(editer.writeProperties(editedValues(path()), error)) << error;
    struct stat after {};
    ASSERT_EQ(::stat(path().c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(test::libgsfMetadata(path())["dc:title"], "報告書 第1回");
    // One file in the folder: no temporary copy is left beside the document.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);
}

// Company, manager and category as they stood: the document summary stays byte for byte.
TEST_P(OfficeDocument, unchangedCompanyManagerAndCategoryLeaveTheDocumentSummaryAsItWas)
{
    writeDocument();
    const auto before = test::readAllStreams(path());
    PropertyValues values = editedValues(path());
    // The first two are the texts the fixture stores. It stores no category, so an empty one
    // counts as no change.
    values.texts[1] = "旧会社";
    values.texts[5] = "旧管理者";
    values.texts[9] = "";
    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(path(), &summary);
    std::string error;
    ASSERT_TRUE(editer.writeProperties(values, error)) << error;
    // Leaves out the summary alone, so the document summary is among the streams that must match.
    EXPECT_EQ(withoutSummary(test::readAllStreams(path())), withoutSummary(before));
    EXPECT_EQ(test::libgsfMetadata(path())["dc:title"], "報告書 第1回");
}

// kUnavailableText as the author holds back every text, not the author alone: title, subject and
// company keep their old values although editedValues() gives new ones. The creation time is
// written even so, 10:00 local as 01:00 UTC.
TEST_P(OfficeDocument, thePlaceholderAuthorWritesNoTextsButTheTimes)
{
    writeDocument();
    PropertyValues values = editedValues(path());
    values.texts[0] = kUnavailableText;
    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(path(), &summary);
    std::string error;
    ASSERT_TRUE(editer.writeProperties(values, error)) << error;
    auto gsf = test::libgsfMetadata(path());
    EXPECT_EQ(gsf["dc:creator"], "旧作成者");
    EXPECT_EQ(gsf["dc:title"], "旧題");
    EXPECT_EQ(gsf["dc:subject"], "旧件名");
    EXPECT_EQ(libgsfDocumentSummary(path())[GSF_META_NAME_COMPANY], "旧会社");
    EXPECT_EQ(gsf["meta:creation-date"], std::to_string(utcSeconds(2004, 4, 1, 1, 0, 0)));
}

// A text the file's code page cannot hold fails the write and leaves the whole file, times
// included, as it was.
TEST_P(OfficeDocument, aTextShiftJisCannotHoldFailsTheWriteAndChangesNothing)
{
    writeDocument();
    const auto original = fileBytes(path());
    struct stat before {};
    ASSERT_EQ(::stat(path().c_str(), &before), 0);
    PropertyValues values = editedValues(path());
    // The last four bytes are one UTF-8 character that code page 932 has no code for.
    values.texts[6] = "題\xF0\x9F\x98\x80";
    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(path(), &summary);
    std::string error;
    EXPECT_FALSE(editer.writeProperties(values, error));
    // The message names the field, so the user can tell which text to change.
    EXPECT_NE(error.find("タイトル"), std::string::npos) << error;
    EXPECT_EQ(fileBytes(path()), original);
    // Now the title can be stored and the category cannot. The category belongs to the other
    // stream, so a failure there must also come before anything of the summary reaches the file.
    values.texts[6] = "題";
    values.texts[9] = "分類\xF0\x9F\x98\x80";
    EXPECT_FALSE(editer.writeProperties(values, error));
    EXPECT_NE(error.find("カテゴリ"), std::string::npos) << error;
    EXPECT_EQ(fileBytes(path()), original);
    struct stat after {};
    ASSERT_EQ(::stat(path().c_str(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    // The nanoseconds count too: a write within the same second would leave tv_sec equal.
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// Through a symbolic link the document it points at is written; the link stays a link.
TEST_P(OfficeDocument, aDocumentReachedThroughALinkIsWrittenAndTheLinkStays)
{
    writeDocument();
    const std::string link = QDir(m_dir.path()).filePath(QString("LINK.") + GetParam().kind).toStdString();
    ASSERT_EQ(::symlink(path().c_str(), link.c_str()), 0);
    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(link, &summary);
    std::string error;
    ASSERT_TRUE(editer.writeProperties(editedValues(link), error)) << error;
    struct stat info {};
    // lstat looks at the link itself; stat would follow it and describe the document, and a link
    // replaced by a plain file would go unnoticed.
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(test::libgsfMetadata(path())["dc:title"], "報告書 第1回");
}

// Lets the write run into a file-size limit and expects false with a message, the document
// untouched and no half-written copy left in the folder.
TEST_P(OfficeDocument, aWriteThatFailsHalfWayLeavesTheOriginalWhole)
{
    writeDocument();
    const auto original = fileBytes(path());
    // The document must be larger than the limit set below, or the write would fit and succeed.
    ASSERT_GT(original.size(), 8192u);
    std::string error;
    // Starts as true, so that the check for false can pass on the editor's answer alone.
    bool written = true;
    {
        // The file-size limit stops the temporary copy after 8 KB.
        rlimit saved {};
        getrlimit(RLIMIT_FSIZE, &saved);
        // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write return an error the editor can report.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Lowers the soft limit alone, since a lowered hard limit could not be raised again
        // without privilege.
        limit.rlim_cur = 8192;
        setrlimit(RLIMIT_FSIZE, &limit);
        CSummaryInfo summary;
        CPropertyEditer editer;
        editer.setTarget(path(), &summary);
        written = editer.writeProperties(editedValues(path()), error);
        // Limit and handler are put back before the checks, so that whatever the test program
        // writes from here on is not cut off.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fileBytes(path()), original);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);
}

// Each kind comes in both layouts, so the editor meets property sets as Office lays them out and
// as libgsf does.
INSTANTIATE_TEST_SUITE_P(Kinds, OfficeDocument, ::testing::Values(
    DocumentCase{"doc", test::Layout::office}, DocumentCase{"xls", test::Layout::office}, DocumentCase{"ppt", test::Layout::office},
    DocumentCase{"doc", test::Layout::libgsf}, DocumentCase{"xls", test::Layout::libgsf}, DocumentCase{"ppt", test::Layout::libgsf}));

// Broken compound files: refused with a message, left as they were.
struct BrokenFile {
    const char* name;
    // Makes a document at `path` and returns the bytes to test. Some makers damage those bytes in
    // memory only, so the caller has to save them.
    test::Bytes (*make)(const std::string& path);
};

void PrintTo(const BrokenFile& b, std::ostream* os) { *os << b.name; }

// Replaces the file whole; the bytes may be fewer than those they replace, as with the cut
// document.
void save(const std::string& path, const test::Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads a little-endian number: the bytes 2, 1, 0, 0 give 258. Each byte is widened to 32 unsigned
// bits before the shift, so a high byte of 0x80 or more does not run into the sign of an int. Four
// bytes must be there from `at` on.
std::uint32_t le32At(const test::Bytes& b, std::size_t at)
{
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 | std::uint32_t{b[at + 3]} << 24;
}

test::Bytes truncatedFile(const std::string& path)
{
    test::writeDocument(path, "doc");
    auto bytes = fileBytes(path);
    // Keeps the header, so the damage is found while the content is followed and not at the first
    // bytes.
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// The allocation table sends the main stream's chain back to its first sector.
test::Bytes cyclicChain(const std::string& path)
{
    test::writeDocument(path, "doc");
    auto bytes = fileBytes(path);
    // The header holds the first directory sector at offset 48 and the first allocation table
    // sector at 76. It fills 512 bytes itself, so sector n starts at 512 + n * 512.
    const std::uint32_t directory = le32At(bytes, 48), fat = le32At(bytes, 76);
    // An entry takes 128 bytes, four to a sector. The search stays in the directory's first
    // sector.
    for (std::size_t entry = 0; entry < 4; ++entry) {
        const std::size_t at = 512 + std::size_t{directory} * 512 + entry * 128;
        if (bytes[at] == 'W') {
            const std::uint32_t start = le32At(bytes, at + 116);
            // The table holds a four-byte link for each sector. Changing the link of sector start
            // + 3 closes a loop where the stream's sectors lie in a row: with start 10 the chain
            // runs 10, 11, 12, 13 and back to 10.
            const std::size_t link = 512 + std::size_t{fat} * 512 + (start + 3) * 4;
            for (int i = 0; i < 4; ++i)
                bytes[link + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(start >> (8 * i));
        }
    }
    return bytes;
}

// The directory entries of a fixture (512-byte sectors) in chain order, which numbers them.
std::vector<std::pair<std::string, std::size_t>> directoryEntries(const test::Bytes& bytes)
{
    std::vector<std::pair<std::string, std::size_t>> entries;
    const std::uint32_t fat = le32At(bytes, 76);
    // Follows the directory's chain through the table. Values from 0xFFFFFFFA up are marks, the
    // end of the chain among them, and not sector numbers. Links are looked up in the first table
    // sector, which covers sectors 0 to 127, so the directory must lie there.
    for (std::uint32_t sector = le32At(bytes, 48); sector < 0xFFFFFFFAu; sector = le32At(bytes, 512 + std::size_t{fat} * 512 + sector * 4))
        for (std::size_t entry = 0; entry < 4; ++entry) {
            const std::size_t at = 512 + std::size_t{sector} * 512 + entry * 128;
            std::string name;
            // Byte 64 is the name's length in bytes with its two-byte terminator: "_1" has 6, and
            // c takes 0 and 2. The names are UTF-16, and the low byte of each unit is enough for
            // the ASCII names looked up here.
            for (std::size_t c = 0; c + 2 < std::size_t{bytes[at + 64]}; c += 2)
                name += static_cast<char>(bytes[at + c]);
            // Unused entries are kept with an empty name, because an entry's place in this list is
            // its id.
            entries.emplace_back(name, at);
        }
    return entries;
}

// Where an entry starts in the file, and the number by which other entries link to it.
struct DirectoryEntry {
    std::size_t offset;
    std::uint32_t id;
};

// Gives the first entry of the name; its index in the list is the id. ADD_FAILURE does not leave
// the function, so a name not found still needs a return value.
DirectoryEntry entryNamed(const std::vector<std::pair<std::string, std::size_t>>& entries, const std::string& name)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].first == name)
            return {entries[i].second, static_cast<std::uint32_t>(i)};
    ADD_FAILURE() << "no entry " << name;
    return {0, 0};
}

// Writes the id over four bytes, lowest first: 258 becomes 2, 1, 0, 0.
void setLink(test::Bytes& bytes, std::size_t at, std::uint32_t id)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(id >> (8 * i));
}

// The object pool's child link names the pool itself.
test::Bytes storageHoldingItself(const std::string& path)
{
    test::writeDocument(path, "doc");
    auto bytes = fileBytes(path);
    const auto entries = directoryEntries(bytes);
    const DirectoryEntry pool = entryNamed(entries, "ObjectPool");
    // 0x4C is the child link, the way down into a storage. A reader that follows it without noting
    // where it has been would go round for ever.
    setLink(bytes, pool.offset + 0x4C, pool.id);
    return bytes;
}

// The pool's only storage also names the main stream as its sibling: one entry, two parents.
test::Bytes childOfTwoParents(const std::string& path)
{
    test::writeDocument(path, "doc");
    auto bytes = fileBytes(path);
    const auto entries = directoryEntries(bytes);
    // 0x44 is the left sibling link. WordDocument already hangs in the root's own tree, so it can
    // now be reached in two ways.
    setLink(bytes, entryNamed(entries, "_1").offset + 0x44, entryNamed(entries, "WordDocument").id);
    return bytes;
}

// A summary whose section claims far more properties than its bytes can hold. The compound file
// around it is whole, so the refusal must come from reading the property set.
test::Bytes hugePropertyCount(const std::string& path)
{
    test::Bytes summary = test::propertySetHead();
    summary.insert(summary.end(), {1, 0, 0, 0});
    summary.insert(summary.end(), FMTID_SummaryInformation.begin(), FMTID_SummaryInformation.end());
    // The section starts at 48: 24 bytes of head, 4 for the count of sections, 16 of format id and
    // 4 for this offset. It gives its size as 16 bytes and its count as 0x7FFFFFFF, though one
    // table entry of 8 bytes follows. The count has to be held against the size before it is used.
    summary.insert(summary.end(), {48, 0, 0, 0, 16, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 4, 0, 0, 0, 16, 0, 0, 0});
    auto streams = test::officePropertyStreams("doc");
    streams[kSummaryStreamName] = summary;
    test::writeDocument(path, "doc", streams);
    return fileBytes(path);
}

// A well-formed property set whose one section, empty and 8 bytes long, has a format id other than
// the summary's. This is refused, unlike a document with no summary stream at all, which
// WithoutAPropertySet expects to be accepted.
test::Bytes otherSection(const std::string& path)
{
    test::Bytes summary = test::propertySetHead();
    summary.insert(summary.end(), {1, 0, 0, 0});
    summary.resize(summary.size() + 16, 0x11);
    summary.insert(summary.end(), {48, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0});
    auto streams = test::officePropertyStreams("doc");
    streams[kSummaryStreamName] = summary;
    test::writeDocument(path, "doc", streams);
    return fileBytes(path);
}

class BrokenDocument : public ::testing::TestWithParam<BrokenFile> {
protected:
    QTemporaryDir m_dir;
};

TEST_P(BrokenDocument, isRefusedWithAMessageAndLeftUnchanged)
{
    const std::string path = QDir(m_dir.path()).filePath("BROKEN.DOC").toStdString();
    const auto bytes = GetParam().make(path);
    // Puts the returned bytes over the document that make() left at the path; the file is later
    // compared with these.
    save(path, bytes);
    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(path, &summary);
    std::string error;
    EXPECT_FALSE(editer.readProperties(error));
    EXPECT_FALSE(error.empty());
    // Emptied so that the write has to give a message of its own.
    error.clear();
    EXPECT_FALSE(editer.writeProperties(editedValues(path), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fileBytes(path), bytes);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenDocument, ::testing::Values(
    BrokenFile{"truncated", truncatedFile},
    BrokenFile{"cyclicSectorChain", cyclicChain},
    BrokenFile{"hugePropertyCount", hugePropertyCount},
    BrokenFile{"storageHoldingItself", storageHoldingItself},
    BrokenFile{"childOfTwoParents", childOfTwoParents},
    BrokenFile{"noSummarySection", otherSection}));

// A document without one of its property set streams (a workbook of only the summary information)
// is read and written: the stream is made when it has something to hold, and only then.
struct MissingStream {
    const char* name;
    const char* kind;
    const char* missing;
    const char* title;    // shown before the write
    const char* company;  // shown before the write
    const char* written;  // the company written
    bool made;            // the missing stream is there after the write
};

void PrintTo(const MissingStream& m, std::ostream* os) { *os << m.name; }

// The creation time is checked in UTC, so these tests need the fixed zone too.
class WithoutAPropertySet : public ::testing::TestWithParam<MissingStream> {
protected:
    QTemporaryDir m_dir;
    TokyoTime m_zone;
};

TEST_P(WithoutAPropertySet, isEditedAndGetsTheStreamOnlyWhenItHoldsSomething)
{
    const MissingStream& c = GetParam();
    const std::string path = QDir(m_dir.path()).filePath(QString("FILE.") + c.kind).toStdString();
    auto streams = test::officePropertyStreams(c.kind);
    streams.erase(c.missing);
    test::writeDocument(path, c.kind, streams);
    const auto before = test::readAllStreams(path);

    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(path, &summary);
    std::string error;
    // A stream that is not there is no error: reading succeeds, and the texts it would hold come
    // out empty.
    ASSERT_TRUE(editer.readProperties(error)) << error;
    EXPECT_EQ(summary.getTitle(), c.title);
    EXPECT_EQ(summary.getCompany(), c.company);

    // Manager and category as shown.
    PropertyValues values = editedValues(path);
    values.texts[1] = c.written;
    // Handing back what was read leaves manager and category unchanged, so the company alone
    // decides whether a document summary has to be made.
    values.texts[5] = summary.getManager();
    values.texts[9] = summary.getCategory();
    ASSERT_TRUE(editer.writeProperties(values, error)) << error;
    const auto after = test::readAllStreams(path);
    EXPECT_EQ(after.count(c.missing), c.made ? 1u : 0u);
    EXPECT_EQ(withoutPropertySets(after), withoutPropertySets(before));
    const auto summaryAfter = test::libgsfReading(path, kSummaryStreamName);
    EXPECT_EQ(summaryAfter.warnings, std::vector<std::string>{});
    EXPECT_EQ(summaryAfter.properties.at("dc:title"), "報告書 第1回");
    EXPECT_EQ(summaryAfter.properties.at("dc:creator"), "新しい作成者");
    EXPECT_EQ(summaryAfter.properties.at("meta:creation-date"), std::to_string(utcSeconds(2004, 4, 1, 1, 0, 0)));
    EXPECT_EQ(summaryAfter.properties.at(GSF_META_NAME_CODEPAGE), "932");
    // Made a std::string so that the names are compared and not two pointers. In this case the
    // company written equals the stored one, so the document summary must keep its bytes.
    if (std::string(c.missing) == kSummaryStreamName) {
        EXPECT_EQ(after.at(kDocSummaryStreamName), before.at(kDocSummaryStreamName)) << "its texts stay as they were";
    } else if (c.made) {
        const auto document = test::libgsfReading(path, kDocSummaryStreamName);
        EXPECT_EQ(document.warnings, std::vector<std::string>{});
        // A newly made stream holds the code page and the company and no entries for the empty
        // manager and category.
        EXPECT_EQ(document.properties,
                  (std::map<std::string, std::string>{{GSF_META_NAME_CODEPAGE, "932"}, {GSF_META_NAME_COMPANY, c.written}}));
    }
}

// The second case writes an empty company, so there is nothing to store and no stream is made. The
// third lacks the summary: its title shows empty while its company comes from the other stream.
INSTANTIATE_TEST_SUITE_P(Streams, WithoutAPropertySet, ::testing::Values(
    MissingStream{"workbookWithoutDocumentSummaryGetsItForACompany", "xls", kDocSummaryStreamName, "旧題", "", "株式会社測量", true},
    MissingStream{"workbookWithoutDocumentSummaryGetsNoneForNothing", "xls", kDocSummaryStreamName, "旧題", "", "", false},
    MissingStream{"documentWithoutSummaryGetsIt", "doc", kSummaryStreamName, "", "旧会社", "旧会社", true}));

// Where the new file cannot be made beside the document, or cannot take its owner, the document
// is written over in place: its owner, mode and content but the properties stay.
struct InPlace {
    const char* name;
    // The folder gets mode 0555, so no file can be added beside the document, while the document
    // itself stays writable.
    bool folderReadOnly;
    // The document is given to other ids, which a new file would not have by itself.
    bool otherOwner;
};

void PrintTo(const InPlace& c, std::ostream* os) { *os << c.name; }

class WrittenInPlace : public ::testing::TestWithParam<InPlace> {
protected:
    QTemporaryDir m_dir;
};

TEST_P(WrittenInPlace, keepsTheOwnerModeAndEveryOtherStream)
{
    if (GetParam().otherOwner && geteuid() != 0)
        GTEST_SKIP() << "only the super-user can give the document another owner";
    // A folder inside the temporary one, so that its mode can be changed without touching the
    // folder QTemporaryDir has to remove.
    const std::string folder = QDir(m_dir.path()).filePath("shared").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::string path = folder + "/REPORT.DOC";
    test::writeDocument(path, "doc");
    // Writable for everyone, so that it can be written in place even by a user who does not own
    // it.
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    if (GetParam().otherOwner) {
        ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    }
    const auto before = test::readAllStreams(path);
    struct stat original {};
    ASSERT_EQ(::stat(path.c_str(), &original), 0);
    if (GetParam().folderReadOnly) {
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    }
    std::string error;
    bool written = false;
    {
        // In force for the write alone; it ends with the block, before the folder gets its mode
        // back.
        pelnatest::FileModesHold hold(GetParam().otherOwner ? pelnatest::FileModesHold::Owners::bind
                                                            : pelnatest::FileModesHold::Owners::free);
        CSummaryInfo summary;
        CPropertyEditer editer;
        editer.setTarget(path, &summary);
        // The result is kept and checked later. An ASSERT here would leave the test with the
        // folder still closed, and the temporary folder could then not be cleared.
        written = editer.writeProperties(editedValues(path), error);
    }
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(written) << error;
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // A new file moved into place would have another inode number.
    EXPECT_EQ(after.st_ino, original.st_ino) << "written in place";
    EXPECT_EQ(after.st_uid, original.st_uid);
    EXPECT_EQ(after.st_gid, original.st_gid);
    EXPECT_EQ(after.st_mode, original.st_mode);
    EXPECT_EQ(withoutPropertySets(test::readAllStreams(path)), withoutPropertySets(before));
    EXPECT_EQ(test::libgsfMetadata(path)["dc:title"], "報告書 第1回");
    EXPECT_EQ(test::libgsfMetadata(path, kDocSummaryStreamName)[GSF_META_NAME_COMPANY], "会社");
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Documents, WrittenInPlace, ::testing::Values(
    InPlace{"inAFolderTheUserMayNotWrite", true, false},
    InPlace{"ofAnotherOwner", false, true}));

// Sections whose code page is 1200 hold their texts in UTF-16: they are read so and written so.
TEST(PropertyEditer, textsOfSectionsInUtf16AreReadAndWrittenInUtf16)
{
    QTemporaryDir dir;
    TokyoTime zone;
    const std::string path = QDir(dir.path()).filePath("NOTE.DOC").toStdString();
    // Property 1 is the code page, and 1200 stands for UTF-16. Property 18, the application name,
    // is not edited and must read back as "Writer".
    const test::Bytes summary = test::propertySetBytes({{test::SUMMARY_SECTION,
        {{1, test::i2Value(1200)}, {2, test::utf16TextValue("旧題")}, {4, test::utf16TextValue("旧作成者")},
         {18, test::utf16TextValue("Writer")}}}});
    // Heading pairs hold texts inside a vector; their stored bytes are compared after the write,
    // as the editor has no value for them.
    const test::Bytes document = test::propertySetBytes({{test::DOCUMENT_SUMMARY_SECTION,
        {{1, test::i2Value(1200)}, {15, test::utf16TextValue("旧会社")}, {12, test::headingPairsValue({{"Title", 1}})}}}});
    test::writeDocument(path, "doc", {{test::SUMMARY_STREAM, summary}, {test::DOCUMENT_SUMMARY_STREAM, document}});
    CSummaryInfo read;
    CPropertyEditer reader;
    reader.setTarget(path, &read);
    std::string error;
    ASSERT_TRUE(reader.readProperties(error)) << error;
    EXPECT_EQ(read.getTitle(), "旧題");
    EXPECT_EQ(read.getAuthor(), "旧作成者");
    EXPECT_EQ(read.getCompany(), "旧会社");

    PropertyValues values = editedValues(path);
    // UTF-16 holds what Shift-JIS cannot.
    values.texts[6] = "報告書 \xF0\x9F\x98\x80";
    CSummaryInfo summaryInfo;
    CPropertyEditer editer;
    editer.setTarget(path, &summaryInfo);
    ASSERT_TRUE(editer.writeProperties(values, error)) << error;
    const auto written = test::libgsfReading(path, test::SUMMARY_STREAM);
    EXPECT_EQ(written.warnings, std::vector<std::string>{});
    EXPECT_EQ(written.properties.at("dc:title"), "報告書 \xF0\x9F\x98\x80");
    EXPECT_EQ(written.properties.at("dc:creator"), "新しい作成者");
    EXPECT_EQ(written.properties.at("meta:generator"), "Writer");
    const auto documentRead = test::libgsfReading(path, test::DOCUMENT_SUMMARY_STREAM);
    EXPECT_EQ(documentRead.properties.at(GSF_META_NAME_COMPANY), "会社");
    EXPECT_EQ(documentRead.properties.at(GSF_META_NAME_MANAGER), "管理者");
    const auto stored = test::storedProperties(test::readAllStreams(path).at(test::DOCUMENT_SUMMARY_STREAM));
    EXPECT_EQ(stored.at("document 12"), test::storedProperties(document).at("document 12"));
    // The dictionary the summary gains names its empty name in UTF-16 too.
    EXPECT_EQ(test::storedProperties(test::readAllStreams(path).at(test::SUMMARY_STREAM)).at("summary 0"),
              "01000000000000000100000000000000");
}

// A file that is no compound file is told from a broken one by the message: reading returns false
// with an empty error. Writing then succeeds, leaves the content alone and sets the last-saved
// date as the file's modification time.
TEST(PropertyEditer, aFileThatIsNoStorageGetsOnlyItsTimes)
{
    QTemporaryDir dir;
    TokyoTime zone;
    const std::string path = QDir(dir.path()).filePath("LIST.CSV").toStdString();
    save(path, {'a', ',', 'b', '\n'});
    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(path, &summary);
    std::string error;
    EXPECT_FALSE(editer.readProperties(error));
    EXPECT_TRUE(error.empty());
    ASSERT_TRUE(editer.writeProperties(editedValues(path), error)) << error;
    EXPECT_EQ(fileBytes(path), (test::Bytes{'a', ',', 'b', '\n'}));
    CUtilFileInfo info;
    ASSERT_TRUE(info.read(path));
    EXPECT_EQ(info.getModifiedText(), "2004/05/02 11:30:15");
    // The single parts run from year to second without leading zeros, "5" where the text above has
    // "05".
    EXPECT_EQ(info.modified(), (std::array<std::string, 6>{"2004", "5", "2", "11", "30", "15"}));
}

// The dot in the folder name H16.01 must not count, so README there has no extension. The result
// is in capitals whatever the name's case: book.xls gives XLS.
TEST(PropertyEditer, theExtensionIsTakenFromTheFileNameOnly)
{
    EXPECT_EQ(CPropertyEditer::extensionOf("/WORK/H16.01/REPORT.DOC"), "DOC");
    EXPECT_EQ(CPropertyEditer::extensionOf("/work/h16.01/book.xls"), "XLS");
    EXPECT_EQ(CPropertyEditer::extensionOf("/WORK/H16.01/README"), "");
}

}  // namespace
}  // namespace officeprops
