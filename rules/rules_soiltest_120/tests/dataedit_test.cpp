// Edits in the soil-test folder of guideline 1.20 with their follow-ups, each undone and redone
// with the edit: a test code fills the test's name and codes from the class master, a data sheet's
// file name renames its store folder and its exchange file's name, a graph kind already borne by a
// graph without repetition beside it is refused with a warning; and the choice lists of graph
// kinds, repetition and test methods on the images' records.

#include "rules/rules_soiltest_120/tests/shippedfixture.h"

#include "core/rules/icomboselectdatacreater.h"
#include "design/tests/recordingmainwindow.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/scriptedmessagebox.h"

namespace {

using namespace soiltest120;

class SoilTest120Edits : public SoilTest120SiteSheet {
protected:
    void SetUp() override
    {
        SoilTest120SiteSheet::SetUp();
        if (HasFatalFailure())
            return;
        pelna::ScriptedMessageBox boxes;
        exchange = registerFile(childOfType(sheet, EXCHANGE_HOLDER), "TS001001.XML",
                                exchangeSheet(special(folder, 1079), "", sheetDtd()));
        ASSERT_NE(exchange, nullptr);
        ASSERT_TRUE(boxes.shown().empty());
        store = storeOf(sheet);
        ASSERT_NE(store, nullptr);
    }

    virtual std::string sheetDtd() { return "T_IND_02.DTD"; }

    // The edit as the user makes it in the record; false when it is refused.
    bool edit(IPelna* object, const std::string& element, const std::string& value)
    {
        return run(32771, [&](veltro::CommandParameter& bag) {
            bag.setTarget(new unsigned(object->getID()));
            bag.setParameter("ElementName", new std::string(element), nullptr);
            bag.setParameter("ElementData", new std::string(value), nullptr);
        });
    }

    // Graph images in the store folder, each in a place-holder of its own.
    std::vector<IPelna*> graphs(unsigned count)
    {
        std::vector<IPelna*> made;
        for (unsigned i = 1; i <= count; ++i) {
            IPelna* holder = placeholder(store, GRAPH_HOLDER);
            IPelna* graph = holder ? registerFile(holder, "g" + std::to_string(i) + ".jpg", "graph " + std::to_string(i))
                                   : nullptr;
            if (!graph) {
                ADD_FAILURE() << "graph " << i;
                return made;
            }
            made.push_back(graph);
        }
        return made;
    }

    // The edit changes what the case says; undo brings back the project as before, redo as after.
    void expectOneUndoStep(const std::vector<std::string>& before)
    {
        const auto after = projectState();
        ASSERT_TRUE(stack()->undo());
        EXPECT_SAME_TREE(before, projectState());
        ASSERT_TRUE(stack()->redo());
        EXPECT_SAME_TREE(after, projectState());
    }

