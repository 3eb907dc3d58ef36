// The levelling folder read back from a delivery medium: its entries and files registered from
// the medium, the OTHRS entries given their subdivision, 1.00's manual files, the medium numbers
// of a listed medium, the project-file form, older media cut into sections and put together
// again, and hostile management files that change nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/rules/assistfilemaster.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/irule.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/tests/refusedchange.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "levelfixture.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/surveykind/kindobjects.h"
#include "rules/rules_level_100/imagereader.h"

namespace fs = std::filesystem;
using namespace brisco;
using leveltest::PRODUCT;

namespace {

const char* const DTD_OF[] = {"SUIJUN01.DTD", "SUIJUN02.DTD", "SUIJUN03.DTD"};

// One result entry of a management file: division, subdivision folder, result name, files.
struct MediumEntry {
    std::string division;
    std::string subdivision;
    std::string name;
    std::vector<std::string> files;
};

class LevelImageRead : public leveltest::LevelFixture, public ::testing::WithParamInterface<leveltest::Edition> {
protected:
    LevelImageRead() : LevelFixture(GetParam()) {}

    int edition() const
    {
        const std::string name = GetParam().name;
        return name == "V100" ? 0 : name == "V110" ? 1 : 2;
    }

    IRule* rule()
    {
        auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, 6019));
        return getRules();
    }

    std::unique_ptr<IImageReader> reader() { return std::unique_ptr<IImageReader>(rule()->createImageReader()); }

    // The management file of the edition with the entries, as a medium holds it.
    std::string managementFile(const std::vector<MediumEntry>& entries, const std::string& extra = {})
    {
        const bool oneHundred = edition() == 0;
        const std::string entryName = oneHundred ? "測量成果詳細情報" : "測量成果情報";
        const std::string fileName = oneHundred ? "測量成果ファイル情報" : "成果ファイル情報";
        std::string body;
        for (const MediumEntry& entry : entries) {
            body += "<" + entryName + "><測量区分フォルダ名>SUIJUN</測量区分フォルダ名><測量成果区分フォルダ名>" +
                    entry.division + "</測量成果区分フォルダ名>";
            if (!entry.subdivision.empty())
                body += "<測量細区分フォルダ名>" + entry.subdivision + "</測量細区分フォルダ名>";
            body += "<測量成果名称>" + entry.name + "</測量成果名称>";
            if (oneHundred)
                body += "<測量成果ファイル数>" + std::to_string(entry.files.size()) + "</測量成果ファイル数>";
            for (const std::string& file : entry.files)
                body += "<" + fileName + "><測量成果ファイル名>" + file + "</測量成果ファイル名></" + fileName + ">";
            body += "</" + entryName + ">";
        }
        const std::string other = "<その他><受注者説明文>読込んだ説明</受注者説明文></その他>";
        const std::string root = oneHundred ? "SUIJUN" : "SURV_DATA";
        const std::string version = oneHundred ? "1.0" : edition() == 1 ? "1.1" : "2.0";
        if (oneHundred)
            body = "<測量成果情報><測量成果種類数>" + std::to_string(entries.size()) + "</測量成果種類数>" + body +
                   "</測量成果情報>";
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE " + root + " SYSTEM \"" + DTD_OF[edition()] + "\"" +
               extra + "><" + root + " DTD_version=\"" + version + "\">" + body + other + "</" + root + ">";
    }

    // A medium DISK01 with the management file and the named files below its kind folder.
    fs::path writeMedium(const std::string& xml, const std::vector<std::string>& files)
    {
        const fs::path kind = root / "media" / "DISK01" / "SURVEY" / "SUIJUN";
        fs::create_directories(kind);
        reporttest::writeFile(kind / "SUIJUN.XML", xml);
        for (const std::string& file : files) {
            fs::create_directories((kind / file).parent_path());
            reporttest::writeFile(kind / file, "result " + file);
        }
        return kind / "SUIJUN.XML";
    }

    std::string pathOf(IPelna* file)
    {
        return file && file->hasRole(ROLE_REALFILE) ? dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath()
                                                     : std::string();
    }

    // The files of the result entries of the type, by their path.
    std::vector<std::string> filePaths(unsigned type)
    {
        std::vector<std::string> paths;
        for (IPelna* file : all(type))
            paths.push_back(pathOf(file));
        return paths;
    }

    // The core's copy of a medium: the management file with the entries below the temporary
    // folder; the list holds the management file on DISK02 and `listed` under the key of
    // WORK/SUIJUN_A/SKAKB001.PDF on the medium.
    ReadFileMap listMedium(const std::vector<MediumEntry>& entries, const fs::path& listed, unsigned medium)
    {
        fs::create_directories(temporary() / "SURVEY" / "SUIJUN");
        reporttest::writeFile(temporary() / "SURVEY" / "SUIJUN" / "SUIJUN.XML", managementFile(entries));
        reporttest::writeFile(listed, "listed");
        listedFile.path = listed.string();
        listedFile.mediaNum = medium;
        listedManagement.path = (root / "media" / "DISK02" / "SURVEY" / "SUIJUN" / "SUIJUN.XML").string();
        return {{"SURVEY/SUIJUN/WORK/SUIJUN_A/SKAKB001.PDF", &listedFile}, {"SURVEY/SUIJUN/SUIJUN.XML", &listedManagement}};
    }
    fs::path temporary() const { return root / "temporary"; }

    READFILE_INFO listedFile;
    READFILE_INFO listedManagement;

    std::vector<MediumEntry> usualEntries()
    {
        return {{"WORK", "SUIJUN_A", "観測手簿", {"SKAKB001.PDF", "SKAKB002.PDF"}},
                {"OTHRS", "", "精度管理表", {"SOCSK001.PDF"}}};
    }
    std::vector<std::string> usualFiles() { return {"WORK/SUIJUN_A/SKAKB001.PDF", "WORK/SUIJUN_A/SKAKB002.PDF", "OTHRS/SOCSK001.PDF"}; }
};

