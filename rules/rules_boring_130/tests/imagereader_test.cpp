// A delivered BORING folder of each edition read back: a whole medium with its borings, logs,
// drawings, relations and medium numbers, a single BORING.XML beside its files, the files of PIC
// and TEST that 1.00 and 1.20 do not name, and what a broken or hostile BORING.XML does.

#include <set>

#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "design/tests/recordingmainwindow.h"
#include "rules/rules_boring_130/tests/boringfixture.h"

namespace {

using namespace boringtest;

// Most tests here write a medium, drop the project, build an empty one and read the medium back,
// so whatever they then find can only have come from the files. The edition under test is the
// gtest parameter, and is100 and is130 tell editions apart by its name.
class BoringRead : public BoringRoad {
protected:
    bool is100() const { return std::string(GetParam().name) == "BORING_100"; }
    bool is130() const { return std::string(GetParam().name) == "BORING_130"; }

    std::unique_ptr<IImageReader> reader() { return std::unique_ptr<IImageReader>(factory()->createImageReader(BORING_FOLDER)); }

    // The borings written into DISK01 of the output folder.
    fs::path writeBoringImage()
    {
        // The borings must exist before log1 and the BORING_XML record can be given values, and
        // the values must be set before createImage, which writes them out for the read tests to
        // look for.
        buildBorings();
        recordOf(log1).setData("電子柱状図作成ソフトウェア名", "柱状図ソフト");
        recordOf(first(BORING_XML)).setData("ソフトウェア名", "柱状図作成");
        if (!is100())
            recordOf(first(BORING_XML)).setData("コメント", std::list<std::string>{"一", "二"});
        IMAGE_INFO image = imageInfo({1, 2});
        image.specIDs = {1001, BORING_FOLDER};
        ImageResultList written;
        pelna::ScriptedMessageBox boxes;
        // A gtest ASSERT cannot stand in a function that returns a value, so a failed delivery is
        // recorded without stopping; the callers' HasFatalFailure check reacts to fatal failures
        // only.
        EXPECT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
        return root / "out" / "DISK01";
    }

    // Per BED, log and drawing in tree order: type, file name, some values, related count.
    std::vector<std::string> borings()
    {
        // The rows carry no object ids, because the project is rebuilt between the two lists that
        // are compared. The type order is fixed, so BED rows come first, then logs, then drawings.
        std::vector<std::string> rows;
        for (unsigned type : {BED_FILE, LOG_FILE, DRA_FILE})
            for (IPelna* object : all(type)) {
                std::string row = std::to_string(type);
                for (const char* element : {"ボーリング名", "ボーリング連番", "経度", "緯度", "電子柱状図作成ソフトウェア名"})
                    row += std::string(" ") + element + "=" + recordOf(object).getData(element);
                // An object without the relation role gets no suffix at all, which keeps it
                // distinct from one that has the role and a count of 0.
                if (object->hasRole(ROLE_RELATE))
                    row += " related " +
                           std::to_string(dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateCount());
                rows.push_back(row);
            }
        return rows;
    }

    bool readOne(const fs::path& xml, bool overwrite)
    {
        // A part read: one BORING.XML is handed over with mode 1, and flag decides whether values
        // already in the project are replaced.
        READIMAGE_INFO info;
        info.mode = 1;
        info.flag = overwrite;
        return reader()->readImageXMLFile(xml.string(), &info);
    }

