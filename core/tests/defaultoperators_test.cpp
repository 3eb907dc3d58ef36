// The default operators of the rule interfaces, the automatic file
// information and the template master operator.

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>
#include <vector>

#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/masters/templatemasteroperator.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/idataeditvalidatation.h"
#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "core/rules/inamingrule.h"
#include "core/rules/irelate.h"
#include "core/rules/irepeatparentelement.h"
#include "core/runtime/autoinfodecorators.h"
#include "core/runtime/autoinfofactory.h"
#include "core/runtime/charchanger.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "checkfixture.h"
#include "platform/win/registry.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace checktest;

namespace {

// The using-declarations republish INamingRule's helpers as public members, so the tests can call
// them directly. The two overrides ignore their arguments and answer with constants, which is
// where NAME.PDF in NamingToolkit comes from.
class Naming : public INamingRule {
public:
    explicit Naming(IRule* rule) : INamingRule(rule) {}
    std::string getImageFileName(IPelna*) override { return "NAME.PDF"; }
    bool setImageFileName(IPelna*, std::string) override { return true; }
    using INamingRule::changeFileNumber;
    using INamingRule::getExtString;
    using INamingRule::getFixedString;
    using INamingRule::getParentIndex;
    using INamingRule::getRegulationName;
    using INamingRule::getRelateIndex;
    using INamingRule::getSpecialData;
    using INamingRule::getSpecialElement;
    using INamingRule::setSpecialData;
};

class Relater : public IRelate {
public:
    Relater(IRule* rule, IPelna* acceptor) : IRelate(rule, acceptor) {}
};

class Repeat : public IRepeatParentElement {
public:
    explicit Repeat(IRule* rule) : IRepeatParentElement(rule) {}
};

class Remover : public IFileRemover {
public:
    using IFileRemover::IFileRemover;
    using IFileRemover::getIPelna;
};

// The cast is to a reference: a role of another class throws std::bad_cast at once, where a
// pointer cast would hand back null. data below works the same way.
PelnaRelate& relate(IPelna* object) { return dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)); }
PelnaXmlData& data(IPelna* object) { return dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)); }

using DefaultOperatorsTest = CheckProduct;

// Calls joined by && stop at the first false, so a failing expectation says that one hook of the
// group refused, not which one, and the hooks after it did not run.
TEST_F(DefaultOperatorsTest, HooksLetOperationsGoOn)
{
    IPelna* object = report("a.pdf", folderNode);
    IFileRegister registering(&rule);
    EXPECT_TRUE(registering.beforeAction(object, nullptr) && registering.action(object, nullptr)
                && registering.afterAction(object, nullptr));
    Remover removing(&rule);
    std::list<IPelna*> objectsToRemove{object};
    EXPECT_TRUE(removing.beforeAction(object, nullptr) && removing.action(object, nullptr)
                && removing.afterAction(object, 0, nullptr) && removing.ActionEx(objectsToRemove, 0, nullptr));
    // The removal hooks have run by now, yet the object is still found under its ID: they give
    // consent and delete nothing.
    EXPECT_EQ(removing.getIPelna(object->getID()), object);
    EXPECT_EQ(removing.getIPelna(987654), nullptr);
    IFileMover moving(&rule);
    EXPECT_TRUE(moving.action(object, object) && moving.actionParam(object, object, nullptr)
                && moving.afterAction(object, object) && moving.afterActionParam(object, object, nullptr));
    IDataEditValidatation editing(&rule);
    std::list<unsigned> ids;
    std::list<std::string> texts;
    EXPECT_TRUE(editing.action(object, "x", nullptr) && editing.action(object, "x", "v", nullptr)
                && editing.beforeAction(object, "x", nullptr) && editing.beforeAction(object, "x", "a", "b", nullptr)
                && editing.actionCheck(object, "x", "v", nullptr) && editing.checkEndDialog(ids, texts));
    Repeat repeat(&rule);
    std::string element = "キーワード";
    std::vector<std::string> a, b;
    long result = 0;
    // The one hook here that answers false: action declines, while both checkEndDialog forms
    // accept.
    EXPECT_FALSE(repeat.action(object, element, 0));
    EXPECT_TRUE(repeat.checkEndDialog(object, element, a, result));
    EXPECT_TRUE(repeat.checkEndDialog(object, element, 0, 1, a, b, result));
}