TEST_P(LevelImageRead, aMediumFolderReadsBackWithItsFilesAndTheOthrsSubdivision)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(addSubdivision(), nullptr);
    const fs::path xml = writeMedium(managementFile(usualEntries()), usualFiles());
    READIMAGE_INFO info;
    info.flag = true;
    const unsigned steps = stack->getUndoListCount();
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(reader()->readImageXMLFile(xml.string(), &info));
    // What the reader runs leaves nothing to undo, and asks nothing: an entry registered into its
    // subdivision's folder is related to the subdivision once.
    EXPECT_EQ(stack->getUndoListCount(), steps);
    EXPECT_EQ(boxes.shown().size(), 0u) << boxes.shown().front().text;
    ASSERT_EQ(all(6022).size(), 3u);
    EXPECT_EQ(surveykind::relatedOfType(first(6025), 6022), std::vector<IPelna*>{all(6022).front()});

    const fs::path kind = xml.parent_path();
    ASSERT_EQ(all(6025).size(), 1u);
    EXPECT_EQ(data(first(6025), "測量成果名称"), "観測手簿");
    EXPECT_EQ(first(6025)->getTreeMainRef()->getParentNode()->getReference()->getName(), "SUIJUN_A");
    EXPECT_EQ(filePaths(6026), (std::vector<std::string>{(kind / "WORK/SUIJUN_A/SKAKB001.PDF").string(),
                                                         (kind / "WORK/SUIJUN_A/SKAKB002.PDF").string()}));
    EXPECT_EQ(filePaths(6033), std::vector<std::string>{(kind / "OTHRS/SOCSK001.PDF").string()});
    // C is the third subdivision.
    EXPECT_EQ(data(first(6032), "測量細区分情報"), "水準測量C");
    EXPECT_EQ(data(first(6020), "受注者説明文"), "読込んだ説明");
}

// The OTHRS entry's subdivision from the character at the "?" of its first file's name.
struct SubdivisionCase {
    const char* file;
    unsigned subdivisions;
    const char* expected;
};

