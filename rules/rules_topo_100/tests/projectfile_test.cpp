// The kind's section of the project file in each version: saved and opened again it brings back
// every record, file and value, is written again the same, and a broken section changes nothing.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/rules/assistfileoperator.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_topo_100/topotypes.h"
#include "topofixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_topo_100;

namespace {

using topotest::PRODUCT;

class TopoProjectFile : public topotest::TopoEditions {
protected:
    void SetUp() override
    {
        TopoEditions::SetUp();
        IPelna* subdivision = addSubdivision("GENCHI_A");
        IPelna* folder = addClassFolder(6039, "GENCHI_A");
        addResult(folder, subdivision, "現地測量記録", {"one.dat", "two.dat"});
        IPelna* dataRecord = addResult(data(), subdivision, "数値地形図データ", {});
        // As the subdivision follow-up writes it when the record is related.
        set(dataRecord, "測量細区分情報", "GENCHI_A");
        addFile(dataRecord, "map.dat");
        set(first(CHIKEI_KIND.xml), "受注者説明文", "地形測量の成果");
    }

    // The kind's management file, records and files: type, name, delivery name and values.
    std::set<std::string> records()
    {
        std::set<std::string> lines;
        for (const std::string& line : snapshot()) {
            // The depth and the relations are left out: a related record hangs below its
            // subdivision folder too, and the subdivision records are the survey module's.
            std::string kept = line.substr(line.find(' ') + 1);
            for (auto at = kept.find(" ~"); at != std::string::npos; at = kept.find(" ~")) {
                const auto end = kept.find(' ', at + 2);
                kept.erase(at, end == std::string::npos ? std::string::npos : end - at);
            }
            for (const char* type : {"6035 ", "6040 ", "6041 ", "6061 ", "6062 "})
                if (kept.rfind(type, 0) == 0)
                    lines.insert(kept);
        }
        return lines;
    }

    // Saves the project, opens it again into a new tree and answers the file.
    fs::path saveAndOpen(const std::string& name)
    {
        const fs::path project = root / name;
        EXPECT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project.string()));
        removeProject();
        AssistFileOperator reader(PRODUCT);
        EXPECT_TRUE(reader.initRead(project.string()));
        buildProject();
        // The class folder stands in for the folder that the subdivision's WORK path makes.
        addClassFolder(6039, "GENCHI_A");
        EXPECT_TRUE(reader.readAssistFile());
        return project;
    }

    // The kind's item of a saved project file.
    static std::string kindSection(const fs::path& project)
    {
        const std::string text = reporttest::readFile(project);
        const auto begin = text.find("pelnaid=\"6034\"");
        const auto end = text.find("</pelnaitem>", begin);
        return begin == std::string::npos ? std::string() : text.substr(begin, end - begin);
    }
};

TEST_P(TopoProjectFile, theSectionBringsBackEveryRecordFileAndValueAndIsWrittenAgainTheSame)
{
    const std::set<std::string> before = records();
    // The management file, two records and three files.
    ASSERT_EQ(before.size(), 6u);
    const fs::path saved = saveAndOpen("first.qds");
    EXPECT_EQ(records(), before);
    const fs::path again = saveAndOpen("second.qds");
    ASSERT_FALSE(kindSection(saved).empty());
    EXPECT_EQ(kindSection(again), kindSection(saved));
}

