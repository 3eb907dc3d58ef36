// The file steps every image reader takes: the working copies of a management file and its DTD,
// the reader's own item of a project file, and the files of a whole read found by their path on
// the medium, with the medium numbers the objects read from them take.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/masters/schemamaster.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/readfolder.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "checkfixture.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

// A schema version whose DTD stands beside its master file in `versionFolder`.
class FolderSchema : public SchemaMaster {
public:
    // The tests never write SCHEMAMST.XML. The path matters for its folder, since the DTD is
    // looked for beside it.
    explicit FolderSchema(const fs::path& versionFolder)
        : SchemaMaster({1, 1}, nullptr), m_path((versionFolder / "SCHEMAMST.XML").string())
    {
    }
    // The name a copied management file is given, whatever the medium calls it.
    std::string getXMLName() override { return "BORING.XML"; }
    std::string getSchemaName() override { return "BED0100.DTD"; }
    std::string& getPath() override { return m_path; }

private:
    // getPath() returns a reference, so the path has to live in the object and not in a temporary.
    std::string m_path;
};

// Gives each test a temporary tree of its own: master for the schema's files, work for the copies,
// medium for the delivered files.
class ImageReadFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so the string must be writable, and root may be
        // set from it only after the call has succeeded.
        std::string pattern = (fs::temp_directory_path() / "pelna-readfiles-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "master");
        fs::create_directories(root / "work");
        // Mixed case is deliberate: the tests ask for these folders in other spellings.
        fs::create_directories(root / "medium" / "Boring" / "Log");
    }
    void TearDown() override
    {
        // With an error code remove_all reports a failure without throwing, so cleaning up cannot
        // fail a test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next step reads it. The parent folder must already exist.
    static void write(const fs::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, so comparing with expected text also
    // shows that the file is there.
    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A project file of two items, each holding its section after a line break.
    fs::path projectFile(const std::string& firstId, const std::string& secondId)
    {
        // The path is the same at each call, so a later call replaces the project file of an
        // earlier one.
        const fs::path path = root / "work" / "project.xml";
        write(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelna>\n"
                    " <pelnaitem pelnaid=\"" + firstId + "\">\n  <first/>\n </pelnaitem>\n"
                    " <pelnaitem pelnaid=\"" + secondId + "\">\n  <second/>\n </pelnaitem>\n</pelna>\n");
        return path;
    }

    fs::path root;
};

TEST_F(ImageReadFiles, theManagementFileIsCopiedUnderTheSchemasNameAndIsWritableThoughTheMediumsIsNot)
{
    const fs::path source = root / "medium" / "Boring" / "boring.xml";
    write(source, "<BORING/>");
    // Files on a medium are often read-only. A copy that took this mode over could not be written
    // to, which the W_OK check below would show.
    fs::permissions(source, fs::perms::owner_read);
    FolderSchema schema(root / "master");

    const std::string copy = imagereadfiles::copyManagementFile(&schema, source.string(), (root / "work").string());

    // The source is called boring.xml; the copy takes its name from getXMLName().
    EXPECT_EQ(copy, (root / "work" / "BORING.XML").string());
    EXPECT_EQ(read(copy), "<BORING/>");
    EXPECT_EQ(::access(copy.c_str(), W_OK), 0);
    // No schema and no source file are both answered with an empty path and not with an exception.
    EXPECT_EQ(imagereadfiles::copyManagementFile(nullptr, source.string(), (root / "work").string()), "");
    EXPECT_EQ(imagereadfiles::copyManagementFile(&schema, (root / "medium" / "none.xml").string(),
                                                 (root / "work").string()),
              "");
}

TEST_F(ImageReadFiles, theDtdFromBesideTheSchemaIsKeptWhereOneStandsUnlessReplaced)
{
    FolderSchema schema(root / "master");
    write(root / "master" / "BED0100.DTD", "<!-- version -->");
    // As with the management file, the source's read-only mode must not pass to the copy.
    fs::permissions(root / "master" / "BED0100.DTD", fs::perms::owner_read);
    const fs::path target = root / "work" / "BED0100.DTD";

    ASSERT_TRUE(imagereadfiles::copySchemaFile(&schema, (root / "work").string()));
    EXPECT_EQ(read(target), "<!-- version -->");
    EXPECT_EQ(::access(target.c_str(), W_OK), 0);

    // Different text in the target tells the two cases apart: the default call succeeds and leaves
    // it alone, while the call with true brings the schema's text back.
    write(target, "<!-- earlier read -->");
    EXPECT_TRUE(imagereadfiles::copySchemaFile(&schema, (root / "work").string()));
    EXPECT_EQ(read(target), "<!-- earlier read -->");
    EXPECT_TRUE(imagereadfiles::copySchemaFile(&schema, (root / "work").string(), true));
    EXPECT_EQ(read(target), "<!-- version -->");

    EXPECT_FALSE(imagereadfiles::copySchemaFile(nullptr, (root / "work").string()));
    // This schema's folder does not exist. The call answers false although a DTD from the steps
    // above still stands in the work folder.
    FolderSchema elsewhere(root / "nowhere");
    EXPECT_FALSE(imagereadfiles::copySchemaFile(&elsewhere, (root / "work").string(), true));
}

TEST_F(ImageReadFiles, aWholeReadFindsThePreparedCopyOnlyWhereThePreparationMadeOne)
{
    fs::create_directories(root / "work" / "BORING");
    write(root / "work" / "BORING" / "BORING.XML", "<BORING/>");

    // The path is returned because the file exists there. In the two cases below, once the folder
    // and once just the file is missing, and the answer is an empty string.
    EXPECT_EQ(imagereadfiles::preparedCopy((root / "work").string(), "BORING", "BORING.XML"),
              (root / "work" / "BORING" / "BORING.XML").string());
    EXPECT_EQ(imagereadfiles::preparedCopy((root / "work").string(), "REPORT", "REPORT.XML"), "");
    EXPECT_EQ(imagereadfiles::preparedCopy((root / "work").string(), "BORING", "REPORT.XML"), "");
}

TEST_F(ImageReadFiles, theItemOfAKindIsTheFirstWhoseIdReadsAsThatKindAndItsSectionItsFirstElement)
{
    struct Case {
        const char* first;
        const char* second;
        // Expected answer of both lookups, the one for the item and the one for its section.
        bool found;
        // Name of the section element expected, which also tells which of the two items was
        // chosen. It is not looked at when found is false.
        const char* section;
    };
    // The project file's own read takes the id as a number: leading zeros and blanks do not
    // hide the item.
    const Case cases[] = {
        {"5001", "5002", true, "first"},
        {"5002", "5001", true, "second"},
        {"05001", "5001", true, "first"},
        {" 5001", "5003", true, "first"},
        {"50010", "500", false, ""},
        {"", "abc", false, ""},
    };
    // When both ids read as 5001 the first item wins, even written 05001 beside an exact 5001.
    // Neither 50010 nor 500 matches, so the whole number is compared and not its beginning; an
    // empty id and abc match nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        std::unique_ptr<XcsXmlDOMDocument> document = imagereadfiles::loadAssistFile(projectFile(c.first, c.second).string());
        ASSERT_NE(document, nullptr);
        XcsXmlNode item;
        ASSERT_EQ(imagereadfiles::findAssistItem(*document, 5001, item), c.found);
        XcsXmlNode section;
        // This lookup starts from the document again and does not need the item found above.
        ASSERT_EQ(imagereadfiles::findAssistSection(*document, 5001, section), c.found);
        if (c.found) {
            EXPECT_EQ(item.getValue(), "pelnaitem");
            // A line break stands before the section in the file. The section has to be the first
            // element, not that piece of text.
            EXPECT_EQ(section.getValue(), c.section);
        }
    }
}

