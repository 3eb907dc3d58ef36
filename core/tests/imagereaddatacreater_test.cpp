// Preparing a medium of a delivery image for reading.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <map>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/coremain.h"
#include "checkfixture.h"
#include "platform/text/cp932.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace checktest;

namespace {

// Records what the recognition finds for each copy.
class RecordingCreater : public ImageReadDataCreater {
public:
    using ImageReadDataCreater::ImageReadDataCreater;
    // The base runs first and fills guidelines, so the copy taken afterwards holds the finished
    // result. Its answer is passed on unchanged, so a read behaves as it does with the plain
    // class.
    bool setSpecItems(std::vector<SpecDefItem>& guidelines, std::string path, XMLFILE_INFO* head) override
    {
        const bool answer = ImageReadDataCreater::setSpecItems(guidelines, path, head);
        recognised = guidelines;
        return answer;
    }
    // Overwritten at each call of setSpecItems and never cleared here. A test that reads twice
    // with one instance clears it in between, so that entries of the first read cannot pass for
    // those of the second.
    std::vector<SpecDefItem> recognised;
};

// The listing steps, for a folder of the test's choosing.
class ListingCreater : public ImageReadDataCreater {
public:
    using ImageReadDataCreater::ImageReadDataCreater;
    using ImageReadDataCreater::findFiles;
    using ImageReadDataCreater::getFileInfo;
};

// One record of the load master, with its elements in the order of the example record in SetUp.
// The arguments go in unescaped, so they must hold no markup characters. SPEC is fixed, which is
// why each recognised record shows DEF_2004_6 beside its own id.
std::string item(const std::string& file, const std::string& dtd, const std::string& version, const std::string& folder,
                 const std::string& id)
{
    return "<loadmapitem><管理ファイル名>" + file + "</管理ファイル名><DTDファイル名>" + dtd + "</DTDファイル名>"
           + "<DTDバージョン>" + version + "</DTDバージョン><フォルダ名>" + folder + "</フォルダ名><PelnaID>" + id
           + "</PelnaID><SPEC>DEF_2004_6</SPEC><DEPENDENCY>0</DEPENDENCY><適用要領基準/></loadmapitem>";
}

// The literal is UTF-8 and is converted before it is returned, so that the Japanese element name
// stands in the encoding the XML declaration states. The root name serves the DOCTYPE and the
// element alike. DTD_version is fixed at 2.0, the version of the records; a test that needs
// another edition replaces that attribute's text.
std::string managementFile(const std::string& root, const std::string& dtd, const std::string& xsl)
{
    return *cp932::fromUtf8("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\""
                            + xsl + "\"?>\n<!DOCTYPE " + root + " SYSTEM \"" + dtd + "\">\n<" + root
                            + " DTD_version=\"2.0\"><名称>報告</名称></" + root + ">\n");
}

class ImageReadDataCreaterTest : public CheckProduct {
protected:
    // The base SetUp has to come first, since masters and root are used right after it to build
    // the paths.
    void SetUp() override
    {
        CheckProduct::SetUp();
        // Three records follow the empty example: the index in the medium's root (empty folder
        // name), the report in REPORT, and one whose folder climbs out. Taken from
        // root/out/DISK01, ..\..\outside is root/outside, where SECRET.XML really is written
        // below. It is therefore left out because of its path and not because it is missing.
        writeText(masters / "IMAGELOAD.XML",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<imageloadmaster><example><loadmapitem><管理ファイル名/>"
                  "<DTDファイル名/><DTDバージョン/><フォルダ名/><PelnaID/><SPEC/><DEPENDENCY/><適用要領基準/>"
                  "</loadmapitem></example>"
                  + item("INDEX_D.XML", "INDE_D02.DTD", "2.0", "", "1001")
                  + item("REPORT.XML", "REP03.DTD", "2.0", "REPORT", "2000")
                  + item("SECRET.XML", "S.DTD", "2.0", "..\\..\\outside", "3000") + "</imageloadmaster>\n");
        // The master is registered under the same product number the creaters are constructed
        // with, which ties the records above to their reads. It has to stand before a test starts
        // a read.
        CoreMain::getCommonMasterManager(PRODUCT)->setMasterType(MT_IMAGELOAD, (masters / "IMAGELOAD.XML").string());

        medium = root / "out" / "DISK01";
        // The medium ends up with six files: three in its root and three in REPORT. The listing
        // checks below count on exactly these.
        writeText(medium / "INDEX_D.XML", managementFile("INDEX", "INDE_D02.DTD", "INDE_D02.XSL"));
        writeText(medium / "INDE_D02.DTD", "<!ELEMENT INDEX ANY>\n");
        writeText(medium / "INDE_D02.XSL", "<xsl/>\n");
        // Stored in lower case on the medium; its DOCTYPE names a DTD outside the medium.
        writeText(medium / "REPORT" / "report.xml", managementFile("REPORT", "../../../secret.DTD", "REP03.XSL"));
        writeText(medium / "REPORT" / "REP03.XSL", "<xsl/>\n");
        writeText(medium / "REPORT" / "REPORT01.PDF", "%PDF-1.4\n");
        // Seen from root/out/DISK01/REPORT, the DOCTYPE's ../../../secret.DTD climbs over DISK01
        // and out to root, which is this file. It exists, so a copy step that followed the name
        // would find something to copy.
        writeText(root / "secret.DTD", "secret\n");
        writeText(root / "outside" / "SECRET.XML", "secret\n");
    }

