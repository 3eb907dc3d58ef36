// Record XML data: the section skeleton and reading and writing by element name.

#include <gtest/gtest.h>

#include <fstream>
#include <list>
#include <memory>

#include "core/masters/filepathoperator.h"
#include "core/rules/elementruns.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "core/runtime/hierarchymanager.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "objectmodelfixture.h"

namespace {

using namespace brisco;
using namespace objectmodeltest;
using Values = std::list<std::string>;

// Gives each case a new record, `object`, and the XML data role of that same record, `data`. The
// cases below rely on its starting state: schema type 1, section 2, a title of "既定" and one empty
// keyword.
class XmlData : public ProductFixture {
protected:
    void SetUp() override
    {
        ProductFixture::SetUp();
        object = objects->create({PRODUCT, T_RECORD, 0x24}, 0);
        ASSERT_NE(object, nullptr);
        // A fatal failure in SetUp keeps the case's body from running, so the bodies use `object`
        // and `data` without checking them.
        ASSERT_TRUE(object->hasRole(ROLE_XMLDATA));
        data = &dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
    }

    // Writes the direct children of the `index`-th `parent` element in document order, each as its
    // name, "=text" if it has text, and a blank. A title "既定" followed by an empty keyword gives
    // "報告書名=既定 キーワード "; the closing blank belongs to the expected strings.
    std::string children(const std::string& parent, unsigned index = 0)
    {
        XcsXmlNode node = data->getXmlDocument()->getDocument().getElementsByTagName(parent).item(int(index));
        std::string out;
        for (XcsXmlNode c = node.getFirstChild(); !c.isNull(); c = c.getNextSibling())
        {
            XcsXmlNode text = c.getFirstChild();
            // Looks at the first child alone, so a group such as 関連情報, which starts with an
            // element, shows just its name. An element with an empty text node reads the same as
            // one without any.
            const bool shown = !text.isNull() && text.getNodeType() == XcsXmlNode::TEXT_NODE && !text.getValue().empty();
            out += c.getValue() + (shown ? "=" + text.getValue() : "") + " ";
        }
        return out;
    }