    static int mediumOf(IPelna* object)
    {
        // -1 stands for an object that has no medium role, so it cannot be confused with medium 1.
        return object->hasRole(ROLE_MEDIA) ? dynamic_cast<PelnaMedia&>(object->getRole(ROLE_MEDIA)).getMediaNum() : -1;
    }
};

TEST_P(BoringRead, AWholeMediumComesBackWithItsBoringsFilesRelationsAndMediumNumbers)
{
    const fs::path medium = writeBoringImage();
    ASSERT_FALSE(HasFatalFailure());
    // Taken while the first project still exists. Rows 0 and 1 are the BED files, 2 and 3 the logs
    // and 4 the drawing, so erasing index 3 drops the second log.
    std::vector<std::string> expected = borings();
    // The unrelated log is not delivered.
    expected.erase(expected.begin() + 3);
    removeProject();
    buildProject();
    ASSERT_TRUE(readImage(medium));
    EXPECT_EQ(borings(), expected);
    for (unsigned type : {BED_FILE, LOG_FILE, DRA_FILE})
        for (IPelna* object : all(type))
            EXPECT_EQ(mediumOf(object), 1) << type;
    // The registered path lies inside the medium itself, which shows that reading refers to the
    // delivered file where it is and does not copy it into the project.
    const std::string bed = dynamic_cast<PelnaRealFile&>(first(BED_FILE)->getRole(ROLE_REALFILE)).getPath();
    EXPECT_EQ(fs::path(bed).lexically_relative(medium).string(), "BORING/DATA/BED0001.XML");
    EXPECT_EQ(recordOf(first(BORING_XML)).getData("ソフトウェア名"), "柱状図作成");
    if (!is100()) {
        std::list<std::string> comments;
        recordOf(first(BORING_XML)).getData("コメント", comments);
        EXPECT_EQ(comments, (std::list<std::string>{"一", "二"}));
    }
}

TEST_P(BoringRead, ANameInAnotherCaseFindsItsFileAndMediumAndAFileIsRegisteredOnce)
{
    const fs::path medium = writeBoringImage();
    ASSERT_FALSE(HasFatalFailure());
    const fs::path xml = medium / "BORING" / "BORING.XML";
    // The delivered XML is in code page 932, so it is turned into UTF-8 for the search and back
    // again before it is written.
    std::string text = *cp932::toUtf8(readFile(xml));
    // Both borings end up naming bed0001.xml: the first differs from its file in case only, the
    // second becomes a duplicate. The brackets in the pattern make it match the whole element
    // text.
    for (const char* name : {">BED0001.XML<", ">BED0002.XML<"}) {
        const std::size_t at = text.find(name);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(name).size(), ">bed0001.xml<");
    }
    writeFile(xml, *cp932::fromUtf8(text));
    removeProject();
    buildProject();
    ASSERT_TRUE(readImage(medium));
    // The second boring names a file already registered: it is reported and left out.
    const auto beds = all(BED_FILE);
    ASSERT_EQ(beds.size(), 1u);
    // The path keeps the spelling found on disk, not the lower-case one in the XML, and serial
    // number 1 shows that the first boring to name the file wins.
    EXPECT_EQ(fs::path(dynamic_cast<PelnaRealFile&>(beds[0]->getRole(ROLE_REALFILE)).getPath()).filename(), "BED0001.XML");
    EXPECT_EQ(recordOf(beds[0]).getData("ボーリング連番"), "1");
    EXPECT_EQ(mediumOf(beds[0]), 1);
}

TEST_P(BoringRead, OneBoringXmlIsReadFromBesideItAndWithoutOverwriteKeepsWhatTheProjectHas)
{
    const fs::path medium = writeBoringImage();
    ASSERT_FALSE(HasFatalFailure());
    removeProject();
    buildProject();
    // Set before the read and different from the delivered value, so the check below can tell a
    // kept value from an overwritten one. Files are registered all the same; only the filled-in
    // value is held back.
    recordOf(first(BORING_XML)).setData("ソフトウェア名", "入力済み");
    ASSERT_TRUE(readOne(medium / "BORING" / "BORING.XML", false));
    EXPECT_EQ(all(BED_FILE).size(), 2u);
    EXPECT_EQ(all(LOG_FILE).size(), 1u);
    EXPECT_EQ(all(DRA_FILE).size(), 1u);
    EXPECT_EQ(recordOf(first(BORING_XML)).getData("ソフトウェア名"), "入力済み");
    // A part read gives no medium numbers.
    EXPECT_EQ(mediumOf(first(BED_FILE)), -1);
}

TEST_P(BoringRead, ABrokenBoringXmlIsRefusedAndTheProjectStaysAsItWas)
{
    const fs::path medium = writeBoringImage();
    ASSERT_FALSE(HasFatalFailure());
    const fs::path xml = medium / "BORING" / "BORING.XML";
    // Kept in memory because each case overwrites the file, and the later cases are still cut from
    // the intact text.
    const std::string whole = readFile(xml);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The first two cases are not well-formed XML. The third is, but has an extra element just
    // before the closing root tag, so only validation against the DTD can refuse it.
    const std::vector<Case> cases = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"not XML", "BORING"},
        {"an element the DTD does not know", std::string(whole).insert(whole.rfind("</BORING>"), "<x>1</x>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new project for each case, so that objects left by one case cannot affect the counts
        // of the next.
        removeProject();
        buildProject();
        writeFile(xml, c.bytes);
        EXPECT_THROW(readOne(xml, true), PelnaCoreException);
        EXPECT_EQ(all(BED_FILE).size(), 0u);
        EXPECT_EQ(all(LOG_FILE).size(), 0u);
    }
}

TEST_P(BoringRead, FileNamesThatLeaveTheirFolderOrAreEmptyRegisterNothingAndTheRestIsRead)
{
    const fs::path medium = writeBoringImage();
    ASSERT_FALSE(HasFatalFailure());
    const fs::path xml = medium / "BORING" / "BORING.XML";
    std::string text = *cp932::toUtf8(readFile(xml));
    // This local hides the fixture's first() for the rest of the test, which is why the BED file
    // is fetched with all(BED_FILE).front() below.
    const std::string first = "<ボーリング交換用データファイル名>BED0001.XML<";
    const std::size_t at = text.find(first);
    ASSERT_NE(at, std::string::npos);
    fs::create_directories(root / "outside");
    writeFile(root / "outside" / "SECRET.XML", "<x/>");
    for (const std::string& name : {std::string("../../../outside/SECRET.XML"), std::string()}) {
        SCOPED_TRACE(name);
        // A fresh copy on each pass keeps the offset found in text valid, although the
        // replacements differ in length.
        std::string hostile = text;
        hostile.replace(at, first.size(), "<ボーリング交換用データファイル名>" + name + "<");
        writeFile(xml, *cp932::fromUtf8(hostile));
        removeProject();
        buildProject();
        EXPECT_TRUE(readOne(xml, true));
        ASSERT_EQ(all(BED_FILE).size(), 1u);
        // Serial number 2 is the untouched second boring: the bad name costs its own boring only,
        // and the read still returns true.
        EXPECT_EQ(recordOf(all(BED_FILE).front()).getData("ボーリング連番"), "2");
    }
}