    // Root folder of the first medium. Tests add, rewrite or remove files below it before a read,
    // and each test gets it anew from SetUp.
    fs::path medium;
};

TEST_F(ImageReadDataCreaterTest, CopiesRecognisesAndListsOneMedium)
{
    RecordingCreater creater(PRODUCT);
    // The number has to be set before the read, because the read stamps it on the entries it
    // lists.
    creater.setDiskNum(1);
    ASSERT_TRUE(creater.creatReadData((medium / "INDEX_D.XML").string()));
    const fs::path temporary = creater.getTemporaryPath();
    EXPECT_EQ(temporary.filename(), std::to_string(PRODUCT));
    // The copies stand two levels below run: a folder of the read's own, and in it one named after
    // the product number.
    EXPECT_EQ(temporary.parent_path().parent_path(), root / "run");

    EXPECT_TRUE(fs::exists(temporary / "INDEX_D.XML"));
    EXPECT_TRUE(fs::exists(temporary / "INDE_D02.DTD"));
    EXPECT_TRUE(fs::exists(temporary / "INDE_D02.XSL"));
    EXPECT_TRUE(fs::exists(temporary / "REPORT" / "REPORT.XML")) << "the copy bears the master's name";
    EXPECT_TRUE(fs::exists(temporary / "REPORT" / "REP03.XSL"));
    EXPECT_FALSE(fs::exists(temporary / "REPORT" / "REPORT01.PDF")) << "only management files are copied";
    // Nothing named from outside the medium was read or written.
    EXPECT_FALSE(fs::exists(temporary / "SECRET.XML"));
    EXPECT_FALSE(fs::exists(temporary.parent_path() / "secret.DTD"));
    // This is where the refused name would lead on the copying side: from REPORT in the temporary
    // folder, the first .. gives the temporary folder, the second the read's own folder, the third
    // run.
    EXPECT_FALSE(fs::exists(root / "run" / "secret.DTD"));
    std::vector<std::string> refused;
    for (const CheckResult& result : creater.getCheckResults())
        refused.push_back(result.item);
    // The refusals come in the order of the records, the report before the third one. Each item is
    // the folder joined to the name, with the record's backslashes turned into forward slashes.
    EXPECT_EQ(refused, (std::vector<std::string>{"REPORT/../../../secret.DTD", "../../outside/SECRET.XML"}));
    // Stops the test here when the list is empty, since the next line takes its first element.
    ASSERT_FALSE(creater.getCheckResults().empty());
    EXPECT_NE(creater.getCheckResults()[0].message.find("媒体のフォルダの外"), std::string::npos);

    std::vector<std::pair<unsigned, std::string>> guidelines;
    for (const SpecDefItem& entry : creater.recognised)
        guidelines.emplace_back(entry.id, entry.spec);
    // The DEFAULT entry with id 0 leads, and the recognised records follow in master order. Record
    // 3000 has no entry, as its file was refused.
    EXPECT_EQ(guidelines, (std::vector<std::pair<unsigned, std::string>>{
                              {0, "DEFAULT"}, {1001, "DEF_2004_6"}, {2000, "DEF_2004_6"}}));

    std::vector<std::string> keys;
    // Keys are paths relative to the medium, in upper case with forward slashes, so report.xml is
    // listed as REPORT/REPORT.XML. Unlike the copies, the listing also takes in the PDF.
    for (const auto& [key, info] : creater.getReadFiles()) {
        keys.push_back(key);
        EXPECT_EQ(info->mediaNum, 1u);
        // The preparation lists files without claiming them; the flag is raised later, when a
        // reader takes a file.
        EXPECT_FALSE(info->taken);
    }
    // The map is walked in key order: REP03.XSL comes before REPORT.XML because '0' sorts before
    // 'O', and REPORT.XML before REPORT01.PDF because '.' sorts before '0'.
    EXPECT_EQ(keys, (std::vector<std::string>{"INDEX_D.XML", "INDE_D02.DTD", "INDE_D02.XSL",
                                              "REPORT/REP03.XSL", "REPORT/REPORT.XML", "REPORT/REPORT01.PDF"}));
    // Eight characters of "%PDF-1.4" and the line feed make nine bytes.
    EXPECT_EQ(creater.getReadFiles()["REPORT/REPORT01.PDF"]->size, 9);
}

// A key drops the medium's folder wherever it stands followed by "/", and only there.
TEST_F(ImageReadDataCreaterTest, keysDropEveryMediumFolderInThePath)
{
    // relative_path() drops the leading slash, so the medium's whole path stands a second time
    // below its folder A. With M for the medium's path, the file is M/AM/B.TXT; taking out both
    // "M/" leaves AB.TXT.
    const fs::path again = medium / "A" / medium.relative_path();
    writeText(again / "B.TXT", "b\n");
    // Here the second M is followed by X and not by a slash. The leading "M/" alone is dropped,
    // and the rest stays in the key as nearMiss spells it, in upper case.
    writeText(fs::path(again.string() + "X") / "C.TXT", "c\n");
    ImageReadDataCreater creater(PRODUCT);
    creater.setDiskNum(1);
    ASSERT_TRUE(creater.creatReadData((medium / "INDEX_D.XML").string()));
    const std::string nearMiss = cp932::toUpper("A/" + medium.relative_path().string() + "X/C.TXT");
    EXPECT_EQ(creater.getReadFiles().count("AB.TXT"), 1u);
    EXPECT_EQ(creater.getReadFiles().count(nearMiss), 1u);
    // Shortening affects the key alone; the entry keeps the full path, by which the file can still
    // be opened.
    EXPECT_EQ(creater.getReadFiles()["AB.TXT"]->path, (again / "B.TXT").string());
}

TEST_F(ImageReadDataCreaterTest, LaterMediumReplacesTheSameFile)
{
    const fs::path second = root / "out" / "DISK02";
    // Both files of the second medium have a counterpart on the first, so reading it replaces
    // entries and adds no key.
    writeText(second / "INDEX_D.XML", managementFile("INDEX", "INDE_D02.DTD", "INDE_D02.XSL"));
    writeText(second / "REPORT" / "REPORT01.PDF", "%PDF-1.4\nmore\n");
    ImageReadDataCreater creater(PRODUCT);
    creater.setDiskNum(1);
    ASSERT_TRUE(creater.creatReadData((medium / "INDEX_D.XML").string()));
    // The same medium is read twice on purpose: a repeated read must not double the entries.
    ASSERT_TRUE(creater.creatReadData((medium / "INDEX_D.XML").string()));
    creater.setDiskNum(2);
    ASSERT_TRUE(creater.creatReadData((second / "INDEX_D.XML").string()));
    // One instance gathers the files of its media in one map. The six keys of DISK01 remain,
    // REPORT01.PDF now belongs to medium 2, and REP03.XSL, which DISK02 lacks, still belongs to
    // medium 1.
    EXPECT_EQ(creater.getReadFiles().size(), 6u);
    EXPECT_EQ(creater.getReadFiles()["REPORT/REPORT01.PDF"]->mediaNum, 2u);
    EXPECT_EQ(creater.getReadFiles()["REPORT/REP03.XSL"]->mediaNum, 1u);
}

// The read folder holds the copies of the last medium read: its guidelines are what they say, not
// what the copies of an earlier medium said at the same place.
TEST_F(ImageReadDataCreaterTest, theReadFolderIsBoundByTheCopiesOfTheLastMedium)
{
    const fs::path second = root / "out" / "DISK02";
    writeText(second / "INDEX_D.XML", managementFile("INDEX", "INDE_D02.DTD", "INDE_D02.XSL"));
    std::string unknown = managementFile("REPORT", "REP03.DTD", "REP03.XSL");
    // The attribute text DTD_version="2.0" is 17 characters long: 11 for the name, one for the
    // equals sign and five for the quoted value. A different count would damage the tag.
    unknown.replace(unknown.find("DTD_version=\"2.0\""), 17, "DTD_version=\"9.0\"");
    writeText(second / "REPORT" / "REPORT.XML", unknown);
    // Binds the copies in the creater's own read folder and returns the ids found, in order. It
    // must be called after a read, since before one there are no copies to bind.
    const auto bound = [](ImageReadDataCreater& creater) {
        EXPECT_TRUE(creater.findRegFile(creater.getTemporaryPath()));
        std::vector<unsigned> ids;
        for (const SpecDefItem& entry : creater.getSpecItems())
            ids.push_back(entry.id);
        return ids;
    };
    {
        // The block ends this creater, and its read folder with it, before the second one starts.
        // Its result is the baseline: the first medium by itself does bind the report.
        ImageReadDataCreater one(PRODUCT);
        one.setDiskNum(1);
        ASSERT_TRUE(one.creatReadData((medium / "INDEX_D.XML").string()));
        EXPECT_EQ(bound(one), (std::vector<unsigned>{0, 1001, 2000}));
    }
    ImageReadDataCreater two(PRODUCT);
    two.setDiskNum(1);
    ASSERT_TRUE(two.creatReadData((medium / "INDEX_D.XML").string()));
    two.setDiskNum(2);
    ASSERT_TRUE(two.creatReadData((second / "INDEX_D.XML").string()));
    // Both media store the report's copy at REPORT/REPORT.XML. Were the first medium's copy still
    // the one examined, 2000 would be in this list as it is in the baseline above.
    EXPECT_EQ(bound(two), (std::vector<unsigned>{0, 1001})) << "the report's copy now names a version no entry has";
}

// A management file in an edition no record takes (a newer one) is named with that edition, for the
// read to stop at, and is bound to no guideline; a medium of known editions names none.
TEST_F(ImageReadDataCreaterTest, aManagementFileOfAnEditionNoRecordTakesIsNamedWithItsEdition)
{
    RecordingCreater creater(PRODUCT);
    creater.setDiskNum(1);
    ASSERT_TRUE(creater.creatReadData((medium / "INDEX_D.XML").string()));
    // The empty text is the sign that nothing stands in the way of the read. It is checked before
    // the report is rewritten, so that the text seen later can come from the new edition alone.
    EXPECT_EQ(creater.unreadEditionText(), "");

    // Both marks of the edition change, the DTD name and the version, so the file agrees with the
    // report's record in neither.
    std::string newer = managementFile("REPORT", "REP04.DTD", "REP04.XSL");
    newer.replace(newer.find("DTD_version=\"2.0\""), 17, "DTD_version=\"4.0\"");
    writeText(medium / "REPORT" / "report.xml", newer);
    creater.recognised.clear();
    // The read itself still succeeds with an edition no record takes; the caller learns of it
    // through unreadEditionText().
    ASSERT_TRUE(creater.creatReadData((medium / "INDEX_D.XML").string()));
    // The text names the file by its key form, REPORT/REPORT.XML, although the medium stores it as
    // report.xml, and then gives the version and DTD name found in the file.
    EXPECT_EQ(creater.unreadEditionText(),
              "〔REPORT/REPORT.XML〕は、このプログラムが読み込めない版（DTD_version「4.0」、REP04.DTD）の管理ファイルです。\n"
              "読込みを中止します。");
    for (const SpecDefItem& entry : creater.recognised)
        EXPECT_NE(entry.id, 2000u);
}

// The same names stand at every depth, each file of its own size and time: one looked at in another
// folder than its own would show another file's, or be missing.
TEST_F(ImageReadDataCreaterTest, everyFileListedHasTheSizeAndTimeOfItsOwnPlace)
{
    const fs::path top = root / "listed";
    // The folder names are chosen to be confused: A stands both in the top folder and below C, and
    // AB begins with the name of its neighbour A. A path put together from the wrong parent, or
    // compared by its beginning alone, would hit another file.
    const fs::path folders[] = {top, top / "A", top / "A" / "B", top / "AB", top / "C", top / "C" / "A"};
    struct Written {
        std::intmax_t size;
        std::int32_t time;
    };
    std::map<std::string, Written> written;
    // Serves as the file's size in bytes and as the hours its time is set back. Six folders with
    // four names each give sizes from 1 to 24, so no two files agree and a mix-up shows at once.
    int serial = 1;
    for (const fs::path& folder : folders) {
        for (const char* name : {"X.PDF", "Y.PDF", "Z.PDF", "報告書.PDF"}) {
            const fs::path file = folder / name;
            writeText(file, std::string(static_cast<std::size_t>(serial), 'x'));
            fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(serial));
            // The expected time is read back with stat, in seconds of the system's own epoch. The
            // clock behind last_write_time need not count from the same epoch, so its value is not
            // used for comparison.
            struct stat status {};
            ASSERT_EQ(::stat(file.c_str(), &status), 0);
            written[file.string()] = {serial, static_cast<std::int32_t>(status.st_mtime)};
            ++serial;
        }
    }
    ListingCreater creater(PRODUCT);
    // A reference to the creater's own map. What findFiles adds is seen here directly, and what is
    // freed below has to be taken out of it as well.
    ReadFileMap& files = creater.getReadFiles();
    ASSERT_TRUE(creater.findFiles(files, top.string()));
    // Equal counts, together with the check that each listed path was written, make the match
    // complete: no file is missing and none is listed twice.
    ASSERT_EQ(files.size(), written.size());
    for (const auto& [key, info] : files) {
        ASSERT_EQ(written.count(info->path), 1u) << info->path;
        // No medium has been read, so no folder is dropped: the key is the whole path in upper
        // case, while info->path keeps its spelling.
        EXPECT_EQ(key, cp932::toUpper(info->path));
        EXPECT_EQ(info->size, written[info->path].size) << info->path;
        EXPECT_EQ(info->time, written[info->path].time) << info->path;
    }