TEST_P(LevelImageRead, theOthrsSubdivisionFollowsTheCharacterOfItsFirstFile)
{
    // In the order of the subdivision records there are.
    const SubdivisionCase cases[] = {
        {"SOCSK001.PDF", 2, ""},
        {"SOCSK001.PDF", 4, "水準測量C"},
        {"SOASK001.PDF", 4, "水準測量A"},
        // 5 is index 31: four records are too few
        {"SO5SK001.PDF", 4, ""},
        // no character at the "?"
        {"SO", 4, ""},
    };
    for (const SubdivisionCase& c : cases) {
        SCOPED_TRACE(c.file);
        while (all(6022).size() < c.subdivisions)
            ASSERT_NE(addSubdivision(), nullptr);
        for (IPelna* earlier : all(6032))
            ASSERT_TRUE(remove(earlier));
        const fs::path xml =
            writeMedium(managementFile({{"OTHRS", "", "精度管理表", {c.file}}}), {std::string("OTHRS/") + c.file});
        READIMAGE_INFO info;
        ASSERT_TRUE(reader()->readImageXMLFile(xml.string(), &info));
        ASSERT_EQ(all(6032).size(), 1u);
        EXPECT_EQ(data(first(6032), "測量細区分情報"), c.expected);
    }
}

TEST_P(LevelImageRead, theFilesDirectlyInWorkAreOfferedToTheRegistrationAndLinksNeverFollowed)
{
    const fs::path xml = writeMedium(managementFile(usualEntries()), usualFiles());
    const fs::path work = xml.parent_path() / "WORK";
    reporttest::writeFile(work / "A.TXT", "manual a");
    reporttest::writeFile(work / "B.TXT", "manual b");
    fs::create_directories(work / "SUB");
    reporttest::writeFile(work / "SUB" / "C.TXT", "below");
    // A link on the medium is never followed.
    reporttest::writeFile(root / "outside.txt", "not the medium's");
    fs::create_symlink(root / "outside.txt", work / "LINK.TXT");
    READIMAGE_INFO info;
    ASSERT_TRUE(reader()->readImageXMLFile(xml.string(), &info));

    std::vector<std::string> manual;
    for (TreeNode* node = first(6023)->getTreeMainRef()->getFirstChild(); node; node = node->getNextSibling()) {
        if (node->getReference() && node->getReference()->hasRole(ROLE_REALFILE))
            manual.push_back(pathOf(node->getReference()));
    }
    // 1.00 registers A.TXT and B.TXT in WORK; 1.10 and 2.00 register no file of WORK's own. No
    // edition takes the link or the file below SUB.
    const std::vector<std::string> registered{(work / "A.TXT").string(), (work / "B.TXT").string()};
    EXPECT_EQ(manual, edition() == 0 ? registered : std::vector<std::string>{});
}

// A file lying directly in a medium's WORK whose registration fails is named in the log tab, each
// one, and the next is still offered; nothing of them stays registered.
TEST_P(LevelImageRead, aWorkFileThatCannotBeRegisteredIsNamed)
{
    const fs::path xml = writeMedium(managementFile(usualEntries()), usualFiles());
    const fs::path work = xml.parent_path() / "WORK";
    reporttest::writeFile(work / "A.TXT", "manual a");
    reporttest::writeFile(work / "B.TXT", "manual b");
    IPelna* workFolder = first(6023);
    ASSERT_NE(workFolder, nullptr);
    const auto childrenOf = [](IPelna* folder) {
        std::size_t count = 0;
        for (TreeNode* node = folder->getTreeMainRef()->getFirstChild(); node; node = node->getNextSibling())
            ++count;
        return count;
    };
    const std::size_t children = childrenOf(workFolder);
    window.log.clear();
    {
        fwtest::RefusedChange refused(PRODUCT, 24682);
        surveykind::registerWorkFiles(workFolder->getTreeMainRef()->getParentNode(), 6023,
                                      (root / "media" / "DISK01").string(), "SUIJUN");
        EXPECT_EQ(refused.refused(), 2u);
    }
    std::vector<std::string> log;
    for (const designtest::LogEntry& entry : window.log)
        log.push_back(entry.title + ": " + entry.content);
    std::vector<std::string> expected;
    for (const char* name : {"A.TXT", "B.TXT"})
        expected.push_back("イメージ読込: 「" + (work / name).string() + "」は登録できなかったため読み込みません。");
    EXPECT_EQ(log, expected);
    EXPECT_EQ(childrenOf(workFolder), children);
}

