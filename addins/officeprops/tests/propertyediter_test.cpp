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

#include <gsf/gsf-meta-names.h>

namespace officeprops {
namespace {

using test::fileBytes;

// Local time of the tests: a zone of UTC+9 without summer time.
class TokyoTime {
public:
    TokyoTime()
    {
        const char* old = std::getenv("TZ");
        m_old = old ? old : "";
        m_had = old != nullptr;
        setenv("TZ", "JST-9", 1);
        tzset();
    }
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

PropertyValues editedValues(const std::string& path)
{
    PropertyValues v;
    v.texts = {"新しい作成者", "会社", "最終更新者", "", "", "管理者", "報告書 第1回", "件名", "コメント\r\n二行目", "分類", "道路;橋梁"};
    v.createYear = 2004, v.createMonth = 4, v.createDay = 1, v.createHour = 10, v.createMinute = 0, v.createSecond = 0;
    v.lastYear = 2004, v.lastMonth = 5, v.lastDay = 2, v.lastHour = 11, v.lastMinute = 30, v.lastSecond = 15;
    v.path = path;
    return v;
}

std::map<std::string, std::vector<std::uint8_t>> withoutSummary(std::map<std::string, std::vector<std::uint8_t>> streams)
{
    streams.erase("\005SummaryInformation");
    return streams;
}

std::map<std::string, std::vector<std::uint8_t>> withoutPropertySets(std::map<std::string, std::vector<std::uint8_t>> streams)
{
    streams.erase("\005DocumentSummaryInformation");
    return withoutSummary(std::move(streams));
}

std::map<std::string, std::string> libgsfDocumentSummary(const std::string& path)
{
    return test::libgsfMetadata(path, "\005DocumentSummaryInformation");
}

const char* applicationOf(const std::string& kind)
{
    return kind == "doc" ? "Word" : kind == "ppt" ? "PowerPoint" : "Excel";
}

class OfficeDocument : public ::testing::TestWithParam<const char*> {
protected:
    std::string path() const { return QDir(m_dir.path()).filePath(QString("REPORT.") + GetParam()).toStdString(); }
    QTemporaryDir m_dir;
    TokyoTime m_zone;
};

TEST_P(OfficeDocument, writtenPropertiesReadBackEqualByOurReaderAndByLibgsfAndTheOtherStreamsStayAsTheyWere)
{
    test::writeDocument(path(), GetParam());
    const auto before = test::readAllStreams(path());
    ASSERT_FALSE(before.empty());

    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(path(), &summary);
    std::string error;
    ASSERT_TRUE(editer.writeProperties(editedValues(path()), error)) << error;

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
    EXPECT_EQ(reread.getAppName(), applicationOf(GetParam()));
    EXPECT_EQ(reread.getCompany(), "会社");
    EXPECT_EQ(reread.getManager(), "管理者");
    EXPECT_EQ(reread.getCategory(), "分類");
    EXPECT_EQ(reread.getCreateTimeText(), "2004/04/01 10:00:00");

    auto gsf = test::libgsfMetadata(path());
    EXPECT_EQ(gsf["dc:creator"], "新しい作成者");
    EXPECT_EQ(gsf["gsf:last-saved-by"], "最終更新者");
    EXPECT_EQ(gsf["dc:title"], "報告書 第1回");
    EXPECT_EQ(gsf["dc:subject"], "件名");
    EXPECT_EQ(gsf["dc:description"], "コメント\r\n二行目");
    EXPECT_EQ(gsf["dc:keywords"], "道路;橋梁");
    // Entered in local time (UTC+9), stored in UTC.
    EXPECT_EQ(gsf["meta:creation-date"], std::to_string(utcSeconds(2004, 4, 1, 1, 0, 0)));
    EXPECT_EQ(gsf["dc:date"], std::to_string(utcSeconds(2004, 5, 2, 2, 30, 15)));
    auto gsfDocument = libgsfDocumentSummary(path());
    EXPECT_EQ(gsfDocument[GSF_META_NAME_COMPANY], "会社");
    EXPECT_EQ(gsfDocument[GSF_META_NAME_MANAGER], "管理者");
    EXPECT_EQ(gsfDocument[GSF_META_NAME_CATEGORY], "分類");

    const auto after = test::readAllStreams(path());
    EXPECT_EQ(withoutPropertySets(after), withoutPropertySets(before));

    struct stat info {};
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mtim.tv_sec, utcSeconds(2004, 5, 2, 2, 30, 15));