    // Asked for outside a listing, by a whole path; and for a file that is not there.
    const std::string alone = (top / "C" / "A" / "Y.PDF").string();
    // The map holds plain pointers and clear() frees none of them. The entries are deleted first,
    // and the map is emptied right after, so that no freed entry stays within the creater's reach.
    for (auto& entry : files)
        delete entry.second;
    files.clear();
    ASSERT_TRUE(creater.getFileInfo(files, alone));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.begin()->second->size, written[alone].size);
    delete files.begin()->second;
    files.clear();
    // A missing file answers false and leaves no half-made entry in the map.
    EXPECT_FALSE(creater.getFileInfo(files, (top / "C" / "NONE.PDF").string()));
    EXPECT_TRUE(files.empty());
}

TEST_F(ImageReadDataCreaterTest, MissingMediumAndFolders)
{
    ImageReadDataCreater creater(PRODUCT);
    // The folder does not exist, so the read fails and the list of files stays empty.
    EXPECT_FALSE(creater.creatReadData((root / "nowhere" / "INDEX_D.XML").string()));
    EXPECT_TRUE(creater.getReadFiles().empty());
    // The second argument decides about parents: with true, a is made on the way to b; with false,
    // the missing c makes the call fail. The same call repeated answers false, because the folder
    // is there by then.
    EXPECT_TRUE(creater.createDirectoryForce((root / "a" / "b").string(), true));
    EXPECT_FALSE(creater.createDirectoryForce((root / "a" / "b").string(), true)) << "exists already";
    EXPECT_FALSE(creater.createDirectoryForce((root / "c" / "d").string(), false));

    // The folder is examined directly here, with no read and no copies before it. The report
    // counts among the three entries although the medium stores its name in lower case.
    EXPECT_TRUE(creater.findRegFile(medium.string()));
    EXPECT_EQ(creater.getSpecItems().size(), 3u) << "DEFAULT, the index in the root, the report";
}

