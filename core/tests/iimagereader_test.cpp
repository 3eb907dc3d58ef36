// The defaults of the image reader that rule modules build on.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/rules/iimagereader.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "checkfixture.h"

using namespace brisco;
using namespace checktest;

namespace {

// Overrides just enough to be instantiated, so the other answers are the base class's defaults.
// getFileNameTag is made callable for the tests.
class PlainReader : public IImageReader {
public:
    explicit PlainReader(IRule* rule) : IImageReader(rule) {}
    bool readImageAssistFile(std::string, READIMAGE_INFO*) override { return false; }
    unsigned getSchemaType() override { return 1; }
    using IImageReader::getFileNameTag;
};

// Adds the answers that addMediaRole needs: which types receive a medium and below which folder
// their files lie. The folder is a plain member so that a test can change it between two calls.
class FolderReader : public PlainReader {
public:
    using PlainReader::PlainReader;
    void setPelnaID(std::set<unsigned>& ids) override { ids = {T_REPORT}; }
    bool IsXMLorDTD(unsigned) override { return false; }
    std::string getRegFolder() override { return folder; }
    unsigned getRegPelnaID() override { return T_FOLDER; }
    std::string folder = "REPORT";
};

using ImageReaderTest = CheckProduct;

// Gives -1 for an object without a medium role, which keeps it apart from 0, the number of an
// object whose file was not found in the map.
int mediaOf(IPelna* object)
{
    return object->hasRole(ROLE_MEDIA) ? dynamic_cast<PelnaMedia&>(object->getRole(ROLE_MEDIA)).getMediaNum() : -1;
}

TEST_F(ImageReaderTest, DefaultsReadNothing)
{
    PlainReader reader(&rule);
    ReadFileMap files;
    EXPECT_FALSE(reader.readAllImage("a", "b", files, 1, 1));
    EXPECT_FALSE(reader.readAllUserFolder(1, "a", files, 1));
    EXPECT_FALSE(reader.readPartUserFolder(1, "a"));
    EXPECT_FALSE(reader.readImageXMLFile("a", nullptr));
    std::vector<CheckResult> results;
    EXPECT_FALSE(reader.checkStruct(results, "a"));
    EXPECT_TRUE(results.empty());
    IImageReader::ConvertList list;
    // The two conversion steps succeed by default, unlike the reading functions above: having
    // nothing to convert is no failure.
    EXPECT_TRUE(reader.createConvertList("a", list) && reader.readConvertFile(list, "a", false));
    EXPECT_EQ(reader.getXMLName(), "CHK.XML");
    EXPECT_EQ(reader.getSchemaName(), "CHK.DTD");
    EXPECT_EQ(reader.getXSLName(), "CHK.XSL");
    EXPECT_EQ(reader.getFileNameTag(T_REPORT), "ファイル名");
    EXPECT_EQ(reader.getFileNameTag(T_PLAIN), "");
    // No ids: no medium roles.
    IPelna* object = report("a.pdf", folderNode);
    // The report exists before the call, so the missing role comes from the empty set of ids and
    // not from a lack of objects.
    reader.addMediaRole(files);
    EXPECT_FALSE(object->hasRole(ROLE_MEDIA));
}

// The tag is asked for every record of a read; a master loaded again gives the new answer.
TEST_F(ImageReaderTest, FileNameTagFollowsReloadedMasters)
{
    PlainReader reader(&rule);
    ASSERT_EQ(reader.getFileNameTag(T_REPORT), "ファイル名");
    // Asked a second time so that an answer the reader may keep is already in use before the
    // masters change.
    ASSERT_EQ(reader.getFileNameTag(T_REPORT), "ファイル名");

    const std::filesystem::path schemaFile = masters / "schema" / "CHK" / "V100" / "SCHEMAMST.XML";
    std::string schema = readText(schemaFile);
    const std::string named = "<項目名>ファイル名</項目名>";
    // Stops with a clear failure if the master no longer holds this text, as replace would throw
    // for a position that was not found.
    ASSERT_NE(schema.find(named), std::string::npos);
    schema.replace(schema.find(named), named.size(), "<項目名>成果品名</項目名>");
    writeText(schemaFile, schema);
    freshSchemas();
    EXPECT_EQ(reader.getFileNameTag(T_REPORT), "成果品名");

    // The report type moved to a section without a file name element.
    const std::filesystem::path typesFile = masters / "PELNATYPE.XML";
    std::string types = readText(typesFile);
    const std::size_t report = types.find("<pelnaID>300</pelnaID>");
    const std::string section = "<schemaSectionID>2</schemaSectionID>";
    // The search starts at the report's id, so the section changed is the first one after it and
    // not that of an earlier type. If the id itself is missing, this search finds nothing either
    // and the check below catches both.
    const std::size_t at = types.find(section, report);
    ASSERT_NE(at, std::string::npos);
    types.replace(at, section.size(), "<schemaSectionID>7</schemaSectionID>");
    writeText(typesFile, types);
    IMaster* master = CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_PELNATYPE});
    // The master is loaded again in place while the reader stays the same, so the reader has to
    // notice the change by itself.
    ASSERT_TRUE(master->load(typesFile.string(), true));
    EXPECT_EQ(reader.getFileNameTag(T_REPORT), "");
}

TEST_F(ImageReaderTest, MediumNumbersFromTheFileMap)
{
    IPelna* listed = report("REPORT/A.PDF", folderNode);
    IPelna* otherCase = report("REPORT/b.pdf", folderNode);
    // The fourth value is the medium number, 2 for a and 1 for b. The last one is the taken flag,
    // which starts as false.
    READFILE_INFO a{"", 0, 0, 2, false};
    READFILE_INFO b{"", 0, 0, 1, false};
    // The map holds pointers to the two local records, which is how the test sees the flag that
    // addMediaRole sets.
    ReadFileMap files{{"REPORT/A.PDF", &a}, {"REPORT/B.PDF", &b}};
    FolderReader reader(&rule);
    reader.addMediaRole(files);
    EXPECT_EQ(mediaOf(listed), 2);
    EXPECT_TRUE(a.taken);
    // The file differs from its key only in letter case. It gets a role with the number 0, and the
    // record in the map stays untaken.
    EXPECT_EQ(mediaOf(otherCase), 0) << "keys compare exactly";
    EXPECT_FALSE(b.taken);

    // With an empty folder the key is the bare file name, so REPORT/A.PDF is now looked up as
    // A.PDF.
    reader.folder = "";
    ReadFileMap names{{"A.PDF", &b}};
    reader.addMediaRole(names);
    // The object already had the number 2 from the first call, and the second call replaces it
    // with 1.
    EXPECT_EQ(mediaOf(listed), 1);
}

TEST_F(ImageReaderTest, ClearsTheFirstRecordOfAType)
{
    IPelna* first = report("a.pdf", folderNode);
    IPelna* second = report("b.pdf", folderNode);
    set(first, "略称", "A");
    set(second, "略称", "B");
    PlainReader reader(&rule);
    EXPECT_TRUE(reader.clearTagDataFromParentTag(T_REPORT, "報告書ファイル"));
    EXPECT_EQ(dynamic_cast<PelnaXmlData&>(first->getRole(ROLE_XMLDATA)).getData("略称"), "");
    // The second record has the same type and the same tag, yet it keeps its value: clearing stops
    // after the first.
    EXPECT_EQ(dynamic_cast<PelnaXmlData&>(second->getRole(ROLE_XMLDATA)).getData("略称"), "B");
    EXPECT_FALSE(reader.clearTagDataFromParentTag(T_PLAIN, "報告書ファイル"));
}

}  // namespace
