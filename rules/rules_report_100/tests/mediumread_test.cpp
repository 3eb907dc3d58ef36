// The report files of a delivery image read back as the medium shows them: in lower case (a
// plain disc mounted on Linux), spread over several media, or with links among them.

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/masters/pelnatypemasterinitializer.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/tests/recordingmainwindow.h"
#include "platform/win/scriptedmessagebox.h"
#include "reportfixture.h"
#include "rules/rules_report_100/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace reporttest;

namespace {

constexpr unsigned REPORT_FILE = 2003;
constexpr unsigned ORG_FILE = 2005;

std::string pathOf(IPelna* object)
{
    // The cast to a reference throws std::bad_cast if the role has another type, so a wrong object
    // fails the test instead of giving an empty path.
    return dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
}

int mediumOf(IPelna* object)
{
    // -1 stands for an object without a medium and cannot be mistaken for a disk number, which
    // starts at 1.
    return object->hasRole(ROLE_MEDIA) ? dynamic_cast<PelnaMedia&>(object->getRole(ROLE_MEDIA)).getMediaNum() : -1;
}

// Every name below `folder` in lower case, as a plain disc shows it.
void lowerCaseTree(const fs::path& folder)
{
    // The paths are collected before anything is renamed, because renaming entries under a running
    // directory iterator could make it skip or lose some. `folder` itself is not among them and
    // keeps its name.
    std::vector<fs::path> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        entries.push_back(entry.path());
    // The deepest first, so that a folder is renamed after what it holds.
    std::sort(entries.begin(), entries.end(), [](const fs::path& a, const fs::path& b) { return a.string() > b.string(); });
    // In descending order "REPORT/REPORT01.PDF" comes before "REPORT", as a longer path sorts
    // after its own prefix. The parent paths stored in the list are therefore still valid when
    // they are used.
    for (const fs::path& entry : entries) {
        std::string name = entry.filename().string();
        // The unsigned char parameter matters: std::tolower is undefined for negative values,
        // which bytes of a non-ASCII name can have.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        fs::rename(entry, entry.parent_path() / name);
    }
}

class MediumReadTest : public ReportFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since `root` and the project are used right after it.
        ReportFixture::SetUp();
        out = root / "out";
        ASSERT_TRUE(registerFile(sourceFile("a.pdf", 4000)));
        ASSERT_TRUE(registerFile(sourceFile("b.pdf", 4000)));
        // Guards the two indexed accesses below; a fatal failure in SetUp() also keeps the test
        // body from running.
        ASSERT_EQ(all(REPORT_FILE).size(), 2u);
        // The two titles differ, so that names() can show after reading that each record came
        // back, and in which order.
        recordOf(all(REPORT_FILE)[0]).setData("報告書名", "第1編 設計報告書");
        recordOf(all(REPORT_FILE)[1]).setData("報告書名", "第2編 資料");
    }

    // Writes the image into out/ with media of `mediaSize` bytes and leaves a fresh tree to read it into.
    void writeImage(long long mediaSize)
    {
        IMAGE_INFO image;
        image.outputFolder = (root / "out").string();
        image.mediaSize = mediaSize;
        image.charCode = 1;
        image.specIDs = {1001, 2000};
        image.optionIDs = {1, 2};
        ImageResultList written;
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(ImageOperator(PRODUCT).createImage(&image, written));
        // The project that wrote the image is dropped, so whatever a test finds afterwards was
        // read from the medium.
        removeProject();
        buildProject();
    }

    // Reads the given media as one set, as the media controller collects them.
    void readAll(const std::vector<fs::path>& indexFiles)
    {
        // One object serves all media and gathers their data. The disk number is set before each
        // index file is read and counts from 1, so the index file at position 0 belongs to disk 1.
        ImageReadDataCreater preparation(PRODUCT);
        for (std::size_t i = 0; i < indexFiles.size(); ++i) {
            preparation.setDiskNum(static_cast<unsigned>(i + 1));
            ASSERT_TRUE(preparation.creatReadData(indexFiles[i].string())) << indexFiles[i];
        }
        // The guidelines of every medium, as the controller binds them after the last one.
        ASSERT_TRUE(preparation.findRegFile(preparation.getTemporaryPath()));
        PelnaTypeMasterInitializer types(PRODUCT);
        // The type master is made from the spec items gathered above, so this has to wait until
        // all index files are read.
        ASSERT_TRUE(types.initData(preparation.getSpecItems()));
        types.makePelnaTypeMaster();
        removeProject();
        buildProject();
        const auto count = static_cast<unsigned>(indexFiles.size());
        // Only the folder of the first medium is passed; the files of the others are reached
        // through the list that the preparation gathered.
        ASSERT_TRUE(ImageOperator(PRODUCT).readAllImage(indexFiles.front().parent_path().string(),
                                                        preparation.getTemporaryPath(), preparation.getReadFiles(),
                                                        count, count));
    }

    std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (IPelna* report : all(REPORT_FILE))
            out.push_back(recordOf(report).getData("報告書名"));
        return out;
    }

    // As a member it lives through the whole test and so covers both writing and reading.
    pelna::ScriptedMessageBox boxes;
    fs::path out;
};