// Whatever stands at the path already (a folder, a file, a link) answers false and stays; a path
// below a missing folder is made with its parents.
TEST_F(ImageReadDataCreaterTest, createDirectoryForceOverWhatIsThere)
{
    ImageReadDataCreater creater(PRODUCT);
    writeText(root / "made" / "file.txt", "text\n");
    fs::create_symlink(root / "made", root / "link");
    // root/gone is never made, so this link leads nowhere. It still occupies its path.
    fs::create_symlink(root / "gone", root / "dangling");
    const struct {
        fs::path path;
        bool created;
    } cases[] = {
        {root / "made", false},
        {root / "made" / "file.txt", false},
        {root / "link", false},
        {root / "dangling", false},
        {root / "made" / "new" / "deeper", true},
        {root / "fresh", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path.string());
        EXPECT_EQ(creater.createDirectoryForce(each.path.string(), true), each.created);
        // symlink_status looks at the link itself. Following it would report the dangling link as
        // absent even though it is still there.
        EXPECT_TRUE(fs::exists(fs::symlink_status(each.path)));
    }
    EXPECT_TRUE(fs::is_regular_file(root / "made" / "file.txt"));
    EXPECT_TRUE(fs::is_symlink(root / "dangling"));
    // Nothing was created through the dangling link either: its target is still missing.
    EXPECT_FALSE(fs::exists(root / "gone"));
}