TEST_F(ImageReadFiles, readingAnItemPassesTheUsersMessageOnAndAnswersFalseForAnyOtherFailure)
{
    const std::string path = projectFile("5001", "5002").string();
    std::string seen;
    // The reader is called with the item of the id asked for, here the second one, and its own
    // answer becomes the result: true here, false in the call below.
    EXPECT_TRUE(imagereadfiles::readAssistItem(path, 5002, [&](XcsXmlNode& item) {
        seen = item.getAttribute("pelnaid");
        return true;
    }));
    EXPECT_EQ(seen, "5002");
    EXPECT_FALSE(imagereadfiles::readAssistItem(path, 5002, [](XcsXmlNode&) { return false; }));

    bool called = false;
    // The assignment records the call and also makes the reader answer true. A false result in the
    // next three calls therefore comes from the lookup or the loading, not from the reader.
    const auto reader = [&](XcsXmlNode&) { return called = true; };
    EXPECT_FALSE(imagereadfiles::readAssistItem(path, 5003, reader));
    // The elements are left open, so the file exists but cannot be parsed, whereas none.xml below
    // does not exist.
    write(root / "work" / "broken.xml", "<pelna><pelnaitem pelnaid=\"5001\">");
    EXPECT_FALSE(imagereadfiles::readAssistItem((root / "work" / "broken.xml").string(), 5001, reader));
    EXPECT_FALSE(imagereadfiles::readAssistItem((root / "work" / "none.xml").string(), 5001, reader));
    EXPECT_FALSE(called);

    // An exception of another kind ends in the answer false. The lambda states its return type
    // because a body that just throws gives none to deduce.
    EXPECT_FALSE(imagereadfiles::readAssistItem(path, 5001, [](XcsXmlNode&) -> bool { throw std::runtime_error("x"); }));
    try {
        imagereadfiles::readAssistItem(path, 5001, [](XcsXmlNode&) -> bool { throw PelnaCoreException("版が違います。"); });
        // Reached when the call returns normally, which would mean the user's message was
        // swallowed.
        ADD_FAILURE() << "the message did not pass";
    } catch (const PelnaCoreException& e) {
        EXPECT_STREQ(e.what(), "版が違います。");
    }
}