TEST_F(MediumReadTest, eachFileOfASetIsRegisteredOnTheMediumItWasReadFrom)
{
    // REPORT.XML fills the first medium; each report file takes one of its own.
    writeImage(10000000 + 6000);
    // Checks the layout the test depends on: if both report files shared a medium, the medium
    // numbers below would prove little. At 4000 bytes each they need 8000, more than the 6000 that
    // were added to 10000000.
    ASSERT_TRUE(fs::exists(out / "DISK02" / "REPORT" / "REPORT01.PDF"));
    ASSERT_TRUE(fs::exists(out / "DISK03" / "REPORT" / "REPORT02.PDF"));
    std::vector<fs::path> media;
    // Stops at the first missing folder. The name is built with a fixed "DISK0", so this counts up
    // to nine media.
    for (int n = 1; fs::exists(out / ("DISK0" + std::to_string(n))); ++n)
        media.push_back(out / ("DISK0" + std::to_string(n)) / "INDEX_D.XML");

    readAll(media);

    ASSERT_EQ(all(REPORT_FILE).size(), 2u);
    // The titles come from the one REPORT.XML, while the files lie on other media, so records and
    // files have to be matched across the set.
    EXPECT_EQ(names(), (std::vector<std::string>{"第1編 設計報告書", "第2編 資料"}));
    EXPECT_EQ(pathOf(all(REPORT_FILE)[0]), (out / "DISK02" / "REPORT" / "REPORT01.PDF").string());
    EXPECT_EQ(pathOf(all(REPORT_FILE)[1]), (out / "DISK03" / "REPORT" / "REPORT02.PDF").string());
    EXPECT_EQ(mediumOf(all(REPORT_FILE)[0]), 2);
    EXPECT_EQ(mediumOf(all(REPORT_FILE)[1]), 3);
}

TEST_F(MediumReadTest, aMediumInLowerCaseIsReadWholeAndByItsReportFolder)
{
    writeImage(650LL * 1024 * 1024);
    const fs::path medium = out / "DISK01";
    lowerCaseTree(medium);
    // Makes sure the renaming reached both the folder and the file before anything is read.
    ASSERT_TRUE(fs::exists(medium / "report" / "report01.pdf"));

    readAll({medium / "index_d.xml"});
    ASSERT_EQ(all(REPORT_FILE).size(), 2u);
    EXPECT_EQ(names(), (std::vector<std::string>{"第1編 設計報告書", "第2編 資料"}));
    // REPORT.XML still names REPORT01.PDF in upper case. The file must be found regardless of case
    // and registered under the path it really has, or it could not be opened on a case-sensitive
    // file system.
    EXPECT_EQ(pathOf(all(REPORT_FILE)[0]), (medium / "report" / "report01.pdf").string());
    EXPECT_EQ(pathOf(all(REPORT_FILE)[1]), (medium / "report" / "report02.pdf").string());
    EXPECT_EQ(mediumOf(all(REPORT_FILE)[1]), 1);

    // The second way in: the rule's own reader gets report.xml directly, without the index file,
    // and must find the same two files in an empty project.
    removeProject();
    buildProject();
    READIMAGE_INFO info;
    info.mode = 1;
    info.flag = true;
    std::unique_ptr<IImageReader> reader(rules_report_100::Rule::getInstance()->createImageReader());
    ASSERT_TRUE(reader->readImageXMLFile((medium / "report" / "report.xml").string(), &info));
    ASSERT_EQ(all(REPORT_FILE).size(), 2u);
    EXPECT_EQ(pathOf(all(REPORT_FILE)[0]), (medium / "report" / "report01.pdf").string());
    EXPECT_EQ(pathOf(all(REPORT_FILE)[1]), (medium / "report" / "report02.pdf").string());
}

