// The image creater without a guideline: the folders it lists.

#include <gtest/gtest.h>

#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/rules/nospeccreater.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "checkfixture.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"

using namespace brisco;
using namespace checktest;

namespace {

using NoSpecCreaterTest = CheckProduct;

TEST_F(NoSpecCreaterTest, FoldersOfAType)
{
    NoSpecCreater creater;
    // The list starts with one entry, so the size check shows that a type without nodes neither
    // adds to the list nor clears it.
    ImageList list{{nullptr, 0}};
    creater.setEmptyFolderList(list, 999);
    EXPECT_EQ(list.size(), 1u) << "no node of the type";

    // The report folder holds a file and a sub-folder with a file of its own.
    IPelna* file = report("a.pdf", folderNode);
    // The sub-folder has another type than the one asked for below, so its entry shows that the
    // listing goes down from the matching node.
    IPelna* sub = make(T_PLAIN, folderNode);
    report("b.pdf", sub->getTreeMainRef());
    list.clear();
    creater.setEmptyFolderList(list, T_FOLDER);
    // Two entries are expected, the folder first and the sub-folder after it. The files a.pdf and
    // b.pdf have no children either, but give no entry of their own.
    EXPECT_EQ(list, (ImageList{{folderNode->getReference(), 2}, {sub, 2}}));

    // A node without children goes in whatever its roles.
    IPelna* lone = report("c.pdf", rootNode, T_OTHER);
    list.clear();
    creater.setEmptyFolderList(list, T_OTHER);
    EXPECT_EQ(list, (ImageList{{lone, 2}}));
    // Here the answer leads back to a.pdf, not to b.pdf one level further down.
    EXPECT_EQ(creater.getEmptyFolderData(T_REPORT)->getReference(), file);

    std::string text;
    // These steps succeed with nothing to work on, even with a null document. The && chain stops
    // at the first step that answers false, so one failing expectation covers all three.
    EXPECT_TRUE(creater.action(text) && creater.createXMLData(nullptr) && creater.remakeXML());
    EXPECT_EQ(creater.getXMLID(), 0u);
    EXPECT_EQ(creater.getSchemaType(), 0u);
}

// Reaches the protected steps that a guideline's creater uses.
class OpenCreater : public NoSpecCreater {
public:
    using NoSpecCreater::deleteElement;
    using NoSpecCreater::deleteVirtualByNoRelate;
    using NoSpecCreater::deleteVirtualFileNode;
};

TEST_F(NoSpecCreaterTest, WithoutARuleItWorksForTheActiveProduct)
{
    // The holder is declared before the handles into its document, so it is destroyed after them.
    std::unique_ptr<XcsXmlDOMDocument> held(XmlDocumentFactory::createDocument());
    XcsXmlDocument dom = held->createDocument("reportdata");
    // appendChild() returns the added child. That is why a text node can be chained onto each new
    // element and why `record` is the element inside the tree.
    XcsXmlNode record = dom.getDocumentElement().appendChild(dom.createElement("報告書ファイル"));
    record.appendChild(dom.createElement("報告書名")).appendChild(dom.createTextNode("題"));
    record.appendChild(dom.createElement("ファイル名")).appendChild(dom.createTextNode("REPORT01.PDF"));

    OpenCreater creater;
    // The rest of the test means something only if the creater has no rule, so this is an ASSERT
    // that ends the test at once.
    ASSERT_EQ(creater.getIRule(), nullptr);
    EXPECT_TRUE(creater.deleteElement(held.get(), T_REPORT));
    // deleteElement() answers true and leaves the title element in place.
    EXPECT_EQ(dom.getElementsByTagName("報告書名").getLength(), 1);
    // The record's file name comes from the type's schema, looked up for the active product.
    EXPECT_EQ(creater.deleteVirtualFileNode(record, T_REPORT), "REPORT01.PDF");
    // The call above returned the file name and took the whole record out of the document, not
    // just its name element.
    EXPECT_EQ(dom.getElementsByTagName("報告書ファイル").getLength(), 0);
}

TEST_F(NoSpecCreaterTest, ParentIdsInACircleEndTheWalkUp)
{
    // 510 and 520 name each other as parent; neither is a guideline folder.
    const std::filesystem::path types = root / "CIRCLE.XML";
    // Role type 128 is 0x80, a folder without the 0x100 bit that marks a guideline folder. A walk
    // up from such a type therefore doesn't stop at it and goes on to its parent.
    auto type = [](unsigned id, unsigned parent) {
        return "<pelna_object><pelnaID>" + std::to_string(id) + "</pelnaID><roletype>128</roletype>"
               "<createtype>0</createtype><typename>t</typename><parentID>" + std::to_string(parent) +
               "</parentID><regulation>REPORT</regulation><schemaID>0</schemaID><schemaVersion>1.00</schemaVersion>"
               "<schemaSectionID>0</schemaSectionID><registMax>0</registMax></pelna_object>";
    };
    writeText(types, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnatype><example>" + type(0, 0) +
                         "</example><types>" + type(510, 520) + type(520, 510) + "</types></pelnatype>\n");
    // The one guideline folder listed has id 200, so neither 510 nor 520 matches an entry here.
    writeText(root / "SPECDEF.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<specdefmaster><example><管理フォルダ><名称/><フォルダ名/>"
              "<要領/><pelnaID/><構造スキーマ/></管理フォルダ></example><管理フォルダ><名称>報告書</名称>"
              "<フォルダ名>REPORT</フォルダ名><要領>NONE</要領><pelnaID>200</pelnaID><構造スキーマ>REPORT</構造スキーマ>"
              "</管理フォルダ></specdefmaster>\n");
    auto* common = CoreMain::getCommonMasterManager(PRODUCT);
    auto circle = std::make_unique<IMaster>(MASTER_TYPE{PRODUCT, MT_PELNATYPE});
    // The master is loaded while the unique_ptr still owns it, so a failed load ends the test
    // without a leak. Only then does release() hand it to the manager in place of the fixture's
    // type master.
    ASSERT_TRUE(circle->load(types.string(), true));
    common->setMasterType(MT_PELNATYPE, circle.release());
    common->setMasterType(MT_SPECDEF, (root / "SPECDEF.XML").string());

    std::unique_ptr<XcsXmlDOMDocument> held(XmlDocumentFactory::createDocument());
    held->createDocument("reportdata");
    OpenCreater creater;
    std::list<std::string> names;
    // The walk goes 510, 520, 510 and must notice the circle; otherwise this call would not return
    // and the test would hang instead of failing. The document has only its root, so no file names
    // are collected.
    EXPECT_TRUE(creater.deleteVirtualByNoRelate(held.get(), "報告書ファイル", "", 510, T_REPORT, names));
    EXPECT_TRUE(names.empty());
}

}  // namespace
