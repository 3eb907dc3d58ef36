// The 2.00 index module over a project of the 2.00 edition: its folder-name rules, and repeated
// elements read as lists from the project file and from a converted INDEX_D.XML.

#include <gtest/gtest.h>

#include <fstream>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/idatachecker.h"
#include "core/rules/iimagereader.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/masters/imaster.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "rules/rules_index_100/tests/indexfixture.h"
#include "rules/rules_index_200/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace indextest;

namespace {

// Fixture for the 2.00 module: load gives tests a section to read, and values reads a repeated
// element back out of the record.
class Index200 : public IndexModule {
protected:
    // Google Test runs the constructor before SetUp, so both tags are already in place when set-up
    // starts.
    Index200()
    {
        indexTag = "DEF_2004_6";
        reportTag = "DEF_2004_6";
    }

    // A document of `xml` below the index root, as a section or a converted file holds it.
    XcsXmlNode load(const std::string& xml)
    {
        // A further call replaces the document of the earlier one.
        holder.reset(XmlDocumentFactory::createDocument());
        const fs::path file = root / "index.xml";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before load opens it.
        std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gyomudata>" << xml << "</gyomudata>";
        // EXPECT is used because ASSERT cannot return from a function that has a result.
        EXPECT_TRUE(holder->load(file.string(), false));
        return holder->getDocument().getDocumentElement().getFirstChild();
    }

    // Passing a list selects the getData form that gives all entries of a repeated element, in
    // order.
    std::list<std::string> values(const std::string& element)
    {
        std::list<std::string> out;
        record().getData(element, out);
        return out;
    }

    // Held by the fixture so that the document outlives load and the returned node stays usable in
    // the test.
    std::unique_ptr<XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>> holder;
};

// Compares the rule singleton and the checker's dynamic type, so neither another edition's rule
// nor its checker can pass.
TEST_F(Index200, theEditionLoadsThisModule)
{
    std::unique_ptr<IDataChecker> checker(factory()->createDataChecker(INDEX));
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->getIRule(), rules_index_200::Rule::getInstance());
    EXPECT_NE(dynamic_cast<rules_index_200::DataChecker*>(checker.get()), nullptr);
}

// One folder-name element, the value entered for it and the exact message expected.
struct FolderCase {
    const char* element;
    const char* value;
    const char* message;  // null: accepted
};

// Google Test finds this by argument lookup and names a failing case with it instead of dumping
// the struct's bytes.
void PrintTo(const FolderCase& c, std::ostream* out)
{
    *out << c.element << "=" << c.value;
}

class Index200Folders : public Index200, public ::testing::WithParamInterface<FolderCase> {};

// The value is put straight into the record, then the whole check runs over it.
TEST_P(Index200Folders, folderNamesAreTheBareNames)
{
    const FolderCase& c = GetParam();
    record().setData(c.element, c.value);
    std::unique_ptr<IDataChecker> checker(factory()->createDataChecker(INDEX));
    checker->checkData();
    std::vector<std::string> messages;
    // The check covers the whole record, so findings on other elements or of another kind are left
    // out of the comparison.
    for (const CheckResult& finding : checker->getCheckResults())
        if (finding.item == c.element && finding.kind == "データ内容")
            messages.push_back(finding.message);
    // An expected message must be the one and only finding; a null must not reach std::string,
    // hence the separate branch.
    if (c.message)
        EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.value;
    else
        EXPECT_TRUE(messages.empty()) << c.value;
}

// A leading "./" is refused even before the right name, and lower-case "boring" shows that case
// counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, Index200Folders,
    ::testing::Values(FolderCase{"図面フォルダ名", "./DRAWING", "DRAWINGでなければいけません。"},
                      FolderCase{"図面フォルダ名", "DRAWING", nullptr},
                      FolderCase{"報告書フォルダ名", "./REPORT", "REPORTでなければいけません。"},
                      FolderCase{"報告書オリジナルファイルフォルダ名", "REPORT/ORG", nullptr},
                      FolderCase{"報告書オリジナルファイルフォルダ名", "./REPORT/ORG", "REPORT/ORGでなければいけません。"},
                      FolderCase{"地質データフォルダ名", "boring", "BORINGでなければいけません。"}));

TEST_F(Index200, aRunOfARepeatedElementInTheProjectFileIsOneListAndTheWalkGoesOnAfterIt)
{
    // Three keywords stand in a run, followed by a different element that is lost if the reader
    // steps too far after the run.
    XcsXmlNode section = load("<業務情報><業務キーワード>河川</業務キーワード><業務キーワード>治水</業務キーワード>"
                              "<業務キーワード>計画</業務キーワード><業務概要>概要</業務概要></業務情報>");
    std::unique_ptr<IAssistFileReader> reader(factory()->createAssistFileReader(INDEX));
    ASSERT_TRUE(reader->action(section, true));
    EXPECT_EQ(values("業務キーワード"), (std::list<std::string>{"河川", "治水", "計画"}));
    EXPECT_EQ(record().getData("業務概要"), "概要");
}

TEST_F(Index200, aConvertedIndexFileGivesListsAndKeepsFilledValuesWithoutOverwrite)
{
    // Filled before the read; the file carries another name for the same element, which must not
    // win.
    record().setData("業務名称", "入力済み");
    std::unique_ptr<MasterDocument> document(XmlDocumentFactory::createDocument());
    const fs::path file = root / "converted.xml";
    std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gyomudata><業務件名等>"
                           "<業務名称>媒体の名称</業務名称><住所コード>12204</住所コード><住所コード>12205</住所コード>"
                           "</業務件名等><業務情報><業務分野コード>0112030</業務分野コード></業務情報></gyomudata>";
    ASSERT_TRUE(document->load(file.string(), false));
    IImageReader::ConvertList list;
    // The list holds plain pointers, so release hands the document over and the loop after the
    // read deletes it.
    list.emplace_back(document.release(), INDEX);
    std::unique_ptr<IImageReader> reader(factory()->createImageReader(INDEX));
    EXPECT_TRUE(reader->readConvertFile(list, "", false));
    for (auto& entry : list)
        delete entry.first;
    EXPECT_EQ(record().getData("業務名称"), "入力済み");
    EXPECT_EQ(values("住所コード"), (std::list<std::string>{"12204", "12205"}));
    // A single occurrence still reads as a list of one, and the leading zero survives because
    // codes are kept as text.
    EXPECT_EQ(values("業務分野コード"), (std::list<std::string>{"0112030"}));
}

}  // namespace
