// The images of a data sheet's store folder are delivered under the names the sheet's exchange
// file refers to them by: a file registered under one of the names takes it, the others the
// names left in turn; an image the sheet names none for is named by its kind. The check names
// the exchange file and the image it refers to that its store folder does not deliver.

#include "rules/rules_soiltest_120/tests/shippedfixture.h"

#include <algorithm>

#include "rules/rules_soiltest_120/sheetimagenames.h"

namespace {

using namespace soiltest120;

class SoilTest120SheetImages : public SoilTest120SiteSheet {
protected:
    // The exchange file of the sheet, naming the images of `images` (after the test results).
    IPelna* exchangeNaming(IPelna* dataSheet, const std::string& images, const std::string& name = "TS.xml")
    {
        return registerFile(childOfType(dataSheet, EXCHANGE_HOLDER), name,
                            exchangeSheet(special(folder, 1079), "<試験情報>" + images + "</試験情報>"));
    }

    static std::string graph(const std::string& name) { return "<グラフ><イメージファイル名>" + name + "</イメージファイル名></グラフ>"; }

    // The delivery names of the images registered below the place-holder's kind, in tree order.
    static std::vector<std::string> namesOf(const std::vector<IPelna*>& images)
    {
        std::vector<std::string> names;
        for (IPelna* image : images)
            names.push_back(image->getImageName());
        return names;
    }
};

TEST_F(SoilTest120SheetImages, AnImageIsDeliveredUnderTheNameTheExchangeFileGivesIt)
{
    struct ImagesCase {
        const char* what;
        std::string named;
        unsigned holder;
        std::vector<std::string> files;
        std::vector<std::string> delivered;
    };
    const std::vector<ImagesCase> cases = {
        {"one graph, registered from another name", graph("G001.JPG"), GRAPH_HOLDER, {"流動曲線.jpg"}, {"G001.JPG"}},
        {"a file of a later name takes it", graph("G001.JPG") + graph("G002.JPG"), GRAPH_HOLDER, {"a.jpg", "g002.jpg"},
         {"G001.JPG", "G002.JPG"}},
        {"one name twice", graph("G001.JPG") + graph("G001.JPG"), GRAPH_HOLDER, {"a.jpg", "b.jpg"}, {"G001.JPG", ""}},
        {"more images than names: by their kind, none typed", graph("G001.JPG"), GRAPH_HOLDER, {"a.jpg", "b.jpg"},
         {"G001.JPG", ""}},
        {"a name that is no delivery name", graph("流動曲線.JPG"), GRAPH_HOLDER, {"a.jpg"}, {""}},
        {"a sketch", "<供試体スケッチ>SK01.JPG</供試体スケッチ>", SKETCH_HOLDER, {"s.jpg"}, {"SK01.JPG"}},
        {"graphs and sketches apart", graph("G001.JPG") + "<試料状態スケッチ>SJ01.JPG</試料状態スケッチ>", SKETCH_HOLDER,
         {"s.jpg"}, {"SJ01.JPG"}},
    };
    int serial = 0;
    for (const ImagesCase& c : cases) {
        SCOPED_TRACE(c.what);
        IPelna* next = registerFile(folder, "sheet" + std::to_string(++serial) + ".pdf", "%PDF-1.4\n%%EOF\n");
        ASSERT_NE(next, nullptr);
        ASSERT_NE(exchangeNaming(next, c.named, "TS" + std::to_string(serial) + ".xml"), nullptr);
        IPelna* holder = childOfType(storeOf(next), c.holder);
        ASSERT_NE(holder, nullptr) << "the sheet's exchange file made the place-holder";
        std::vector<IPelna*> images;
        for (const std::string& file : c.files) {
            images.push_back(registerFile(holder, std::to_string(serial) + "/" + file, "image " + file));
            ASSERT_NE(images.back(), nullptr) << file;
            // The next image goes on a place-holder of its own, as the menu makes one.
            holder = placeholder(storeOf(next), c.holder);
            ASSERT_NE(holder, nullptr);
        }
        EXPECT_EQ(namesOf(images), c.delivered);
        ASSERT_TRUE(removeFile(next));
    }
}

// An image whose sheet names none is named by its kind; the exchange file read again when it
// changed gives the image its new name.
TEST_F(SoilTest120SheetImages, WithoutANameFromTheSheetAnImageIsNamedByItsKindAndAChangedFileIsReadAgain)
{
    IPelna* exchange = exchangeNaming(sheet, "");
    ASSERT_NE(exchange, nullptr);
    IPelna* holder = placeholder(storeOf(sheet), GRAPH_HOLDER);
    ASSERT_NE(holder, nullptr);
    IPelna* image = registerFile(holder, "a.jpg", "graph");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getImageName(), "");
    ASSERT_TRUE(recordOf(image).setData("グラフ種類", "1"));
    EXPECT_EQ(image->getImageName(), "GR0100.JPG");
    const std::string path = dynamic_cast<PelnaRealFile&>(exchange->getRole(ROLE_REALFILE)).getPath();
    writeFile(path, exchangeSheet(special(folder, 1079), "<試験情報>" + graph("G007.JPG") + "</試験情報>"));
    EXPECT_EQ(image->getImageName(), "G007.JPG");
    const rules_soiltest_120::SheetImageNames read = rules_soiltest_120::sheetImageNames(path);
    EXPECT_EQ(read.graphs, std::vector<std::string>{"G007.JPG"});
    EXPECT_TRUE(read.sketches.empty());
    EXPECT_TRUE(rules_soiltest_120::sheetImageNames((root / "none.xml").string()).graphs.empty());
}

}  // namespace