// A plain disc mounted on Linux shows every name in lower case.
TEST_F(ImageReadDataCreaterTest, aLowerCaseMediumIsCopiedUnderTheMastersNamesAndRecognised)
{
    const fs::path lower = root / "disc";
    writeText(lower / "index_d.xml", managementFile("INDEX", "INDE_D02.DTD", "INDE_D02.XSL"));
    writeText(lower / "inde_d02.dtd", "<!ELEMENT INDEX ANY>\n");
    writeText(lower / "inde_d02.xsl", "<xsl/>\n");
    writeText(lower / "report" / "report.xml", managementFile("REPORT", "REP03.DTD", "REP03.XSL"));
    // Unlike DISK01, this medium carries the report's DTD, so its copy can be checked as well.
    writeText(lower / "report" / "rep03.dtd", "<!ELEMENT REPORT ANY>\n");
    writeText(lower / "report" / "report01.pdf", "%PDF-1.4\n");

    RecordingCreater creater(PRODUCT);
    creater.setDiskNum(1);
    ASSERT_TRUE(creater.creatReadData((lower / "index_d.xml").string()));
    const fs::path temporary = creater.getTemporaryPath();
    for (const char* copy : {"INDEX_D.XML", "INDE_D02.DTD", "INDE_D02.XSL", "REPORT/REPORT.XML", "REPORT/REP03.DTD"})
        EXPECT_TRUE(fs::exists(temporary / copy)) << copy;
    // On a file system that tells case apart, a copy under the medium's own name would be a second
    // file beside the one with the master's name.
    EXPECT_FALSE(fs::exists(temporary / "index_d.xml"));
    EXPECT_FALSE(fs::exists(temporary / "report" / "report.xml"));

    std::vector<unsigned> ids;
    for (const SpecDefItem& entry : creater.recognised)
        ids.push_back(entry.id);
    EXPECT_EQ(ids, (std::vector<unsigned>{0, 1001, 2000}));
    ASSERT_EQ(creater.getReadFiles().count("REPORT/REPORT01.PDF"), 1u);
    // The lookup goes by the upper-case key, but the path keeps the lower-case spelling, without
    // which the file could not be opened on such a file system.
    EXPECT_EQ(creater.getReadFiles()["REPORT/REPORT01.PDF"]->path, (lower / "report" / "report01.pdf").string());

    ImageReadDataCreater binder(PRODUCT);
    // A second instance is given the folder by path. The copies alone have to be enough for
    // recognition, without anything the first creater remembers.
    EXPECT_TRUE(binder.findRegFile(temporary.string()));
    EXPECT_EQ(binder.getSpecItems().size(), 3u) << "DEFAULT, the index and the report from the copies";
}