    IPelna* object = nullptr;
    PelnaXmlData* data = nullptr;
};

TEST_F(XmlData, SkeletonFollowsTheSchemaSection)
{
    XcsXmlNode root = data->getXmlDocument()->getDocument().getDocumentElement();
    EXPECT_EQ(root.getValue(), "報告書ファイル");
    EXPECT_EQ(root.getAttribute("DTD_version"), "1.00-data");
    EXPECT_EQ(children("報告書ファイル"), "報告書名=既定 キーワード 関連情報 ファイル名 通し番号 ");
    EXPECT_EQ(data->getData("報告書名"), "既定");
    EXPECT_EQ(data->getSchemaType(), 1u);
    EXPECT_EQ(data->getSectionType(), 2u);
    EXPECT_TRUE(data->isMatchSection(2));
    EXPECT_FALSE(data->isMatchSection(1));
}

TEST_F(XmlData, UnsetSchemaLeavesTheDocument)
{
    // Built directly rather than by the object manager, so no schema type has been set. Reading by
    // name must then answer an empty string although there is no document.
    PelnaXmlData loose({PRODUCT, T_RECORD, ROLE_XMLDATA});
    EXPECT_EQ(loose.getSchemaType(), PelnaXmlData::SCHEMA_UNSET);
    EXPECT_FALSE(loose.initData());
    EXPECT_EQ(loose.getXmlDocument(), nullptr);
    EXPECT_EQ(loose.getData("報告書名"), "");
}

TEST_F(XmlData, TypeWithoutItsSectionGetsNoDataRole)
{
    // The object itself is still made and keeps the role bits asked for; what it lacks is the XML
    // data role.
    IPelna* empty = objects->create({PRODUCT, T_UNSECTIONED, 0x20}, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->hasRole(ROLE_XMLDATA));
    EXPECT_EQ(empty->getType().roleType, 0x20u);
}

TEST_F(XmlData, ValuesByNameAndRepeatIndex)
{
    EXPECT_TRUE(data->setData("報告書名", std::string("地質調査報告")));
    EXPECT_EQ(data->getData("報告書名"), "地質調査報告");
    EXPECT_TRUE(data->setData("キーワード", Values{"地盤", "", "斜面"}));
    // Repeat indexes count from 0: of three values, 2 is the last and 3 is past the end, which
    // reads as empty.
    EXPECT_EQ(data->getRepeatData("キーワード", 2), "斜面");
    EXPECT_EQ(data->getRepeatData("キーワード", 3), "");
    // Overwrites the empty middle value, so the count stays at three.
    EXPECT_TRUE(data->setRepeatData("キーワード", 1, "盛土"));
    Values keywords;
    EXPECT_TRUE(data->getData("キーワード", keywords));
    EXPECT_EQ(keywords, (Values{"地盤", "盛土", "斜面"}));
    // At the count nothing changes; one above a non-empty last value appends an empty one.
    EXPECT_TRUE(data->setRepeatData("キーワード", 3, "x"));
    // Cleared before each reading, so the comparison does not depend on whether getData empties
    // the list it is given.
    keywords.clear();
    data->getData("キーワード", keywords);
    EXPECT_EQ(keywords, (Values{"地盤", "盛土", "斜面"}));
    // With three values held, index 4 is one above the count. The answer is true, yet "y" is
    // stored nowhere: the list gains an empty fourth value instead.
    EXPECT_TRUE(data->setRepeatData("キーワード", 4, "y"));
    keywords.clear();
    data->getData("キーワード", keywords);
    EXPECT_EQ(keywords, (Values{"地盤", "盛土", "斜面", ""}));
    EXPECT_TRUE(data->isRepeatData("キーワード"));
    EXPECT_FALSE(data->isRepeatData("報告書名"));
}

// A repeated element whose every occurrence was removed takes new ones where the schema places
// it; an element the record does not repeat, or one the schema lacks, is not made.
TEST_F(XmlData, ARepeatedElementWithoutOccurrencesTakesNewOnesInItsPlace)
{
    ASSERT_TRUE(data->setData("キーワード", Values{}));
    EXPECT_EQ(children("報告書ファイル"), "報告書名=既定 関連情報 ファイル名 通し番号 ");
    // Nothing to write to none: none stays.
    EXPECT_TRUE(data->setData("キーワード", Values{}));
    EXPECT_EQ(children("報告書ファイル"), "報告書名=既定 関連情報 ファイル名 通し番号 ");
    EXPECT_TRUE(data->setData("キーワード", std::string("地盤")));
    // The new element stands between the title and 関連情報, so it was not just appended to the root.
    EXPECT_EQ(children("報告書ファイル"), "報告書名=既定 キーワード=地盤 関連情報 ファイル名 通し番号 ");
    ASSERT_TRUE(data->setData("キーワード", Values{}));
    EXPECT_TRUE(data->setData("キーワード", Values{"地盤", "", "斜面"}));
    // The empty value in the middle keeps an element of its own; three values make three elements.
    EXPECT_EQ(children("報告書ファイル"), "報告書名=既定 キーワード=地盤 キーワード キーワード=斜面 関連情報 ファイル名 通し番号 ");
    EXPECT_FALSE(data->setData("目次", std::string("x")));
    EXPECT_FALSE(data->setData("目次", Values{"x"}));
}

// The element rows are looked up by name without case, for the schema master as it stands: an
// edit of the master between two looks is seen by the second.
TEST_F(XmlData, RepeatAndCompositeRowsFollowEditsOfTheSchemaMaster)
{
    // These looks come before the edit on purpose: an answer kept from them would show up as a
    // stale one in the table below.
    EXPECT_FALSE(data->isRepeatData("報告書名"));
    EXPECT_TRUE(data->isRepeatData("キーワード"));
    EXPECT_TRUE(data->isCompositeData("関連情報"));
    {
        SchemaMasterOperator editor(data->getSchemaMaster(), true);
        ASSERT_TRUE(editor.initData());
        MasterData title = editor.getElement("報告書名");
        ASSERT_FALSE(title.isNull());
        // Appearance "2" is what turns the title into a repeated element for the looks that
        // follow.
        ASSERT_TRUE(title.setParam(SchemaMasterOperator::SCM_APPEARANCE, MasterItem("2")));
        MasterData keyword = editor.getElement("キーワード");
        ASSERT_TRUE(keyword.setParam(SchemaMasterOperator::SCM_NAME, MasterItem("KeyWord")));
    }
    struct Case {
        const char* name;
        bool repeated;
    };
    // The three Latin spellings differ in case alone and find the one renamed row. "KeyWor" lacks
    // the last letter and finds none, so a part of a name is not enough.
    const Case cases[] = {
        {"報告書名", true},    // its appearance changed
        {"キーワード", false}, // renamed: no row of that name is left
        {"KeyWord", true},
        {"KEYWORD", true}, // Latin letters without case
        {"keyword", true},
        {"KeyWor", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data->isRepeatData(c.name), c.repeated) << c.name;
    EXPECT_TRUE(data->isCompositeData("関連情報")) << "an untouched row stays";
}

TEST_F(XmlData, ValuesByParentOccurrence)
{
    EXPECT_EQ(data->getData("報告書ファイル", 0, "報告書名"), "既定");
    // Parent occurrences count from 0 and the document has one root, so 3 names no parent: reading
    // gives an empty string or false, and writing is refused.
    EXPECT_EQ(data->getData("報告書ファイル", 3, "報告書名"), "");
    Values none;
    EXPECT_FALSE(data->getData("報告書ファイル", 3, "報告書名", none));
    EXPECT_FALSE(data->setData("報告書ファイル", 3, "報告書名", std::string("x")));
    // Unlike a missing parent, an unknown element below an existing parent answers true. Nothing
    // is added for it, as the list of children two steps on shows.
    EXPECT_TRUE(data->setData("報告書ファイル", 0, "無い", std::string("x")));
    EXPECT_TRUE(data->setData("報告書ファイル", 0, "キーワード", Values{"a", "b"}));
    EXPECT_EQ(children("報告書ファイル"), "報告書名=既定 キーワード=a キーワード=b 関連情報 ファイル名 通し番号 ");
    // The first number picks the parent's occurrence, the second the value within it: here the
    // second keyword, "b", of the first root.
    EXPECT_TRUE(data->setRepeatData("報告書ファイル", 0, 1, "キーワード", "B"));
    EXPECT_EQ(data->getRepeatData("報告書ファイル", 0, 1, "キーワード"), "B");
    EXPECT_TRUE(data->setData("報告書ファイル", 0, "キーワード", Values{}));
    EXPECT_EQ(children("報告書ファイル"), "報告書名=既定 関連情報 ファイル名 通し番号 ");
    // Written through the parent and read back by name alone, so both ways reach the same element.
    EXPECT_TRUE(data->setData("報告書ファイル", 0, "ファイル名", std::string("R01.PDF")));
    EXPECT_EQ(data->getData("ファイル名"), "R01.PDF");
}

TEST_F(XmlData, CompositeGroupsAreAddedAndRemovedWhole)
{
    EXPECT_TRUE(data->isCompositeData("関連情報"));
    EXPECT_TRUE(data->isCompositeData("関連情報"));
    EXPECT_FALSE(data->isCompositeData("キーワード"));
    EXPECT_EQ(data->getCompositeElementCount("関連情報"), 1u);
    // A single occurrence is never removed.
    EXPECT_TRUE(data->removeCompositeElement("関連情報", -1).isNull());

    // With -1 the new group lands beside the existing one, before ファイル名, and already holds its
    // child 関連名.
    XcsXmlNode added = data->createCompositeElement("関連情報", -1);
    ASSERT_FALSE(added.isNull());
    EXPECT_EQ(added.getFirstChild().getValue(), "関連名");
    EXPECT_EQ(data->getCompositeElementCount("関連情報"), 2u);
    EXPECT_EQ(children("報告書ファイル"), "報告書名=既定 キーワード 関連情報 関連情報 ファイル名 通し番号 ");
    // Answers the node that followed the removed group. ファイル名 shows that the last of the two went;
    // after the first, the next node would have been 関連情報.
    XcsXmlNode next = data->removeCompositeElement("関連情報", -1);
    EXPECT_EQ(next.getValue(), "ファイル名");
    EXPECT_EQ(data->getCompositeElementCount("関連情報"), 1u);
}

TEST_F(XmlData, CopyTakesOverTheDocument)
{
    std::unique_ptr<PelnaXmlData> copy;
    {
        PelnaXmlData original({PRODUCT, T_RECORD, ROLE_XMLDATA});
        original.setSchemaType(1);
        ASSERT_TRUE(original.initData());
        original.setData("報告書名", std::string("写し"));
        copy = std::make_unique<PelnaXmlData>(original);
        // The copy shares the document instead of duplicating it, so a change through one would be
        // seen through the other.
        EXPECT_EQ(copy->getXmlDocument(), original.getXmlDocument());
    }
    // The original is destroyed by now, so the shared document has to outlive the object it was
    // made for.
    EXPECT_EQ(copy->getData("報告書名"), "写し");
}

TEST_F(XmlData, ControlFilterMatchesRecordsOfTheSameSchema)
{
    // One root with three records below it: the filter's own record, a second one with the same
    // role bits, and one made with 0x20 instead of 0x24.
    TreeNode* rootNode = add(make(T_ROOT, 0x280), nullptr);
    TreeNode* own = add(object, rootNode);
    IPelna* other = objects->create({PRODUCT, T_RECORD, 0x24}, 0);
    TreeNode* otherNode = add(other, rootNode);
    IPelna* dataOnly = objects->create({PRODUCT, T_RECORD, 0x20}, 0);
    TreeNode* dataOnlyNode = add(dataOnly, rootNode);
    ControlFilter filter(object->getID());
    EXPECT_TRUE(filter.isMatch(*own));
    EXPECT_TRUE(filter.isMatch(*otherNode));
    EXPECT_FALSE(filter.isMatch(*dataOnlyNode));
    EXPECT_FALSE(filter.isMatch(*rootNode));
    // The same filter and node as before: the match must follow the record's schema type at the
    // time of the look, not the one it had when the filter was made.
    dynamic_cast<PelnaXmlData&>(other->getRole(ROLE_XMLDATA)).setSchemaType(5);
    EXPECT_FALSE(filter.isMatch(*otherNode));
    ControlFilter nothing(9999);
    // The filter for id 9999 is expected to match a record of schema type 0, a value the fixture's
    // records do not start with.
    dynamic_cast<PelnaXmlData&>(other->getRole(ROLE_XMLDATA)).setSchemaType(0);
    EXPECT_TRUE(nothing.isMatch(*otherNode));
}

TEST_F(XmlData, SectionSkeletonOfAnotherVersion)
{
    auto holder = std::unique_ptr<MasterDocument>(XmlDocumentFactory::createDocument());
    SchemaMaster* v2 = schemas->getSchema(1)->getSchemaVersion("2.00");
    // The caller owns the document and the call fills it. The version is passed in directly, so
    // this case never switches the current one.
    ASSERT_TRUE(PelnaXmlData::createSectionXml(*v2, 2, holder.get()));
    EXPECT_EQ(holder->getDocument().getDocumentElement().getAttribute("DTD_version"), "2.00-data");
    EXPECT_EQ(holder->getDocument().getElementsByTagName("新項目").getLength(), 1);
    // A section number the schema does not hold and a null target are both answered with false.
    EXPECT_FALSE(PelnaXmlData::createSectionXml(*v2, 77, holder.get()));
    EXPECT_FALSE(PelnaXmlData::createSectionXml(*v2, 2, nullptr));
}

}  // namespace

namespace {

// New records of a section are made from what the schema master holds at the
// time, after its edits and version changes, and stay apart from each other.
TEST_F(XmlData, NewRecordsFollowTheSchemaAsItIsNow)
{
    auto newRecord = [this]() -> PelnaXmlData& {
        IPelna* created = objects->create({PRODUCT, T_RECORD, 0x24}, 0);
        return dynamic_cast<PelnaXmlData&>(created->getRole(ROLE_XMLDATA));
    };
    // Made before any edit and read again after it: a record that exists keeps the default it was
    // made with.
    PelnaXmlData& second = newRecord();
    EXPECT_EQ(second.getData("報告書名"), "既定");
    // Changing the first record must reach neither `second` nor a record made afterwards, which
    // would happen if they shared one skeleton document.
    ASSERT_TRUE(data->setData("報告書名", "一件目"));
    EXPECT_EQ(second.getData("報告書名"), "既定");
    EXPECT_EQ(newRecord().getData("報告書名"), "既定");

    SchemaVersions* schema = schemas->getSchema(1);
    {
        SchemaMasterOperator editor(schema, true);
        ASSERT_TRUE(editor.initData());
        MasterData row = editor.getElement("報告書名");
        ASSERT_FALSE(row.isNull());
        ASSERT_TRUE(row.setParam(SchemaMasterOperator::SCM_DEFAULT, MasterItem(std::string("改訂"))));
    }
    EXPECT_EQ(newRecord().getData("報告書名"), "改訂");
    EXPECT_EQ(second.getData("報告書名"), "既定");

    // Changes the version itself rather than an element row, so new skeletons must follow this
    // kind of edit too.
    schema->getCurVersion()->setVerData("1.50-data");
    EXPECT_EQ(newRecord().getXmlDocument()->getDocument().getDocumentElement().getAttribute("DTD_version"),
              "1.50-data");

    ASSERT_TRUE(schema->setCurVersion("2.00"));
    PelnaXmlData& later = newRecord();
    EXPECT_EQ(later.getXmlDocument()->getDocument().getElementsByTagName("新項目").getLength(), 1);
    // "1.50-data" was set on the version that was current before the switch, so it must not appear
    // here.
    EXPECT_EQ(later.getXmlDocument()->getDocument().getDocumentElement().getAttribute("DTD_version"), "2.00-data");
}

// The items that take a file's path are those of the schema as it is now.
TEST_F(XmlData, PathItemsFollowTheSchemaAsItIsNow)
{
    // Stores a path into a new record and answers what 通し番号 then holds: the path if the schema
    // marks that item for it, otherwise an empty string. EXPECT is used because ASSERT cannot
    // stand in a lambda that returns a value.
    auto pathOf = [this](const std::string& path) {
        IPelna* created = objects->create({PRODUCT, T_RECORD, 0x24}, 0);
        EXPECT_TRUE(FilePathOperator().setPath(created, path));
        return dynamic_cast<PelnaXmlData&>(created->getRole(ROLE_XMLDATA)).getData("通し番号");
    };
    // Twice each: the first file of a state reads the schema, the next one answers from what was kept.
    EXPECT_EQ(pathOf("/m/A.PDF"), "");
    EXPECT_EQ(pathOf("/m/B.PDF"), "");

    SchemaVersions* schema = schemas->getSchema(1);
    // Edits the version that is current at the call. A failed ASSERT leaves just this lambda, not
    // the case.
    auto setSpecial = [schema](unsigned code) {
        SchemaMasterOperator editor(schema, true);
        ASSERT_TRUE(editor.initData());
        MasterData row = editor.getElement("通し番号");
        ASSERT_FALSE(row.isNull());
        ASSERT_TRUE(row.setParam(SchemaMasterOperator::SCM_SPECIAL, MasterItem(code)));
    };
    setSpecial(11);
    EXPECT_EQ(pathOf("/m/C.PDF"), "/m/C.PDF");
    EXPECT_EQ(pathOf("/m/D.PDF"), "/m/D.PDF");
    // `object` was made in SetUp, before the edit, and takes the path as well: the schema counts
    // as it is when the path is set.
    ASSERT_TRUE(FilePathOperator().setPath(object, "/m/E.PDF"));
    EXPECT_EQ(data->getData("通し番号"), "/m/E.PDF");

    // The row was edited in 1.00 alone, so 2.00 stores no path. Switching back finds the edit
    // still there, and what was kept for one version must not answer for the other.
    ASSERT_TRUE(schema->setCurVersion("2.00"));
    EXPECT_EQ(pathOf("/m/F.PDF"), "");
    ASSERT_TRUE(schema->setCurVersion("1.00"));
    EXPECT_EQ(pathOf("/m/G.PDF"), "/m/G.PDF");
    // Takes the mark away again, so an item that once took the path must stop doing so.
    setSpecial(10);
    EXPECT_EQ(pathOf("/m/H.PDF"), "");
    EXPECT_EQ(pathOf("/m/I.PDF"), "");
}

// Values read back from a file's elements: a run of a repeated element is its values in order and
// the store leaves the walk on the run's last element; without overwrite a held value stays.
TEST_F(XmlData, ARunOfARepeatedElementIsStoredAsItsValues)
{
    std::unique_ptr<MasterDocument> file(XmlDocumentFactory::createDocument());
    const std::filesystem::path path = root / "elementruns.xml";
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before it is loaded.
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<報告書ファイル><報告書名>調査</報告書名>"
                           "<キーワード>地盤</キーワード><キーワード>斜面</キーワード><キーワード/>"
                           "<ファイル名>A.PDF</ファイル名></報告書ファイル>";
    ASSERT_TRUE(file->load(path.string(), false));
    XcsXmlNode first = file->getDocument().getDocumentElement().getFirstChild();

    XcsXmlNode run = first.getNextSibling();
    elementruns::store(*data, run, true);
    Values keywords;
    data->getData("キーワード", keywords);
    // The file's run has three elements, but the empty one at its end yields no value.
    EXPECT_EQ(keywords, (Values{"地盤", "斜面"}));
    // The run now stands on the second element, "斜面"; the sibling after it is the empty third one.
    EXPECT_EQ(run.getNextSibling().getValue(), "キーワード") << "left on the run's last value";

    data->setData("報告書名", std::string("入力済み"));
    // Starts at the title and goes on through its siblings. The title holds a value and stays;
    // ファイル名 was still empty and is filled.
    elementruns::storeSiblings(*data, first, false);
    EXPECT_EQ(data->getData("報告書名"), "入力済み");
    EXPECT_EQ(data->getData("ファイル名"), "A.PDF");
    elementruns::storeSiblings(*data, first, true);
    EXPECT_EQ(data->getData("報告書名"), "調査");
    keywords.clear();
    data->getData("キーワード", keywords);
    EXPECT_EQ(keywords, (Values{"地盤", "斜面"}));
}

}  // namespace

namespace {

// Each repetition of a repeated group read back goes into a repetition of its own, which the
// record gains as it needs; without overwrite a repetition's held value stays.
TEST_F(XmlData, EachRepetitionOfAGroupIsStoredIntoItsOwn)
{
    std::unique_ptr<MasterDocument> file(XmlDocumentFactory::createDocument());
    const std::filesystem::path path = root / "repetitions.xml";
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<報告書ファイル>"
                           "<関連情報><関連名>上流</関連名></関連情報><関連情報><関連名>下流</関連名></関連情報>"
                           "<関連情報><関連名/></関連情報></報告書ファイル>";
    ASSERT_TRUE(file->load(path.string(), false));
    // The list belongs to the file's document, so groups added to the record during the loop do
    // not change it.
    const XcsXmlNodeList groups = file->getDocument().getElementsByTagName("関連情報");
    ASSERT_EQ(groups.getLength(), 3);
    ASSERT_EQ(data->getCompositeElementCount("関連情報"), 1u);

    // The record starts with one group: repetition 0 fills it, and 1 and 2 each make the record
    // gain another.
    for (int at = 0; at < groups.getLength(); ++at)
        elementruns::storeRepetition(*data, groups.item(at), static_cast<unsigned>(at), true);
    EXPECT_EQ(data->getCompositeElementCount("関連情報"), 3u);
    EXPECT_EQ(children("関連情報", 0), "関連名=上流 ");
    EXPECT_EQ(children("関連情報", 1), "関連名=下流 ");
    // The third group in the file has no text, yet it still gets its own repetition.
    EXPECT_EQ(children("関連情報", 2), "関連名 ");
    EXPECT_EQ(children("報告書ファイル"), "報告書名=既定 キーワード 関連情報 関連情報 関連情報 ファイル名 通し番号 ");

    // Puts a value into the middle repetition, so the two stores below show the difference that
    // overwrite makes.
    data->setData("関連情報", 1, "関連名", std::string("入力済み"));
    elementruns::storeRepetition(*data, groups.item(1), 1, false);
    EXPECT_EQ(data->getData("関連情報", 1, "関連名"), "入力済み");
    elementruns::storeRepetition(*data, groups.item(1), 1, true);
    EXPECT_EQ(data->getData("関連情報", 1, "関連名"), "下流");
    // Storing repetition 1 again writes into the group already there and adds none.
    EXPECT_EQ(data->getCompositeElementCount("関連情報"), 3u);
}

}  // namespace