TEST_F(ImageReadFiles, aWholeReadsFileIsFoundByItsPathInAnyCaseAndNoneOutsideAWholeRead)
{
    // The entry is a local object and the map points to it without owning it. The fourth value is
    // the medium number, the last the taken flag.
    READFILE_INFO log{"/media/disk2/BORING/LOG/B1.PDF", 0, 0, 2, false};
    // The second key is present with no entry behind it. Looking it up gives null, just as an
    // absent key does.
    ReadFileMap files{{"BORING/LOG/B1.PDF", &log}, {"BORING/LOG/B2.PDF", nullptr}};

    // The path asked for is brought to the upper case of the keys, so the spelling in a management
    // file need not match.
    EXPECT_EQ(imagereadfiles::findReadFile(&files, "Boring/log/b1.pdf"), &log);
    EXPECT_EQ(imagereadfiles::findReadFile(&files, "BORING/LOG/B2.PDF"), nullptr);
    EXPECT_EQ(imagereadfiles::findReadFile(&files, "BORING/LOG/B3.PDF"), nullptr);
    // A null map is the state outside a whole read, and the lookup answers null for it too.
    EXPECT_EQ(imagereadfiles::findReadFile(nullptr, "BORING/LOG/B1.PDF"), nullptr);
}

TEST_F(ImageReadFiles, aReaderHoldsTheWholeReadsFilesOnlyWhileTheReadRuns)
{
    ReadFileMap files;
    // Stands for the pointer a reader keeps; the guard sets it on construction and puts it back to
    // null when it goes out of scope.
    ReadFileMap* current = nullptr;
    {
        const imagereadfiles::WholeReadFiles during(current, &files);
        EXPECT_EQ(current, &files);
    }
    EXPECT_EQ(current, nullptr);
    try {
        const imagereadfiles::WholeReadFiles during(current, &files);
        // The guard is destroyed while the exception unwinds, so a read that breaks off leaves no
        // pointer to a map that may soon be gone.
        throw std::runtime_error("stopped");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(current, nullptr);
}

TEST_F(ImageReadFiles, theManagementFilesOfAFolderAreTakenByTheirNamesAndNoOtherFile)
{
    READFILE_INFO xml{"/media/disk1/BORING/BORING.XML", 0, 0, 1, false};
    READFILE_INFO dtd{"/media/disk1/BORING/BED0100.DTD", 0, 0, 1, false};
    READFILE_INFO other{"/media/disk1/REPORT/BORING.XML", 0, 0, 1, false};
    ReadFileMap files{{"BORING/BORING.XML", &xml}, {"BORING/BED0100.DTD", &dtd}, {"REPORT/BORING.XML", &other},
                      {"BORING/BED0100.XSL", nullptr}};

    // Folder and names match in any case. The empty name and the key without an entry are passed
    // over, and the names after them are still handled, as the DTD at the end of the list shows.
    imagereadfiles::takeFiles(files, "Boring", {"boring.xml", "", "BED0100.XSL", "BED0100.DTD"});

    EXPECT_TRUE(xml.taken);
    EXPECT_TRUE(dtd.taken);
    // The same file name in another folder stays untouched, because the folder is part of the key.
    EXPECT_FALSE(other.taken);
}

TEST_F(ImageReadFiles, aNamedFileBesideTheManagementFileIsTakenAsTheMediumWritesItAndNeverThroughALink)
{
    const fs::path folder = root / "medium" / "Boring";
    write(folder / "Log" / "b1.pdf", "%PDF");
    write(root / "outside.pdf", "%PDF");
    fs::create_symlink(root / "outside.pdf", folder / "Log" / "B2.PDF");

    // The answer carries the medium's own spelling, Log/b1.pdf, for a name given as LOG/B1.PDF.
    EXPECT_EQ(imagereadfiles::fileBeside(folder.string(), "LOG/B1.PDF"), (folder / "Log" / "b1.pdf").string());
    // A missing file is named for the check to report.
    EXPECT_EQ(imagereadfiles::fileBeside(folder.string(), "LOG/B3.PDF"), (folder / "LOG" / "B3.PDF").string());
    EXPECT_EQ(imagereadfiles::fileBeside(folder.string(), "Log/B2.PDF"), "");
    // From medium/Boring the two steps up lead to root/outside.pdf, which exists. The name is
    // refused for leaving the folder, not for a missing file.
    EXPECT_EQ(imagereadfiles::fileBeside(folder.string(), "../../outside.pdf"), "");
    // Nor through a linked folder, not even for a file missing behind it.
    fs::create_directory_symlink(root, folder / "Linked");
    // The file itself is a regular one here; the link is the folder on the way to it.
    EXPECT_EQ(imagereadfiles::fileBeside(folder.string(), "Linked/outside.pdf"), "");
    // A missing file in a real folder, such as B3.PDF above, still gets a path. Behind a link the
    // answer stays empty.
    EXPECT_EQ(imagereadfiles::fileBeside(folder.string(), "Linked/MISSING.PDF"), "");
}

using ImageReadMedia = checktest::CheckProduct;

// -1 means the object has no medium role at all, which is kept apart from 0, a role without a
// known medium. The cast to a reference throws if the role is of another class.
int mediumNumberOf(IPelna* object)
{
    return object->hasRole(ROLE_MEDIA) ? dynamic_cast<PelnaMedia&>(object->getRole(ROLE_MEDIA)).getMediaNum() : -1;
}

TEST_F(ImageReadMedia, theSchemaAReaderCopiesByIsTheLoadedVersionOfItsType)
{
    SchemaMaster* version = imagereadfiles::schemaVersion(1, "1.00");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getXMLName(), "CHK.XML");
    // An unknown version of a known type gives null, and so does an unknown type below; no other
    // version is put in its place.
    EXPECT_EQ(imagereadfiles::schemaVersion(1, "9.99"), nullptr);
    EXPECT_EQ(imagereadfiles::schemaVersion(42, "1.00"), nullptr);
}