// Links on a medium lead anywhere: neither a management file nor a delivered file is taken through one.
TEST_F(ImageReadDataCreaterTest, nothingIsReadThroughALinkOnTheMedium)
{
    writeText(root / "private" / "INDEX_D.XML", managementFile("INDEX", "INDE_D02.DTD", "INDE_D02.XSL"));
    writeText(root / "private" / "REPORT.XML", managementFile("REPORT", "REP03.DTD", "REP03.XSL"));
    writeText(root / "private" / "letter.pdf", "private\n");
    const fs::path linked = root / "linked";
    fs::create_directories(linked / "REPORT");
    fs::create_symlink(root / "private" / "INDEX_D.XML", linked / "INDEX_D.XML");
    fs::create_symlink(root / "private" / "REPORT.XML", linked / "REPORT" / "REPORT.XML");
    fs::create_symlink(root / "private" / "letter.pdf", linked / "REPORT" / "REPORT01.PDF");
    // A linked folder, where the others are linked files. Behind it stand real files that a walk
    // following the link would list.
    fs::create_directory_symlink(root / "private", linked / "ORG");
    // The one regular file on this medium, and therefore the one key expected in the listing.
    writeText(linked / "INDE_D02.DTD", "<!ELEMENT INDEX ANY>\n");

    RecordingCreater creater(PRODUCT);
    creater.setDiskNum(1);
    // Links do not make the read fail; they are passed over and named in the check results.
    ASSERT_TRUE(creater.creatReadData((linked / "INDEX_D.XML").string()));
    const fs::path temporary = creater.getTemporaryPath();
    EXPECT_FALSE(fs::exists(temporary / "INDEX_D.XML"));
    EXPECT_FALSE(fs::exists(temporary / "REPORT" / "REPORT.XML"));
    EXPECT_FALSE(fs::exists(temporary / "ORG"));
    // Not even the DEFAULT entry is there, which heads the list when a management file is
    // recognised.
    EXPECT_EQ(creater.recognised.size(), 0u) << "no management file was recognised";
    std::vector<std::string> keys;
    for (const auto& entry : creater.getReadFiles())
        keys.push_back(entry.first);
    EXPECT_EQ(keys, std::vector<std::string>{"INDE_D02.DTD"});
    // Each link the walk leaves out, file or folder at any depth, is named.
    std::set<std::string> named;
    for (const CheckResult& result : creater.getCheckResults())
        if (result.message.find("リンク") != std::string::npos)
            named.insert(result.message);
    // The names are gathered in a set, so neither their order nor a repetition matters. ORG is
    // named as the link it is, and the files behind it do not appear, since the walk does not
    // enter it.
    EXPECT_EQ(named, (std::set<std::string>{"「INDEX_D.XML」はリンクのため読み込みません。",
                                            "「ORG」はリンクのため読み込みません。",
                                            "「REPORT/REPORT.XML」はリンクのため読み込みません。",
                                            "「REPORT/REPORT01.PDF」はリンクのため読み込みません。"}));
}