// Positions are kept between calls: every change of the tree must show in the next answer.
TEST_F(DefaultOperatorsTest, PositionsAmongTheirKindFollowTheTree)
{
    Naming naming(&rule);
    TreeNode* other = make(T_FOLDER, rootNode)->getTreeMainRef();
    IPelna* a = report("a.pdf", folderNode);
    IPelna* b = report("b.pdf", folderNode);
    IPelna* c = report("c.pdf", other);
    auto positions = [&] {
        return std::vector<unsigned>{naming.getParentIndex(a), naming.getParentIndex(b), naming.getParentIndex(c)};
    };
    using P = std::vector<unsigned>;
    // The count runs on through the tree and does not restart in each folder: c is alone in its
    // folder and still gets 3.
    ASSERT_EQ(positions(), (P{1, 2, 3}));

    // create alone gives the object no place in the tree; it enters the count with insertBefore.
    // The order is then first, a, b, c.
    IPelna* first = objects->create({PRODUCT, T_REPORT, 0x61}, 0);
    hierarchy->insertBefore(first, a->getTreeMainRef());
    EXPECT_EQ(positions(), (P{2, 3, 4})) << "inserted before the first";
    EXPECT_EQ(naming.getParentIndex(first), 1u);

    // Given two nodes, appendChild takes the parent first, the reverse of the form with an object
    // used below. b goes under other behind c, so the order is first, a, c, b and b's position is
    // 4.
    hierarchy->appendChild(other, b->getTreeMainRef());
    EXPECT_EQ(positions(), (P{2, 4, 3})) << "moved behind the other folder's file";
    hierarchy->insertBefore(b->getTreeMainRef(), a->getTreeMainRef());
    EXPECT_EQ(positions(), (P{3, 2, 4})) << "moved back before a";

    // a now has nodes in both folders. Its position follows the main one, and the extra node
    // behind c shifts nothing.
    hierarchy->appendChild(a, other);
    EXPECT_EQ(positions(), (P{3, 2, 4})) << "a second node of an object does not count";

    hierarchy->remove(first->getTreeMainRef());
    EXPECT_EQ(positions(), (P{2, 1, 3})) << "removed";
    IPelna* last = objects->create({PRODUCT, T_REPORT, 0x61}, 0);
    hierarchy->appendChild(last, other);
    EXPECT_EQ(naming.getParentIndex(last), 4u) << "appended at the end";
    // first has no node any more. It gets the number of its kind in the tree, b, a, c and last,
    // without counting itself. The same rule gives 0 for all three once the tree is emptied.
    EXPECT_EQ(naming.getParentIndex(first), 4u) << "out of the tree again: the number of its kind";

    hierarchy->removeAll();
    EXPECT_EQ(positions(), (P{0, 0, 0})) << "empty tree";
}

TEST_F(DefaultOperatorsTest, ChoiceListFromTheCodeMaster)
{
    IPelna* object = report("a.pdf", folderNode);
    IComboSelectDataCreater lists(&rule);
    // The stale entry shows that the list is replaced, not appended to: the call must leave just
    // the three code entries.
    std::list<SelectListItem> out{{"old", "old"}};
    EXPECT_EQ(lists.getSelectList(object, "区分", out), 3u);
    std::vector<std::pair<std::string, std::string>> got;
    for (const SelectListItem& item : out)
        got.emplace_back(item.data, item.display);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"A", "甲"}, {"B", "乙"}, {"C", "丙"}}));
    EXPECT_EQ(lists.getSelectList(object, "略称", out), 0u) << "no special values";
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(lists.getSelectList(object, "通し番号", out), 0u) << "special 10 has no entries";
    EXPECT_EQ(lists.getSelectList(object, "無い項目", out), 0u);
    EXPECT_EQ(lists.getSelectList(make(T_PLAIN, folderNode), "区分", out), 0u);
}