TEST_F(ImageReadMedia, theReadFolderIsThePreparationsWithTheReadersFolderMadeInIt)
{
    const std::string temp = ImageReadDataCreater(checktest::PRODUCT).getTemporaryPath();
    ASSERT_FALSE(temp.empty());

    // The reader's subfolder is created, but the answer is the read folder itself. An empty name
    // just returns that folder.
    EXPECT_EQ(imagereadfiles::readFolder("BORING/TEST"), temp);
    EXPECT_TRUE(fs::is_directory(fs::path(temp) / "BORING" / "TEST"));
    EXPECT_EQ(imagereadfiles::readFolder(""), temp);
    // No medium is read in this test, so it removes the folder itself and checks that this works.
    EXPECT_TRUE(readfolder::remove(temp));
}

TEST_F(ImageReadMedia, anObjectTakesTheMediumOfItsFileOnceOrAsOftenAsAsked)
{
    READFILE_INFO a{"/media/disk2/REPORT/A.PDF", 0, 0, 2, false};
    ReadFileMap files{{"REPORT/A.PDF", &a}};
    IPelna* first = report("REPORT/A.PDF", folderNode);
    IPelna* second = report("REPORT/a.pdf", folderNode);
    IPelna* third = report("REPORT/A.PDF", folderNode);
    IPelna* unlisted = report("REPORT/C.PDF", folderNode);
    IPelna* given = report("REPORT/D.PDF", folderNode);

    // With true the entry serves one object: the first call gives the medium number and marks the
    // entry as taken.
    imagereadfiles::addMediumRole(*first, files, "Report/a.pdf", true);
    EXPECT_EQ(mediumNumberOf(first), 2);
    EXPECT_TRUE(a.taken);
    imagereadfiles::addMediumRole(*second, files, "REPORT/A.PDF", true);
    // The entry was already taken, so the second object still gets the role, but with number 0.
    EXPECT_EQ(mediumNumberOf(second), 0);
    // With false the taken flag does not matter, and the same entry gives its number again.
    imagereadfiles::addMediumRole(*third, files, "REPORT/A.PDF", false);
    EXPECT_EQ(mediumNumberOf(third), 2);
    imagereadfiles::addMediumRole(*unlisted, files, "REPORT/C.PDF", false);
    // A path that is not in the map also leads to a role with number 0, not to a missing role.
    EXPECT_EQ(mediumNumberOf(unlisted), 0);
    // This overload is given the number directly and needs no map.
    imagereadfiles::addMediumRole(*given, 3);
    EXPECT_EQ(mediumNumberOf(given), 3);
}

}  // namespace