TEST_F(ImageReadDataCreaterTest, eachReadCopiesIntoAFreshPrivateFolderThatGoesWithIt)
{
    fs::path firstFolder;
    {
        ImageReadDataCreater first(PRODUCT);
        ASSERT_TRUE(first.creatReadData((medium / "INDEX_D.XML").string()));
        firstFolder = first.getTemporaryPath();
        ASSERT_TRUE(fs::exists(firstFolder / "REPORT" / "REPORT.XML"));
        // The folder above the product's folder is the private one: its owner may do everything,
        // and group and others nothing.
        EXPECT_EQ(fs::status(firstFolder.parent_path()).permissions(), fs::perms::owner_all);
        EXPECT_EQ(ImageReadDataCreater(PRODUCT).getTemporaryPath(), firstFolder.string())
            << "the readers' own instances share the read's folder";

        // The next medium is the same medium without its REPORT folder: what the earlier one
        // left in the read folder is not taken for it.
        fs::remove_all(medium / "REPORT");
        // The second read starts while the first creater is still alive. The old folder has to go
        // because of the new read, not because its creater ended.
        ImageReadDataCreater second(PRODUCT);
        ASSERT_TRUE(second.creatReadData((medium / "INDEX_D.XML").string()));
        const fs::path secondFolder = second.getTemporaryPath();
        EXPECT_NE(secondFolder, firstFolder);
        EXPECT_FALSE(fs::exists(firstFolder)) << "a new read removes the folder of the one before";
        EXPECT_TRUE(fs::exists(secondFolder / "INDEX_D.XML"));
        EXPECT_FALSE(fs::exists(secondFolder / "REPORT" / "REPORT.XML"));

        // A medium chosen inside the read folder would be copied into itself.
        EXPECT_FALSE(second.creatReadData((secondFolder / "INDEX_D.XML").string()));
        // Had the copying begun, a folder named after the product would now stand inside the read
        // folder.
        EXPECT_FALSE(fs::exists(secondFolder / std::to_string(PRODUCT)));

        // Its own map given back keeps the entries alive.
        ASSERT_TRUE(second.setReadFiles(second.getReadFiles()));
        ASSERT_EQ(second.getReadFiles().count("INDEX_D.XML"), 1u);
        // setDiskNum was not called on this creater, so its files carry medium number 0.
        EXPECT_EQ(second.getReadFiles()["INDEX_D.XML"]->mediaNum, 0u);
        EXPECT_EQ(second.getReadFiles()["INDEX_D.XML"]->path, (medium / "INDEX_D.XML").string());
    }
    std::vector<fs::path> left;
    // Both creaters have ended by now. The run folder itself must still exist, as the iterator
    // throws for a missing one; just its contents have to be gone.
    for (const auto& entry : fs::directory_iterator(root / "run"))
        left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{}) << "the read folder goes with the read";
}

}  // namespace