// A result file, its sub-folder or the WORK folder linked out of the medium: a part read takes no
// path behind the link and names it; a whole read takes no path beside the management file
// through a link the medium's walk left out.
TEST_P(LevelImageRead, nothingBehindALinkIsReadAndAPartReadNamesIt)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(addSubdivision(), nullptr);
    const fs::path outside = root / "outside";
    const fs::path kind = root / "media" / "DISK01" / "SURVEY" / "SUIJUN";
    struct Case {
        const char* what;
        fs::path link;  // below the kind folder
    };
    // What an earlier read registered goes first.
    const auto clear = [this] {
        for (unsigned type : {6025u, 6026u})
            for (IPelna* earlier : all(type))
                ASSERT_TRUE(remove(earlier));
    };
    const Case cases[] = {
        {"linked result file", "WORK/SUIJUN_A/SKAKB001.PDF"},
        {"linked sub-folder", "WORK/SUIJUN_A"},
        {"linked WORK folder", "WORK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "media");
        fs::remove_all(outside);
        const fs::path xml = writeMedium(managementFile(usualEntries()), usualFiles());
        fs::create_directories(outside);
        fs::rename(kind / c.link, outside / c.link.filename());
        if (fs::is_directory(outside / c.link.filename()))
            fs::create_directory_symlink(outside / c.link.filename(), kind / c.link);
        else
            fs::create_symlink(outside / c.link.filename(), kind / c.link);
        ASSERT_NO_FATAL_FAILURE(clear());
        window.log.clear();
        READIMAGE_INFO info;
        info.flag = true;
        ASSERT_TRUE(reader()->readImageXMLFile(xml.string(), &info));
        for (const std::string& path : filePaths(6026))
            EXPECT_NE(path.rfind((kind / c.link).string(), 0), 0u) << path;
        // Named once, and no other cause given for the files it left out.
        EXPECT_EQ(window.links(), std::vector<std::string>{"「" + (kind / c.link).string() + "」はリンクのため読み込みません。"});
        for (const designtest::LogEntry& entry : window.log)
            EXPECT_EQ(entry.title.find("測量成果ファイル名"), std::string::npos) << entry.title << ": " << entry.content;
    }

    // A whole read: the second file stands beside the listed management file as a link.
    const fs::path listed = root / "media" / "DISK02" / "SURVEY" / "SUIJUN" / "WORK" / "SUIJUN_A" / "SKAKB001.PDF";
    ReadFileMap files = listMedium({{"WORK", "SUIJUN_A", "観測手簿", {"SKAKB001.PDF", "SKAKB002.PDF"}}}, listed, 2);
    reporttest::writeFile(outside / "SKAKB002.PDF", "not the medium's");
    fs::create_symlink(outside / "SKAKB002.PDF", listed.parent_path() / "SKAKB002.PDF");
    ASSERT_NO_FATAL_FAILURE(clear());
    ASSERT_TRUE(reader()->readAllImage((root / "media" / "DISK02").string(), temporary().string(), files, 2, 2));
    EXPECT_EQ(filePaths(6026), std::vector<std::string>{listed.string()});
}