// A project file of an earlier release names a class folder as its class master then did, one
// letter longer than a medium takes ("SATSUEI_A"): it reads under today's name.
TEST_P(TopoProjectFile, aFormerClassFolderNameReadsUnderTodaysName)
{
    IPelna* subdivision = addSubdivision("SATSUE_A");
    addResult(addClassFolder(6042, "SATSUE_A"), subdivision, "空中写真撮影記録", {"photo.dat"});
    const std::set<std::string> before = records();
    ASSERT_EQ(all(6043).size(), 1u);
    const std::string subdivisionFolder = value(all(6043).front(), "測量細区分フォルダ名");
    ASSERT_EQ(subdivisionFolder, "SATSUE_A");
    const fs::path project = root / "former.qds";
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project.string()));
    std::string text = reporttest::readFile(project);
    std::size_t renamed = 0;
    for (std::size_t at = text.find("SATSUE_A"); at != std::string::npos; at = text.find("SATSUE_A", at + 9), ++renamed)
        text.replace(at, 8, "SATSUEI_A");
    ASSERT_GT(renamed, 0u);
    reporttest::writeFile(project, text);
    removeProject();
    AssistFileOperator reader(PRODUCT);
    ASSERT_TRUE(reader.initRead(project.string()));
    buildProject();
    addClassFolder(6039, "GENCHI_A");
    addClassFolder(6042, "SATSUE_A");
    EXPECT_TRUE(reader.readAssistFile());
    EXPECT_EQ(records(), before);
    ASSERT_EQ(all(6043).size(), 1u) << "the record in the class folder";
    EXPECT_EQ(value(all(6043).front(), "測量細区分フォルダ名"), subdivisionFolder);
    ASSERT_EQ(all(6044).size(), 1u) << "its file";
}

TEST_P(TopoProjectFile, aSectionOfAnotherVersionOrNoneChangesNothing)
{
    std::unique_ptr<IAssistFileReader> reader(rule()->createAssistFileReader());
    const std::vector<std::string> before = snapshot();
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument(oneHundred() ? "SURV_DATA" : "CHIKEI");
    XcsXmlNode root = document.getDocumentElement();
    root.appendChild(document.createElement("測量成果情報"));
    EXPECT_FALSE(reader->action(root, true));
    XcsXmlNode none;
    EXPECT_FALSE(reader->action(none, true));
    EXPECT_EQ(snapshot(), before);
}

TEST_P(TopoProjectFile, anEntryWithoutAFileNameIsLoggedAndTheOthersAreRegistered)
{
    std::unique_ptr<IAssistFileReader> reader(rule()->createAssistFileReader());
    const std::string recordName = oneHundred() ? "測量成果詳細情報" : "測量成果情報";
    const std::string entryName = oneHundred() ? "測量成果ファイル情報" : "成果ファイル情報";
    const fs::path good = root / "source" / "good.dat";
    reporttest::writeFile(good, "data");
    std::string body = "<" + recordName + "><測量区分フォルダ名>CHIKEI</測量区分フォルダ名><測量成果区分フォルダ名>DATA</測量成果区分フォルダ名>"
                       "<測量成果名称>地形図データ</測量成果名称>";
    for (const std::string& path : {std::string(), (root / "source").string() + "/", good.string()})
        body += "<" + entryName + "><filepath>" + path + "</filepath><測量成果ファイル名>X.DAT</測量成果ファイル名></" + entryName + ">";
    body += "</" + recordName + ">";
    if (oneHundred())
        body = "<測量成果情報><測量成果種類数>1</測量成果種類数>" + body + "</測量成果情報>";
    const fs::path file = root / "section.xml";
    const std::string rootName = oneHundred() ? "CHIKEI" : "SURV_DATA";
    reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + rootName + ">" + body + "<その他/></" + rootName + ">");
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(holder->load(file.string(), false));
    XcsXmlNode root = holder->getDocument().getDocumentElement();
    window.log.clear();
    EXPECT_TRUE(reader->action(root, true));
    std::vector<std::string> lines;
    for (const designtest::LogEntry& entry : window.log)
        lines.push_back(entry.title + ": " + entry.content);
    EXPECT_EQ(lines, (std::vector<std::string>(2, "測量成果ファイル名不正: 測量成果ファイル名が不正であるためファイルが登録できません。")));
    const std::vector<IPelna*> files = all(CHIKEI_KIND.dataFile);
    ASSERT_EQ(files.size(), 2u) << "the file set up before and the good one";
    EXPECT_EQ(value(files.back(), "filepath"), good.string());
}

INSTANTIATE_TEST_SUITE_P(Topo, TopoProjectFile, ::testing::ValuesIn(topotest::EDITIONS), topotest::editionName);

}  // namespace