TEST_F(MediumReadTest, aReportFileThatIsALinkIsNotRegistered)
{
    writeImage(650LL * 1024 * 1024);
    const fs::path medium = out / "DISK01";
    const fs::path secret = root / "private" / "letter.pdf";
    writeFile(secret, "%PDF-1.4\nprivate\n");
    // The real file has to go first, as create_symlink fails when the name is taken.
    fs::remove(medium / "REPORT" / "REPORT01.PDF");
    fs::create_symlink(secret, medium / "REPORT" / "REPORT01.PDF");

    readAll({medium / "INDEX_D.XML"});
    for (IPelna* report : all(REPORT_FILE)) {
        EXPECT_FALSE(fs::is_symlink(pathOf(report))) << pathOf(report);
        // is_symlink looks at the last part of a path only; comparing the resolved paths also
        // catches a route to the target through a linked folder.
        EXPECT_NE(fs::weakly_canonical(pathOf(report)), fs::weakly_canonical(secret));
    }
    // The loop above would pass with nothing registered, so the count shows that the ordinary file
    // beside the link is still read.
    ASSERT_EQ(all(REPORT_FILE).size(), 1u);
    EXPECT_EQ(pathOf(all(REPORT_FILE)[0]), (medium / "REPORT" / "REPORT02.PDF").string());

    // The same medium again through the rule's reader, which must leave out the link just as the
    // read of the whole set does.
    removeProject();
    buildProject();
    READIMAGE_INFO info;
    info.mode = 1;
    std::unique_ptr<IImageReader> reader(rules_report_100::Rule::getInstance()->createImageReader());
    ASSERT_TRUE(reader->readImageXMLFile((medium / "REPORT" / "REPORT.XML").string(), &info));
    ASSERT_EQ(all(REPORT_FILE).size(), 1u);
    EXPECT_EQ(pathOf(all(REPORT_FILE)[0]), (medium / "REPORT" / "REPORT02.PDF").string());
}

// A report file or the original-file folder linked out of the medium: a part read registers
// nothing behind the link and names it.
TEST_F(MediumReadTest, aPartReadNamesALinkedReportFileOrOriginalFolderAndRegistersNothingBehindIt)
{
    // Gives the first report file an original, so that the image has a file in ORG to be hidden
    // behind the linked folder.
    addOriginal(sourceFile("a.doc"), all(REPORT_FILE)[0]);
    writeImage(650LL * 1024 * 1024);
    const fs::path report = out / "DISK01" / "REPORT";
    const fs::path outside = root / "outside";
    fs::create_directories(outside);
    // The copy serves two purposes: the links point into it, and the REPORT folder is restored
    // from it before each case.
    fs::copy(report, outside, fs::copy_options::recursive);
    struct Case {
        const char* what;
        fs::path link;
        fs::path target;
        std::size_t reports;  // registered: those that are not links
    };
    const Case cases[] = {
        {"linked report file", report / "REPORT01.PDF", outside / "REPORT01.PDF", 1},
        {"linked original-file folder", report / "ORG", outside / "ORG", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all deletes a link left by the previous case, not what it points to, so the copy
        // outside stays whole.
        fs::remove_all(report);
        fs::copy(outside, report, fs::copy_options::recursive);
        fs::remove_all(c.link);
        if (fs::is_directory(c.target))
            fs::create_directory_symlink(c.target, c.link);
        else
            fs::create_symlink(c.target, c.link);
        removeProject();
        buildProject();
        // Created anew in each case, so that the window's list of links starts empty.
        CWinApp app;
        designtest::RecordingMainWindow window;
        READIMAGE_INFO info;
        info.mode = 1;
        std::unique_ptr<IImageReader> reader(rules_report_100::Rule::getInstance()->createImageReader());
        ASSERT_TRUE(reader->readImageXMLFile((report / "REPORT.XML").string(), &info));
        for (unsigned type : {REPORT_FILE, ORG_FILE})
            for (IPelna* file : all(type))
                EXPECT_NE(pathOf(file).rfind(c.link.string(), 0), 0u) << pathOf(file);
        EXPECT_EQ(all(REPORT_FILE).size(), c.reports);
        // The only original is REPORT01.PDF's, in ORG.
        EXPECT_TRUE(all(ORG_FILE).empty());
        // Exactly one message is expected, and for the folder it names the link itself rather than
        // the files behind it.
        EXPECT_EQ(window.links(), std::vector<std::string>{"「" + c.link.string() + "」はリンクのため読み込みません。"});
    }
}

}  // namespace