TEST_P(LevelImageRead, aListedMediumGivesTheFilesTheirListedPathsAndMediumNumbers)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(addSubdivision(), nullptr);
    // The files where the list says they are.
    const fs::path listed = root / "media" / "DISK02" / "SURVEY" / "SUIJUN" / "WORK" / "SUIJUN_A" / "SKAKB001.PDF";
    ReadFileMap files = listMedium({{"WORK", "SUIJUN_A", "観測手簿", {"SKAKB001.PDF", "skakb002.pdf"}}}, listed, 2);
    reporttest::writeFile(root / "media" / "DISK02" / "SURVEY" / "SUIJUN" / "WORK" / "SUIJUN_A" / "skakb002.pdf", "x");

    ASSERT_TRUE(reader()->readAllImage((root / "media" / "DISK02").string(), temporary().string(), files, 2, 2));
    std::vector<std::string> paths = filePaths(6026);
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front(), listed.string());
    EXPECT_TRUE(listedFile.taken);
    auto& media = dynamic_cast<PelnaMedia&>(first(6026)->getRole(ROLE_MEDIA));
    EXPECT_EQ(media.getMediaNum(), 2);
    // The lower-case name is not in the list: every edition finds it beside the listed management
    // file (1.00 and 1.10 took it by a path relative to no folder, which registered nothing).
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths.back(), (root / "media" / "DISK02" / "SURVEY" / "SUIJUN" / "WORK" / "SUIJUN_A" / "skakb002.pdf").string());
}

// The core lists a medium's files by their upper-case names: a file the management file names in
// another case takes its listed path too.
TEST_P(LevelImageRead, aListedFileNamedInAnotherCaseTakesItsListedPath)
{
    ASSERT_NE(addSubdivision(), nullptr);
    // Not beside the management file: a later medium.
    const fs::path listed = root / "media" / "DISK03" / "SURVEY" / "SUIJUN" / "WORK" / "SUIJUN_A" / "skakb001.pdf";
    ReadFileMap files = listMedium({{"WORK", "SUIJUN_A", "観測手簿", {"skakb001.pdf"}}}, listed, 3);

    ASSERT_TRUE(reader()->readAllImage((root / "media" / "DISK02").string(), temporary().string(), files, 2, 3));
    EXPECT_EQ(filePaths(6026), std::vector<std::string>{listed.string()});
}

// A later medium of the delivery may hold no levelling file: nothing is read, and the read of the
// medium goes on.
TEST_P(LevelImageRead, aListedMediumWithoutTheKindReadsNothing)
{
    const fs::path temporary = root / "temporary";
    fs::create_directories(temporary);
    ReadFileMap files;
    const std::string before = snapshot();
    EXPECT_FALSE(reader()->readAllImage(root.string(), temporary.string(), files, 1, 1));
    EXPECT_EQ(difference(before, snapshot()), "");
}

TEST_P(LevelImageRead, theProjectFileFormReadsOnlyTheKindsItem)
{
    const std::string section = edition() == 0 ? "<SUIJUN><その他><受注者説明文>項目の説明</受注者説明文></その他></SUIJUN>"
                                               : "<SURV_DATA><その他><受注者説明文>項目の説明</受注者説明文></その他></SURV_DATA>";
    const fs::path other = root / "other.qds";
    reporttest::writeFile(other, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><pelnadata><pelnaitem pelnaid=\"6000\">" +
                                     section + "</pelnaitem></pelnadata>");
    READIMAGE_INFO info;
    info.flag = true;
    EXPECT_FALSE(reader()->readImageAssistFile(other.string(), &info));
    const fs::path broken = root / "broken.qds";
    reporttest::writeFile(broken, "not xml at all <");
    EXPECT_FALSE(reader()->readImageAssistFile(broken.string(), &info));
    EXPECT_EQ(data(first(6020), "受注者説明文"), "");

    const fs::path good = root / "good.qds";
    reporttest::writeFile(good, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><pelnadata><pelnaitem pelnaid=\"6019\">" + section +
                                    "</pelnaitem></pelnadata>");
    EXPECT_TRUE(reader()->readImageAssistFile(good.string(), &info));
    EXPECT_EQ(data(first(6020), "受注者説明文"), "項目の説明");
}