// An exchange file or the DATA folder linked out of the medium: nothing behind the link is
// registered, and the part read names the link.
TEST_P(BoringRead, ALinkedExchangeFileOrDataFolderIsNamedAndNothingBehindItIsRegistered)
{
    const fs::path medium = writeBoringImage();
    ASSERT_FALSE(HasFatalFailure());
    const fs::path outside = root / "outside";
    // The real files move out of the medium and serve both as link target and as the source from
    // which DATA is rebuilt for each case.
    fs::rename(medium / "BORING" / "DATA", outside);
    struct Case {
        const char* what;
        fs::path link;
        fs::path target;
    };
    const Case cases[] = {
        {"linked exchange file", medium / "BORING" / "DATA" / "BED0001.XML", outside / "BED0001.XML"},
        {"linked DATA folder", medium / "BORING" / "DATA", outside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all deletes a symbolic link itself and does not follow it, so the files in
        // outside survive from one case to the next.
        fs::remove_all(medium / "BORING" / "DATA");
        fs::copy(outside, medium / "BORING" / "DATA");
        fs::remove_all(c.link);
        // Directory and file links are made by different calls because some platforms, Windows
        // among them, tell the two apart.
        if (fs::is_directory(c.target))
            fs::create_directory_symlink(c.target, c.link);
        else
            fs::create_symlink(c.target, c.link);
        removeProject();
        buildProject();
        CWinApp app;
        designtest::RecordingMainWindow window;
        readOne(medium / "BORING" / "BORING.XML", true);
        for (unsigned type : {BED_FILE, LOG_FILE, DRA_FILE, PIC_FILE, TEST_FILE})
            for (IPelna* object : all(type)) {
                const std::string path = dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
                // rfind with position 0 tests for a prefix: a result of 0 would mean that the
                // registered path starts at the link.
                EXPECT_NE(path.rfind(c.link.string(), 0), 0u) << path;
            }
        const std::vector<std::string> links = window.links();
        // Compared as sets, so the same link may be reported more than once, but no other message
        // may appear.
        EXPECT_EQ(std::set<std::string>(links.begin(), links.end()),
                  std::set<std::string>{"「" + c.link.string() + "」はリンクのため読み込みません。"});
    }
}

TEST_P(BoringRead, UnnamedFilesOfPicAndTestAreRegisteredUpTo130)
{
    const fs::path medium = writeBoringImage();
    ASSERT_FALSE(HasFatalFailure());
    // CORE2.JPG lies one folder deeper and is not picked up, hence the single picture expected for
    // the earlier editions.
    writeFile(medium / "BORING" / "PIC" / "CORE1.JPG", "JPEG");
    writeFile(medium / "BORING" / "PIC" / "SUB" / "CORE2.JPG", "JPEG");
    writeFile(medium / "BORING" / "TEST" / "TEST1.PDF", "%PDF-1.4\n%%EOF\n");
    removeProject();
    buildProject();
    ASSERT_TRUE(readOne(medium / "BORING" / "BORING.XML", true));
    if (is130()) {
        // From 1.30 PIC and TEST are guidelines of their own.
        EXPECT_EQ(first(PIC_FOLDER) ? all(PIC_FILE).size() : 0u, 0u);
        return;
    }
    ASSERT_EQ(all(PIC_FILE).size(), 1u);
    EXPECT_EQ(all(PIC_FILE).front()->getName(), "CORE1.JPG");
    EXPECT_EQ(all(TEST_FILE).size(), 1u);
}

TEST_P(BoringRead, OtherVersionsAreNotConvertedFrom120On)
{
    std::unique_ptr<IImageReader> read = reader();
    IImageReader::ConvertList list;
    pelna::ScriptedMessageBox boxes({IDOK});
    // With an empty list, 1.00 succeeds without a message, while the later editions show one
    // message box, answered here with IDOK, and return false.
    EXPECT_TRUE(read->createConvertList("x", list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(read->readConvertFile(list, "x", true), is100());
    if (is100()) {
        EXPECT_TRUE(boxes.shown().empty());
    } else {
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。");
    }
    EXPECT_EQ(read->getSchemaType(), BORING_SCHEMA);
}

// Every test runs once per entry of EDITIONS and carries the edition's name as its suffix, the
// same name that is100 and is130 compare.
INSTANTIATE_TEST_SUITE_P(Editions, BoringRead, ::testing::ValuesIn(EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