TEST_F(DefaultOperatorsTest, FileNumbers)
{
    Naming naming(&rule);
    // Up to 99 the number is padded to two digits. From 100 on the tens become a letter, A for 10
    // to Z for 35: 123 has 12 tens and 3 over, giving C3. 359 is the last to fit, as Z9; 360 would
    // need a letter after Z and gives an empty string.
    const std::pair<unsigned, const char*> cases[] = {{0, "00"},  {7, "07"},   {9, "09"},   {10, "10"}, {42, "42"},
                                                      {99, "99"}, {100, "A0"}, {123, "C3"}, {359, "Z9"},
                                                      {360, ""},  {1000, ""}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(naming.changeFileNumber(number), text) << number;
}

TEST_F(DefaultOperatorsTest, NamingToolkit)
{
    Naming naming(&rule);
    IPelna* first = report("a.pdf", folderNode);
    // An object of another type between the reports must not count, or c.pdf would come out as 4.
    make(T_OTHER, folderNode);
    report("b.pdf", folderNode);
    IPelna* third = report("c.pdf", folderNode);
    EXPECT_EQ(naming.getParentIndex(first), 1u);
    EXPECT_EQ(naming.getParentIndex(third), 3u);
    IPelna* outside = objects->create({PRODUCT, T_REPORT, 0x61}, 0);
    // 3 is the number of reports in the tree, the same answer the last of them gets, so the value
    // alone does not tell whether an object is in the tree.
    EXPECT_EQ(naming.getParentIndex(outside), 3u) << "not in the tree: the number of its kind";

    relate(first).addRelate(third);
    EXPECT_EQ(naming.getRelateIndex(first, third), 1u);
    EXPECT_THROW(naming.getRelateIndex(first, outside), NamingRuleError);

    EXPECT_EQ(naming.getExtString(first), "pdf");
    // Special numbers lead to item names: 10 belongs to 通し番号, the item whose value is read and set
    // below. Numbers without an item throw.
    EXPECT_EQ(naming.getSpecialElement(1, 10), "通し番号");
    EXPECT_THROW(naming.getSpecialElement(1, 0), NamingRuleError);
    EXPECT_THROW(naming.getSpecialElement(1, 99), NamingRuleError);
    // Has to come before setSpecialData: the item holds nothing yet, and an empty value throws
    // rather than being returned.
    EXPECT_THROW(naming.getSpecialData(first, 10), PelnaCoreException) << "empty value";
    EXPECT_THROW(naming.getSpecialData(nullptr, 10), PelnaCoreException);
    EXPECT_TRUE(naming.setSpecialData(first, 10, "12"));
    EXPECT_EQ(naming.getSpecialData(first, 10), "12");
    EXPECT_EQ(naming.getRegulationName(first), "REPORT");

    std::string out;
    EXPECT_TRUE(naming.getSpecialImageName(first, "x", out));
    EXPECT_TRUE(naming.action(first));
    EXPECT_EQ(naming.updateImageFileName(first), "NAME.PDF");
    EXPECT_EQ(naming.getFixedName(first, "a", "b"), "");
    EXPECT_EQ(naming.getFixedString(first), "");
}

TEST_F(DefaultOperatorsTest, RelatingKeepsTreeOrderAndLimits)
{
    IPelna* acceptor = report("a.pdf", folderNode);
    IPelna* s1 = report("s1.pdf", folderNode, T_OTHER);
    IPelna* s2 = report("s2.pdf", folderNode, T_OTHER);
    IPelna* s3 = report("s3.pdf", folderNode, T_OTHER);
    // Has the same type as the acceptor, which the rule does not take as a sender.
    IPelna* wrongType = report("w.pdf", folderNode);
    Relater relater(&rule, acceptor);

    EXPECT_FALSE(relater.doRelate(wrongType));
    EXPECT_EQ(relate(acceptor).getRelateCount(), 0u);
    // s2 is related before s1, yet the list below is {s1, s2}: it is sorted by place in the tree,
    // not by order of calls.
    EXPECT_TRUE(relater.doRelate(s2));
    EXPECT_TRUE(relater.doRelate(s1));
    EXPECT_EQ(relate(acceptor).getRelateList(), (PelnaRelate::RelateList{s1, s2}));
    EXPECT_EQ(relate(s1).getRelateList(), (PelnaRelate::RelateList{acceptor}));
    EXPECT_FALSE(relater.doRelate(s3)) << "the relate maximum is 2";
    EXPECT_FALSE(relater.doRelate(s1)) << "already related";

    IPelna* other = report("b.pdf", folderNode);
    // second has room left for a sender; the refusal comes from s1, which already belongs to
    // acceptor.
    Relater second(&rule, other);
    EXPECT_FALSE(second.doRelate(s1)) << "a sender has one acceptor";

    EXPECT_FALSE(relater.unRelate(s3));
    EXPECT_TRUE(relater.unRelate(s2));
    EXPECT_EQ(relate(acceptor).getRelateList(), (PelnaRelate::RelateList{s1}));
    EXPECT_EQ(relate(s2).getRelateCount(), 0u);
    EXPECT_THROW(relater.getSender(nullptr), RelateError);
    // Building a Relater without an acceptor is allowed; the exception comes when the acceptor is
    // asked for.
    Relater none(&rule, nullptr);
    EXPECT_THROW(none.getAcceptor(), PelnaCoreException);
}

TEST_F(DefaultOperatorsTest, CharacterKindConversions)
{
    EXPECT_EQ(CharChanger::charDataChange("ＡＢｃ１", 3), "ABC1");
    // Halfwidth kana write the voiced mark as a character of its own, so five characters merge
    // into three: ｶ and ﾞ become ガ, ﾄ and ﾞ become ド.
    EXPECT_EQ(CharChanger::charDataChange("ｶﾞｲﾄﾞ", 7), "ガイド");
    // 4 and 5 both widen the kana and differ in the digit, which 4 makes fullwidth and 5 makes
    // halfwidth.
    EXPECT_EQ(CharChanger::charDataChange("ｱ1", 4), "ア１");
    EXPECT_EQ(CharChanger::charDataChange("ｱ１", 5), "ア1");
    EXPECT_EQ(CharChanger::charDataChange("ＡＢｃ", 0), "ＡＢｃ");
    EXPECT_EQ(CharChanger::charDataChange("ＡＢｃ", 8), "ＡＢｃ");
}

// The classes hive of a temporary installation holds one extension of its own.
class AutoInfoTest : public CheckProduct {
protected:
    // The base comes first because it provides root. The old folder is saved before the switch,
    // and reloadRegistry follows setInstallationFolder so that the hives are read from the new
    // place.
    void SetUp() override
    {
        CheckProduct::SetUp();
        previous = pelna::installationFolder();
        const fs::path installation = root / "installation";
        fs::create_directories(installation / "registry");
        fs::copy_file(fs::path(previous) / "registry" / "machine.reg", installation / "registry" / "machine.reg");
        writeText(installation / "registry" / "classes.reg",
                  "REGEDIT4\n\n[HKEY_CLASSES_ROOT\\.zzq]\n\"Content Type\"=\"application/x-zzq\"\n");
        pelna::setInstallationFolder(installation.string());
        pelna::reloadRegistry();
    }
    void TearDown() override
    {
        // The installation folder is a setting of the process: without this, later tests would
        // read a registry below this test's root.
        pelna::setInstallationFolder(previous);
        pelna::reloadRegistry();
        CheckProduct::TearDown();
    }
    std::string previous;
};

TEST_F(AutoInfoTest, RegisteredFileGetsItsValues)
{
    // Both files are registered before any chain runs: the fixture reloads the schema set for each new record.
    IPelna* object = report("第1章.報告.pdf", folderNode);
    IPelna* own = report("data.zzq", folderNode);
    set(object, "ファイル名", "OLD.PDF");
    set(own, "拡張子なし名", "既存");
    // Taken before the chain runs: object's value must change, while own's must stay the same.
    const std::string maker = data(object).getData("作成ソフト");
    const std::string ownMaker = data(own).getData("作成ソフト");
    AutoInfoFactory factory({PRODUCT, AutoInfoFactory::MANAGER_ID});
    std::unique_ptr<IAutoInfoDecorator> chain(factory.create());
    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(chain->operation(object));
    PelnaXmlData& record = data(object);
    EXPECT_EQ(record.getData("ファイル名"), object->getImageName());
    EXPECT_EQ(record.getData("元ファイル名"), "第1章.報告.pdf");
    // The name is cut at its last dot, so the dot after 第1章 stays.
    EXPECT_EQ(record.getData("拡張子なし名"), "第1章.報告");
    EXPECT_EQ(record.getData("作成ソフト"), "文書作成ソフト");
    EXPECT_NE(maker, "文書作成ソフト");
    EXPECT_EQ(record.getData("MIME"), "application/pdf") << "from /etc/mime.types";

    std::unique_ptr<IAutoInfoDecorator> second(factory.create());
    second->operation(own);
    EXPECT_EQ(data(own).getData("MIME"), "application/x-zzq") << "from the classes hive";
    EXPECT_EQ(data(own).getData("拡張子なし名"), "既存") << "not overwritten";
    EXPECT_EQ(data(own).getData("作成ソフト"), ownMaker) << "an extension the application master does not list";
    EXPECT_EQ(data(own).getData("元ファイル名"), "data.zzq");
}

TEST_F(AutoInfoTest, FolderGetsFileNamesOnly)
{
    IPelna* folder = objects->create({PRODUCT, T_REPORT, 0x60}, 0);
    hierarchy->appendChild(folder, folderNode);
    const std::string maker = data(folder).getData("作成ソフト");
    MIMEDecorator mime;
    EXPECT_TRUE(mime.operation(folder)) << "no real file: nothing to do";
    EXPECT_EQ(data(folder).getData("MIME"), "");
    // With a null inner decorator this one runs alone, so the unchanged value below can be put
    // down to it.
    MakedFileDecorator application(nullptr);
    EXPECT_TRUE(application.operation(folder));
    EXPECT_EQ(data(folder).getData("作成ソフト"), maker);
    FileNameDecorator names(nullptr);
    EXPECT_FALSE(names.operation(nullptr));
}

class TemplateTest : public CheckProduct {};

TEST_F(TemplateTest, LookupsAndImport)
{
    const fs::path file = root / "1009_300_t.DTP";
    // The list holds the example entry, then 報告書名 twice, with 一 and 二, and 略称 with no data. The
    // example takes no index.
    writeText(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template><templatename>t</templatename>"
                    "<pelnaID>300</pelnaID><productID>1009</productID><list><example><templatedata><itemname/>"
                    "<itemdata/></templatedata></example><templatedata><itemname>報告書名</itemname><itemdata>一"
                    "</itemdata></templatedata><templatedata><itemname>報告書名</itemname><itemdata>二</itemdata>"
                    "</templatedata><templatedata><itemname>略称</itemname><itemdata/></templatedata></list>"
                    "</template>\n");
    IMaster master({PRODUCT, MT_TEMPLATE});
    ASSERT_TRUE(master.load(file.string(), true));
    {
        TemplateMasterOperator op(&master, false);
        ASSERT_TRUE(op.initData());
        // Indexes start at 1, which leaves 0 to mean not found. Of two entries with one name the
        // first answers, hence 一.
        EXPECT_EQ(op.getIndexByItemName("報告書名"), 1u);
        EXPECT_EQ(op.getDataByName("報告書名").toString(), "一");
        EXPECT_EQ(op.getDataByName("略称").toString(), "");
        // A missing name reads like an empty value; an index of 0 or a null entry tells the two
        // apart.
        EXPECT_EQ(op.getDataByName("無い").toString(), "");
        EXPECT_EQ(op.getIndexByItemName("無い"), 0u);
        EXPECT_TRUE(op.getMasterDataByItemName("無い").isNull());
    }
    IMaster copy({PRODUCT, MT_TEMPLATE});
    const fs::path other = root / "1009_300_u.DTP";
    writeText(other, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template><list><example><templatedata><itemname/>"
                     "<itemdata/></templatedata></example></list></template>\n");
    ASSERT_TRUE(copy.load(other.string(), true));
    TemplateMasterOperator source(&master, false);
    ASSERT_TRUE(source.initData());
    TemplateMasterOperator target(&copy, true);
    ASSERT_TRUE(target.initData());
    // Index 2 is the second 報告書名. The import goes by entry; a lookup by name would have brought 一.
    EXPECT_TRUE(target.importTemplateData(source.indexOf(2)));
    EXPECT_EQ(target.getDataByName("報告書名").toString(), "二");
    // target is still alive and editing copy, so a second editor throws from its constructor.
    EXPECT_THROW(TemplateMasterOperator(&copy, true), PelnaCoreException) << "one editor at a time";
}

}  // namespace