// Hostile management files: refused whole, the project as it was, nothing outside the medium taken.
struct HostileCase {
    const char* name;
    std::vector<MediumEntry> entries;
    std::string doctypeExtra;
    bool otherRoot;
};

TEST_P(LevelImageRead, aHostileManagementFileChangesNothing)
{
    reporttest::writeFile(root / "media" / "outside.pdf", "outside");
    const HostileCase cases[] = {
        {"dot-dot file", {{"WORK", "SUIJUN_A", "観測手簿", {"../../../outside.pdf"}}}, "", false},
        {"absolute file", {{"WORK", "SUIJUN_A", "観測手簿", {"/etc/passwd"}}}, "", false},
        {"dot-dot subdivision", {{"WORK", "..", "観測手簿", {"SKAKB001.PDF"}}}, "", false},
        {"dot-dot division", {{"../..", "", "観測手簿", {"outside.pdf"}}}, "", false},
        {"external entity", {{"WORK", "SUIJUN_A", "&secret;", {"SKAKB001.PDF"}}},
         " [<!ENTITY secret SYSTEM \"/etc/passwd\">]", false},
        {"other root", usualEntries(), "", true},
    };
    ASSERT_NE(addSubdivision(), nullptr);
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string xml = managementFile(c.entries, c.doctypeExtra);
        if (c.otherRoot) {
            // the root of another edition
            const std::string mine = edition() == 0 ? "SUIJUN" : "SURV_DATA";
            const std::string other = edition() == 0 ? "SURV_DATA" : "SUIJUN";
            for (std::size_t at = xml.find(mine); at != std::string::npos; at = xml.find(mine, at + other.size()))
                xml.replace(at, mine.size(), other);
        }
        const fs::path file = writeMedium(xml, usualFiles());
        const std::string before = snapshot();
        READIMAGE_INFO info;
        bool read = false;
        try {
            read = reader()->readImageXMLFile(file.string(), &info);
        } catch (const PelnaCoreException&) {
            read = false;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(difference(before, snapshot()), "");
    }
}

// Older media: cut into section documents by the reader of their version, put together and read
// by the reader of the project's.
TEST_P(LevelImageRead, anOlderMediumIsCutIntoSectionsInDocumentOrder)
{
    const fs::path xml = writeMedium(
        managementFile({{"WORK", "SUIJUN_A", "観測手簿", {"SKAKB001.PDF", "SKAKB002.PDF"}},
                        {"OTHRS", "", "精度管理表", {"SOASK001.PDF", "SOASK002.PDF"}},
                        {"TEMP", "", "何か", {"X.PDF"}}}),
        {});
    IImageReader::ConvertList list;
    ASSERT_TRUE(reader()->createConvertList(xml.string(), list));
    std::vector<unsigned> types;
    for (auto& [document, type] : list) {
        types.push_back(type);
        delete document;
    }
    if (edition() == 0) {
        // 1.00 types the entries by their division; TEMP gives no type.
        EXPECT_EQ(types, (std::vector<unsigned>{6020, 6025, 6026, 6026, 6032, 6033, 6033, 0, 0}));
    } else if (edition() == 1) {
        EXPECT_EQ(types, (std::vector<unsigned>{6020, 6025, 6026, 6026, 6025, 6026, 6026, 6025, 6026}));
    } else {
        EXPECT_EQ(types, std::vector<unsigned>{});
    }
}

