// DRAWING.XML as the delivery image writes it: the software-maker block is the system's own,
// whatever the record held.

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "drawingfixture.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_drawing_100/imagecreater.h"
#include "rules/rules_drawing_100/rule.h"

using namespace brisco;
using namespace drawingtest;

namespace {

using DrawingImage = DrawingFixture;

TEST_F(DrawingImage, theManagementFileCarriesTheSystemsMakerBlock)
{
    PelnaXmlData& record = recordOf(first(DRAWING_XML));
    // Both values differ from the system's, so the expectations below fail if setMakerInfo leaves
    // either one in place.
    ASSERT_TRUE(record.setData("ソフトウェア名", "手書き"));
    ASSERT_TRUE(record.setData("ソフトウェアメーカ名", "誰か"));
    // The test owns the created document; the unique_ptr deletes it even when an ASSERT returns
    // early.
    std::unique_ptr<XcsXmlDOMDocument> copy(XmlDocumentFactory::createDocument());
    XcsXmlDOMDocument& document = *copy;
    // setMakerInfo changes the document it is given, so it gets this copy. The last expectation
    // reads the record again to show that it kept its own value.
    document = *record.getXmlDocument();
    rules_drawing_100::ImageCreater creater(rules_drawing_100::Rule::getInstance());
    ASSERT_TRUE(creater.setMakerInfo(&document, DRAWING_XML));
    EXPECT_EQ(document.getXmlData("ソフトウェア名"), "Pelnaアシスト");
    EXPECT_EQ(document.getXmlData("バージョン情報"), "1.0");
    EXPECT_EQ(document.getXmlData("ソフトウェアメーカ名"), "Pelna");
    EXPECT_EQ(record.getData("ソフトウェア名"), "手書き") << "the project keeps its record";
}

}  // namespace