    // A second write of the same values leaves the same file content.
    const auto once = fileBytes(path());
    CSummaryInfo again;
    CPropertyEditer second;
    second.setTarget(path(), &again);
    ASSERT_TRUE(second.writeProperties(editedValues(path()), error)) << error;
    EXPECT_EQ(fileBytes(path()), once);
}

// Company, manager and category as they stood: the document summary stays byte for byte.
TEST_P(OfficeDocument, unchangedCompanyManagerAndCategoryLeaveTheDocumentSummaryAsItWas)
{
    test::writeDocument(path(), GetParam());
    const auto before = test::readAllStreams(path());
    PropertyValues values = editedValues(path());
    values.texts[1] = "旧会社";
    values.texts[5] = "旧管理者";
    values.texts[9] = "";
    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(path(), &summary);
    std::string error;
    ASSERT_TRUE(editer.writeProperties(values, error)) << error;
    EXPECT_EQ(withoutSummary(test::readAllStreams(path())), withoutSummary(before));
    EXPECT_EQ(test::libgsfMetadata(path())["dc:title"], "報告書 第1回");
}

TEST_P(OfficeDocument, thePlaceholderAuthorWritesNoTextsButTheTimes)
{
    test::writeDocument(path(), GetParam());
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
    EXPECT_EQ(gsf.count("dc:subject"), 0u);
    EXPECT_EQ(libgsfDocumentSummary(path())[GSF_META_NAME_COMPANY], "旧会社");
    EXPECT_EQ(gsf["meta:creation-date"], std::to_string(utcSeconds(2004, 4, 1, 1, 0, 0)));
}

// A text the file's code page cannot hold fails the write and leaves the whole file, times
// included, as it was.
TEST_P(OfficeDocument, aTextShiftJisCannotHoldFailsTheWriteAndChangesNothing)
{
    test::writeDocument(path(), GetParam());
    const auto original = fileBytes(path());
    struct stat before {};
    ASSERT_EQ(::stat(path().c_str(), &before), 0);
    PropertyValues values = editedValues(path());
    values.texts[6] = "題\xF0\x9F\x98\x80";
    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(path(), &summary);
    std::string error;
    EXPECT_FALSE(editer.writeProperties(values, error));
    EXPECT_NE(error.find("タイトル"), std::string::npos) << error;
    EXPECT_EQ(fileBytes(path()), original);
    values.texts[6] = "題";
    values.texts[9] = "分類\xF0\x9F\x98\x80";
    EXPECT_FALSE(editer.writeProperties(values, error));
    EXPECT_NE(error.find("カテゴリ"), std::string::npos) << error;
    EXPECT_EQ(fileBytes(path()), original);
    struct stat after {};
    ASSERT_EQ(::stat(path().c_str(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// Through a symbolic link the document it points at is written; the link stays a link.
TEST_P(OfficeDocument, aDocumentReachedThroughALinkIsWrittenAndTheLinkStays)
{
    test::writeDocument(path(), GetParam());
    const std::string link = QDir(m_dir.path()).filePath(QString("LINK.") + GetParam()).toStdString();
    ASSERT_EQ(::symlink(path().c_str(), link.c_str()), 0);
    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(link, &summary);
    std::string error;
    ASSERT_TRUE(editer.writeProperties(editedValues(link), error)) << error;
    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(test::libgsfMetadata(path())["dc:title"], "報告書 第1回");
}

TEST_P(OfficeDocument, aWriteThatFailsHalfWayLeavesTheOriginalWhole)
{
    test::writeDocument(path(), GetParam());
    const auto original = fileBytes(path());
    ASSERT_GT(original.size(), 8192u);
    std::string error;
    bool written = true;
    {
        // The file-size limit stops the temporary copy after 8 KB.
        rlimit saved {};
        getrlimit(RLIMIT_FSIZE, &saved);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = 8192;
        setrlimit(RLIMIT_FSIZE, &limit);
        CSummaryInfo summary;
        CPropertyEditer editer;
        editer.setTarget(path(), &summary);
        written = editer.writeProperties(editedValues(path()), error);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fileBytes(path()), original);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OfficeDocument, ::testing::Values("doc", "xls", "ppt"));

// Broken compound files: refused with a message, left as they were.
struct BrokenFile {
    const char* name;
    std::vector<std::uint8_t> (*make)(const std::string& path);
};

void PrintTo(const BrokenFile& b, std::ostream* os) { *os << b.name; }

void save(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::uint32_t le32At(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 | std::uint32_t{b[at + 3]} << 24;
}

std::vector<std::uint8_t> truncatedFile(const std::string& path)
{
    test::writeDocument(path, "doc");
    auto bytes = fileBytes(path);
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// The allocation table sends the main stream's chain back to its first sector.
std::vector<std::uint8_t> cyclicChain(const std::string& path)
{
    test::writeDocument(path, "doc");
    auto bytes = fileBytes(path);
    const std::uint32_t directory = le32At(bytes, 48), fat = le32At(bytes, 76);
    for (std::size_t entry = 0; entry < 4; ++entry) {
        const std::size_t at = 512 + std::size_t{directory} * 512 + entry * 128;
        if (bytes[at] == 'W') {
            const std::uint32_t start = le32At(bytes, at + 116);
            const std::size_t link = 512 + std::size_t{fat} * 512 + (start + 3) * 4;
            for (int i = 0; i < 4; ++i)
                bytes[link + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(start >> (8 * i));
        }
    }
    return bytes;
}

// The directory entries of a fixture (512-byte sectors) in chain order, which numbers them.
std::vector<std::pair<std::string, std::size_t>> directoryEntries(const std::vector<std::uint8_t>& bytes)
{
    std::vector<std::pair<std::string, std::size_t>> entries;
    const std::uint32_t fat = le32At(bytes, 76);
    for (std::uint32_t sector = le32At(bytes, 48); sector < 0xFFFFFFFAu; sector = le32At(bytes, 512 + std::size_t{fat} * 512 + sector * 4))
        for (std::size_t entry = 0; entry < 4; ++entry) {
            const std::size_t at = 512 + std::size_t{sector} * 512 + entry * 128;
            std::string name;
            for (std::size_t c = 0; c + 2 < std::size_t{bytes[at + 64]}; c += 2)
                name += static_cast<char>(bytes[at + c]);
            entries.emplace_back(name, at);
        }
    return entries;
}

struct DirectoryEntry {
    std::size_t offset;
    std::uint32_t id;
};

DirectoryEntry entryNamed(const std::vector<std::pair<std::string, std::size_t>>& entries, const std::string& name)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].first == name)
            return {entries[i].second, static_cast<std::uint32_t>(i)};
    ADD_FAILURE() << "no entry " << name;
    return {0, 0};
}

void setLink(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t id)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(id >> (8 * i));
}

// The object pool's child link names the pool itself.
std::vector<std::uint8_t> storageHoldingItself(const std::string& path)
{
    test::writeDocument(path, "doc");
    auto bytes = fileBytes(path);
    const auto entries = directoryEntries(bytes);
    const DirectoryEntry pool = entryNamed(entries, "ObjectPool");
    setLink(bytes, pool.offset + 0x4C, pool.id);
    return bytes;
}

// The pool's only storage also names the main stream as its sibling: one entry, two parents.
std::vector<std::uint8_t> childOfTwoParents(const std::string& path)
{
    test::writeDocument(path, "doc");
    auto bytes = fileBytes(path);
    const auto entries = directoryEntries(bytes);
    setLink(bytes, entryNamed(entries, "_1").offset + 0x44, entryNamed(entries, "WordDocument").id);
    return bytes;
}

std::vector<std::uint8_t> hugePropertyCount(const std::string& path)
{
    std::vector<std::uint8_t> summary = test::propertySetHead();
    summary.insert(summary.end(), {1, 0, 0, 0});
    summary.insert(summary.end(), FMTID_SummaryInformation.begin(), FMTID_SummaryInformation.end());
    summary.insert(summary.end(), {48, 0, 0, 0, 16, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 4, 0, 0, 0, 16, 0, 0, 0});
    test::writeDocument(path, "doc", summary);
    return fileBytes(path);
}

std::vector<std::uint8_t> otherSection(const std::string& path)
{
    std::vector<std::uint8_t> summary = test::propertySetHead();
    summary.insert(summary.end(), {1, 0, 0, 0});
    summary.resize(summary.size() + 16, 0x11);
    summary.insert(summary.end(), {48, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0});
    test::writeDocument(path, "doc", summary);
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
    save(path, bytes);
    CSummaryInfo summary;
    CPropertyEditer editer;
    editer.setTarget(path, &summary);
    std::string error;
    EXPECT_FALSE(editer.readProperties(error));
    EXPECT_FALSE(error.empty());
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
    EXPECT_EQ(fileBytes(path), (std::vector<std::uint8_t>{'a', ',', 'b', '\n'}));
    CUtilFileInfo info;
    ASSERT_TRUE(info.read(path));
    EXPECT_EQ(info.getModifiedText(), "2004/05/02 11:30:15");
    EXPECT_EQ(info.modified(), (std::array<std::string, 6>{"2004", "5", "2", "11", "30", "15"}));
}

TEST(PropertyEditer, theExtensionIsTakenFromTheFileNameOnly)
{
    EXPECT_EQ(CPropertyEditer::extensionOf("/WORK/H16.01/REPORT.DOC"), "DOC");
    EXPECT_EQ(CPropertyEditer::extensionOf("/work/h16.01/book.xls"), "XLS");
    EXPECT_EQ(CPropertyEditer::extensionOf("/WORK/H16.01/README"), "");
}

}  // namespace
}  // namespace officeprops