// The run of a repeated element of the other information (予備) of an older medium keeps each of
// its values, in order, in the kind's section; 2.00 reads its own version without sections.
TEST_P(LevelImageRead, anOlderMediumKeepsEveryValueOfARepeatedElementInItsOrder)
{
    std::string xml = managementFile({{"WORK", "SUIJUN_A", "観測手簿", {"SKAKB001.PDF"}}});
    const std::string other = "読込んだ説明</受注者説明文>";
    xml.replace(xml.find(other), other.size(), other + "<予備>予備A</予備><予備>予備B</予備>");
    IImageReader::ConvertList list;
    ASSERT_TRUE(reader()->createConvertList(writeMedium(xml, {}).string(), list));
    std::vector<std::string> spares;
    std::vector<std::string> explanations;
    for (auto& [document, type] : list) {
        std::list<std::string> values;
        document->getXmlData("予備", values);
        for (const std::string& value : values) {
            if (!value.empty())
                spares.push_back(value);
        }
        const std::string explanation = document->getXmlData("受注者説明文");
        if (!explanation.empty())
            explanations.push_back(explanation);
        delete document;
    }
    if (edition() == 2) {
        EXPECT_EQ(spares, std::vector<std::string>{});
        return;
    }
    EXPECT_EQ(spares, (std::vector<std::string>{"予備A", "予備B"}));
    EXPECT_EQ(explanations, std::vector<std::string>{"読込んだ説明"});
}

class LevelConvertRead : public LevelImageRead {
protected:
    // A section document of the type with the values.
    XcsXmlDOMDocument* section(const std::string& text)
    {
        auto* document = XmlDocumentFactory::createDocument();
        const fs::path file = root / ("section" + std::to_string(m_sections++) + ".xml");
        reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text);
        std::list<std::string> errors;
        EXPECT_TRUE(document->load(file.string(), errors, false));
        return document;
    }

    int m_sections = 0;
};

TEST_P(LevelConvertRead, convertedSectionsArePutTogetherBeforeTheOtherInformation)
{
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(addSubdivision(), nullptr);
    const fs::path xml = writeMedium("<x/>", {"OTHRS/SOBSK001.PDF", "OTHRS/SOBSK002.PDF"});
    for (const bool withOther : {true, false}) {
        SCOPED_TRACE(withOther ? "with その他" : "without その他");
        const std::string kind = std::string("<SURV_DATA DTD_version=\"03\">") +
                                 (withOther ? "<その他><受注者説明文>変換した説明</受注者説明文></その他>" : "") + "</SURV_DATA>";
        IImageReader::ConvertList list{
            {section(kind), 6020},
            {section("<測量成果情報><測量区分フォルダ名>SUIJUN</測量区分フォルダ名><測量成果区分フォルダ名>OTHRS</測量成果区分フォルダ名>"
                     "<測量成果名称>精度管理表</測量成果名称></測量成果情報>"),
             6032},
            {section("<成果ファイル情報><測量成果ファイル名>SOBSK001.PDF</測量成果ファイル名></成果ファイル情報>"), 6033},
            {section("<成果ファイル情報><測量成果ファイル名>SOBSK002.PDF</測量成果ファイル名></成果ファイル情報>"), 6033},
        };
        const bool read = reader()->readConvertFile(list, xml.string(), true);
        for (auto& [document, type] : list)
            delete document;
        if (edition() == 0) {
            // 1.00 is never the newer version: nothing is read.
            EXPECT_TRUE(read);
            EXPECT_TRUE(all(6032).empty());
            continue;
        }
        EXPECT_TRUE(read);
        if (withOther) {
            ASSERT_EQ(all(6032).size(), 1u);
            EXPECT_EQ(filePaths(6033).size(), 2u);
            EXPECT_EQ(data(first(6032), "測量細区分情報"), "水準測量B");
            EXPECT_EQ(data(first(6020), "受注者説明文"), "変換した説明");
        } else {
            // the kind's own data only: still the one entry of the first list
            EXPECT_EQ(all(6032).size(), 1u);
        }
    }
}