namespace {

std::vector<std::string> sheetImageFindings()
{
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<IDataChecker> checker(rules->createDataChecker(TEST_FOLDER));
    std::vector<std::string> found;
    for (bool more = checker->checkData(); more; more = checker->checkNextData())
        for (const CheckResult& r : checker->getCheckResults())
            if (r.message.find("イメージ") != std::string::npos)
                found.push_back(r.kind + "|" + r.message + "|" + r.mark);
    return found;
}

// A liquid-limit sheet valid against its published DTD, its graph's image named so.
std::string limitsWithGraph(const std::string& image)
{
    return "<試験情報><試験結果><液性限界>45.2</液性限界><塑性限界>22.1</塑性限界><塑性指数>23.1</塑性指数><グラフ>"
           "<グラフ基本情報><グラフ番号>1</グラフ番号><グラフタイトル>流動曲線</グラフタイトル></グラフ基本情報>"
           "<イメージファイル名>" + image + "</イメージファイル名></グラフ></試験結果></試験情報>";
}

// The check names the exchange file and the image it refers to that its sheet's store folder
// does not deliver under that name; an image of that name in another sheet's store folder is not
// the one it refers to.
TEST_F(SoilTest120SheetImages, TheCheckNamesTheExchangeFileAndTheImageItRefersToThatIsNotDelivered)
{
    const auto exchangeOf = [&](IPelna* dataSheet, const std::string& name) {
        return registerFile(childOfType(dataSheet, EXCHANGE_HOLDER), name,
                            exchangeSheet(special(folder, 1079), limitsWithGraph("G001.JPG"), "A1205_02.DTD"));
    };
    ASSERT_NE(exchangeOf(sheet, "TS.xml"), nullptr);
    IPelna* graphs = childOfType(storeOf(sheet), GRAPH_HOLDER);
    ASSERT_NE(graphs, nullptr);
    const std::string missing = "イメージファイル名|データシート交換用データファイル「TS001001.XML」のグラフイメージファイル"
                                "『G001.JPG』が登録されていません。|×";
    EXPECT_EQ(sheetImageFindings(), std::vector<std::string>{missing});
    IPelna* image = registerFile(graphs, "g.jpg", "graph");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(sheetImageFindings(), std::vector<std::string>{});
    // A second graph the sheet names none for has no name until its kind is typed.
    IPelna* extra = registerFile(placeholder(storeOf(sheet), GRAPH_HOLDER), "extra.jpg", "graph");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(sheetImageFindings(),
              std::vector<std::string>{"ファイル名|グラフイメージのファイル名を作成できません。データシート交換用データファイルが"
                                       "名付けていないグラフイメージには、グラフ種類を入力してください。|×"});
    ASSERT_TRUE(recordOf(extra).setData("グラフ種類", "1"));
    EXPECT_EQ(sheetImageFindings(), std::vector<std::string>{});
    ASSERT_TRUE(removeFile(extra));
    // The graph removed; another sheet's graph of the name stays that sheet's.
    ASSERT_TRUE(removeFile(image));
    IPelna* other = registerFile(folder, "other.pdf", "%PDF-1.4\n%%EOF\n");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(exchangeOf(other, "TS2.xml"), nullptr);
    ASSERT_NE(registerFile(childOfType(storeOf(other), GRAPH_HOLDER), "g2.jpg", "graph"), nullptr);
    EXPECT_EQ(sheetImageFindings(), std::vector<std::string>{missing});
}

}  // namespace