    IPelna* exchange = nullptr;
    IPelna* store = nullptr;
};

TEST_F(SoilTest120Edits, ATestCodeFillsTheTestsNameAndCodesFromTheClassMaster)
{
    const struct {
        const char* code;
        const char* name;
        const char* jis;
        const char* jgs;
    } cases[] = {
        {"A1203", "土の含水比試験", "JIS A 1203", "JGS 0121"},
        // Every entry whose code holds the text writes in turn: the last one stays.
        {"A120", "土の液性限界・塑性限界試験", "JIS A 1205", "JGS 0141"},
        // No entry: the name and codes stay as they were.
        {"Z9", "土の液性限界・塑性限界試験", "JIS A 1205", "JGS 0141"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto before = projectState();
        ASSERT_TRUE(edit(sheet, "試験コード", c.code));
        EXPECT_EQ(special(sheet, 1112), c.code);
        EXPECT_EQ(special(sheet, 1115), c.name);
        EXPECT_EQ(special(sheet, 1113), c.jis);
        EXPECT_EQ(special(sheet, 1114), c.jgs);
        expectOneUndoStep(before);
    }
    // The exchange file's own values, written on its registration, were not looked up.
    const auto before = projectState();
    ASSERT_TRUE(edit(sheet, "試験コード", ""));
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, projectState());
}

TEST_F(SoilTest120Edits, TheSheetsFileNameRenamesItsStoreFolderAndItsExchangeFilesName)
{
    const std::string exchangeName = special(exchange, 1111);
    ASSERT_NE(exchangeName.rfind('.'), std::string::npos);
    const std::string extension = exchangeName.substr(exchangeName.rfind('.'));
    const std::string storeName = store->getName();
    {
        SCOPED_TRACE("a name with a dot");
        const auto before = projectState();
        ASSERT_TRUE(edit(sheet, "電子データシートファイル名", "TS010002.PDF"));
        EXPECT_EQ(store->getName(), "TS010002");
        EXPECT_EQ(special(exchange, 1111), "TS010002" + extension);
        expectOneUndoStep(before);
        ASSERT_TRUE(stack()->undo());
        EXPECT_EQ(store->getName(), storeName);
        EXPECT_EQ(special(exchange, 1111), exchangeName);
    }
    {
        SCOPED_TRACE("a name without a dot");
        ASSERT_TRUE(edit(sheet, "電子データシートファイル名", "TS010003"));
        EXPECT_EQ(store->getName(), storeName);
        EXPECT_EQ(special(exchange, 1111), exchangeName);
    }
}

TEST_F(SoilTest120Edits, AGraphKindBorneBesideWithoutRepetitionIsRefusedWithAWarning)
{
    const std::vector<IPelna*> made = graphs(2);
    ASSERT_EQ(made.size(), 2u);
    IPelna* first = made[0];
    IPelna* second = made[1];
    ASSERT_TRUE(edit(first, "グラフ種類", "5"));
    ASSERT_TRUE(edit(first, "繰返し", "無し"));
    // The main window that takes the log entries.
    CWinApp app;
    designtest::RecordingMainWindow window;
    const struct {
        const char* what;
        const char* repeat;
        const char* kind;
        bool accepted;
    } cases[] = {
        {"the same kind without repetition", "無し", "5", false},
        {"another kind", "無し", "6", true},
        {"the same kind, itself repeated", "有り", "5", true},
        {"no kind", "無し", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(edit(second, "繰返し", c.repeat));
        ASSERT_TRUE(edit(second, "グラフ種類", "9"));
        window.log.clear();
        const auto before = projectState();
        EXPECT_EQ(edit(second, "グラフ種類", c.kind), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(special(second, 1122), c.kind);
            EXPECT_TRUE(window.log.empty());
            continue;
        }
        EXPECT_SAME_TREE(before, projectState());
        ASSERT_EQ(window.log.size(), 1u);
        EXPECT_EQ(window.log[0].title, "グラフ種類");
        EXPECT_EQ(window.log[0].content,
                  "繰返し項目が『無し』で既に同じグラフ種類が登録されています。別のグラフ種類を設定してください。"
                  "あるいは、繰返し項目を『有り』に設定してください。");
    }
}

TEST_F(SoilTest120Edits, AnEditToTheValueItHadChangesNothing)
{
    ASSERT_TRUE(edit(sheet, "試験コード", "A1203"));
    ASSERT_TRUE(edit(sheet, "試験名称", "手で直した名称"));
    const auto before = projectState();
    ASSERT_TRUE(edit(sheet, "試験コード", "A1203"));
    EXPECT_EQ(special(sheet, 1115), "手で直した名称");
    EXPECT_SAME_TREE(before, projectState());
}

TEST_F(SoilTest120Edits, ASketchKindAndItsTestMethodClearWhatDependsOnThem)
{
    IPelna* holder = placeholder(store, SKETCH_HOLDER);
    ASSERT_NE(holder, nullptr);
    IPelna* sketch = registerFile(holder, "s1.jpg", "sketch");
    ASSERT_NE(sketch, nullptr);
    const struct {
        const char* what;
        const char* element;
        const char* value;
        unsigned cleared;
    } cases[] = {
        {"a sketch kind changed from the test method", "スケッチ種類", "供試体", 1132},
        {"the test-method code cleared", "試験方法コード", "", 1126},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(edit(sketch, "スケッチ種類", "試験方法"));
        ASSERT_TRUE(edit(sketch, "試験方法コード", "UU"));
        ASSERT_TRUE(edit(sketch, "スケッチイメージファイル名", "SHUU.JPG"));
        ASSERT_FALSE(special(sketch, c.cleared).empty());
        const auto before = projectState();
        ASSERT_TRUE(edit(sketch, c.element, c.value));
        EXPECT_EQ(special(sketch, c.cleared), "");
        expectOneUndoStep(before);
    }
}

// An image the sheet's exchange file names none for takes the name its kind (a sketch's test
// method, a graph's repetition) makes as soon as it is typed, before any image is written.
TEST_F(SoilTest120Edits, AnImagesKindGivesItTheNameItIsDeliveredUnder)
{
    IPelna* holder = placeholder(store, SKETCH_HOLDER);
    ASSERT_NE(holder, nullptr);
    IPelna* sketch = registerFile(holder, "s1.jpg", "sketch");
    ASSERT_NE(sketch, nullptr);
    const std::vector<IPelna*> made = graphs(1);
    ASSERT_EQ(made.size(), 1u);
    IPelna* graph = made[0];
    const struct {
        const char* what;
        IPelna* image;
        const char* element;
        const char* value;
        const char* name;
    } cases[] = {
        {"a specimen's sketch", sketch, "スケッチ種類", "供試体", "SK01.JPG"},
        {"a test-method sketch without its code", sketch, "スケッチ種類", "試験方法", ""},
        {"its test-method code", sketch, "試験方法コード", "UU", "SHUU.JPG"},
        {"a sketch of the apparatus", sketch, "スケッチ種類", "試験装置", "SS01.JPG"},
        {"a graph's kind", graph, "グラフ種類", "5", "GR0500.JPG"},
        {"the graph repeated", graph, "繰返し", "有り", "GR0501.JPG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = projectState();
        ASSERT_TRUE(edit(c.image, c.element, c.value));
        EXPECT_EQ(c.image->getImageName(), c.name);
        EXPECT_EQ(special(c.image, c.image == graph ? 1124 : 1126), c.name) << "the record shows the name";
        expectOneUndoStep(before);
    }
}

TEST_F(SoilTest120Edits, ASampleNumberGivesTheStoreFolderTheSheetsNameAndTheFollowingSheetsTheirs)
{
    IPelna* next = registerFile(folder, "next.pdf", "%PDF-1.4\n%%EOF\n");
    ASSERT_NE(next, nullptr);
    IPelna* nextStore = storeOf(next);
    ASSERT_NE(nextStore, nullptr);
    // The exchange file filled the first sheet's sample number: its record, store folder and
    // exchange file already bear the delivery name that gave.
    const std::string extension = special(exchange, 1111).substr(special(exchange, 1111).rfind('.'));
    EXPECT_EQ(sheet->getImageName(), "TS001001.PDF");
    EXPECT_EQ(special(sheet, 1110), "TS001001.PDF");
    EXPECT_EQ(store->getName(), "TS001001");
    EXPECT_EQ(special(exchange, 1111), "TS001001" + extension);
    EXPECT_EQ(special(next, 1110), next->getImageName());

    // A second sample gives the sheet a name of its own.
    auto before = projectState();
    ASSERT_TRUE(edit(next, "試料番号", "T9"));
    EXPECT_EQ(next->getImageName(), "TS002001.PDF");
    EXPECT_EQ(special(next, 1110), "TS002001.PDF");
    EXPECT_EQ(nextStore->getName(), "TS002001");
    expectOneUndoStep(before);

    // The first sheet takes the same sample: the following sheet is numbered after it.
    before = projectState();
    ASSERT_TRUE(edit(sheet, "試料番号", "T9"));
    EXPECT_EQ(special(sheet, 1110), sheet->getImageName());
    EXPECT_EQ(store->getName(), "TS001001");
    EXPECT_EQ(next->getImageName(), "TS001002.PDF");
    EXPECT_EQ(special(next, 1110), "TS001002.PDF");
    EXPECT_EQ(nextStore->getName(), "TS001002");
    expectOneUndoStep(before);
}

// A sheet of the particle-size test, whose graph kinds and test methods the masters list.
class SoilTest120ImageChoices : public SoilTest120Edits {
protected:
    std::string sheetDtd() override { return "B0521_02.DTD"; }
};

// The choices as "stored value:shown text".
std::vector<std::string> shownChoices(const std::list<brisco::SelectListItem>& choices)
{
    std::vector<std::string> texts;
    for (const brisco::SelectListItem& choice : choices)
        texts.push_back(choice.data + ":" + choice.display);
    return texts;
}

TEST_F(SoilTest120ImageChoices, GraphKindsRepetitionAndTestMethodsComeFromTheSheetsDtd)
{
    EXPECT_EQ(special(exchange, 1129), "B0521_02.DTD");
    const std::vector<IPelna*> made = graphs(2);
    ASSERT_EQ(made.size(), 2u);
    IPelna* sketches = placeholder(store, SKETCH_HOLDER);
    ASSERT_NE(sketches, nullptr);
    IPelna* sketch = registerFile(sketches, "s1.jpg", "sketch");
    ASSERT_NE(sketch, nullptr);
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<brisco::IComboSelectDataCreater> lists(rules->createComboSelectDataCreater(TEST_FOLDER));
    ASSERT_NE(lists, nullptr);
    std::list<brisco::SelectListItem> choices;

    // The kind's number is stored, its name shown.
    EXPECT_EQ(lists->getSelectList(made[0], "グラフ種類", choices), 2u);
    EXPECT_EQ(shownChoices(choices), (std::vector<std::string>{"1:応力-ひずみ曲線", "2:モールの応力円"}));

    // Repetition is offered while no graph of the same kind stands without it; a kind chosen
    // from the list gives the graph its delivery name.
    ASSERT_TRUE(edit(made[0], "グラフ種類", "1"));
    ASSERT_TRUE(edit(made[0], "繰返し", "無し"));
    EXPECT_EQ(made[0]->getImageName(), "GR0100.JPG");
    ASSERT_TRUE(edit(made[1], "グラフ種類", "2"));
    const unsigned offered = lists->getSelectList(made[1], "繰返し", choices);
    EXPECT_GT(offered, 0u);
    ASSERT_TRUE(edit(made[1], "繰返し", "有り"));
    EXPECT_EQ(made[1]->getImageName(), "GR0201.JPG");
    ASSERT_TRUE(edit(made[1], "グラフ種類", "1"));
    EXPECT_EQ(made[1]->getImageName(), "GR0101.JPG");
    EXPECT_EQ(lists->getSelectList(made[1], "繰返し", choices), 0u);

    // Test methods only for a test-method sketch.
    ASSERT_TRUE(edit(sketch, "スケッチ種類", "試験方法"));
    EXPECT_EQ(lists->getSelectList(sketch, "試験方法コード", choices), 4u);
    EXPECT_EQ(shownChoices(choices), (std::vector<std::string>{"UU:UU", "CU:CU", "CUb:CUb", "CD:CD"}));
}

}  // namespace