TEST_P(LevelConvertRead, theExchangeRowsRenameTheSubdivisionAndFileCodesOnce)
{
    CommonMasterManager* masters = CoreMain::getCommonMasterManager(PRODUCT);
    if (!masters->getMaster({PRODUCT, MT_ASSISTFILE})) {
        auto created = std::make_unique<AssistFileMaster>(MASTER_TYPE{PRODUCT, MT_ASSISTFILE});
        created->create();
        masters->setMasterType(MT_ASSISTFILE, created.release());
    }
    {
        CommonMasterOperator master(masters->getMaster({PRODUCT, MT_ASSISTFILE}), true);
        ASSERT_TRUE(master.initData());
        MasterData entry = master.appendData();
        entry.setParam(CommonMasterOperator::PRT_TARGET, MasterItem("TEMPSURVEY"));
        entry.setParam(CommonMasterOperator::PRT_DATA, MasterItem("A"));
        entry.appendParam(CommonMasterOperator::PRT_DATA, MasterItem("B"));
        entry.setParam(CommonMasterOperator::PRT_DISP, MasterItem("WORK"));
        entry.setParam(CommonMasterOperator::PRT_CONDITION, MasterItem("SUIJUN"));
    }
    const std::string entry = edition() == 0 ? "測量成果詳細情報" : "測量成果情報";
    const std::string file = edition() == 0 ? "測量成果ファイル情報" : "成果ファイル情報";
    std::unique_ptr<XcsXmlDOMDocument> document(section(
        "<R><" + entry + "><測量成果区分フォルダ名>WORK</測量成果区分フォルダ名><測量細区分フォルダ名>A</測量細区分フォルダ名>"
        "<測量成果名称>観測手簿</測量成果名称><測量細区分情報>水準測量A</測量細区分情報><" + file +
        "><測量成果ファイル名>XXA001.TXT</測量成果ファイル名></" + file + "><" + file +
        "><測量成果ファイル名>XXA002.TXT</測量成果ファイル名></" + file + "></" + entry + "></R>"));
    auto* levelling = dynamic_cast<rules_level_100::ImageReader*>(reader().release());
    ASSERT_NE(levelling, nullptr);
    std::unique_ptr<rules_level_100::ImageReader> owned(levelling);
    ASSERT_TRUE(owned->exchangeTag(document.get()));
    const auto texts = [&](const char* element) {
        std::vector<std::string> found;
        XcsXmlNodeList list = document->getDocument().getElementsByTagName(element);
        for (int i = 0; i < list.getLength(); ++i)
            found.push_back(list.item(i).getFirstChild().getValue());
        return found;
    };
    EXPECT_EQ(texts("測量細区分フォルダ名"), std::vector<std::string>{"B"});
    EXPECT_EQ(texts("測量成果ファイル名"), (std::vector<std::string>{"XXB001.TXT", "XXB002.TXT"}));
    // Until 1.10 the subdivision information stays; 2.00 takes the new code there too.
    EXPECT_EQ(texts("測量細区分情報"), std::vector<std::string>{edition() == 2 ? "水準測量B" : "水準測量A"});
    // The rows were consumed: a second renaming changes nothing.
    document->getDocument().getElementsByTagName("測量細区分フォルダ名").item(0).getFirstChild().setValue("A");
    ASSERT_TRUE(owned->exchangeTag(document.get()));
    EXPECT_EQ(texts("測量細区分フォルダ名"), std::vector<std::string>{"A"});
}

TEST(LevelPelnaID, theDivisionFolderNameGivesTheTypesOfThe100Sections)
{
    struct Case {
        const char* name;
        const char* value;
        bool answer;
        unsigned entry;
        unsigned file;
    };
    const Case cases[] = {
        {"測量成果区分フォルダ名", "WORK", true, 6025, 6026}, {"測量成果区分フォルダ名", "DATA", true, 6025, 6026},
        {"測量成果区分フォルダ名", "OTHRS", true, 6032, 6033}, {"測量成果区分フォルダ名", "TEMP", false, 1, 2},
        {"測量成果名称", "OTHRS", true, 1, 2},
    };
    rules_level_100::ImageReader reader(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value);
        unsigned entry = 1;
        unsigned file = 2;
        EXPECT_EQ(reader.getPelnaID(c.name, c.value, entry, file), c.answer);
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(file, c.file);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, LevelImageRead,
                         ::testing::Values(leveltest::LEVEL_100, leveltest::LEVEL_110, leveltest::LEVEL_200),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Editions, LevelConvertRead,
                         ::testing::Values(leveltest::LEVEL_100, leveltest::LEVEL_110, leveltest::LEVEL_200),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
