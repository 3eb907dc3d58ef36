// A document's class-name choices come from the class master's result names below its folder.

#include <list>
#include <memory>

#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/runtime/coremain.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_survey_100/rule.h"
#include "surveyfixture.h"

using namespace brisco;
using surveytest::PRODUCT;

namespace {

// Loads the survey rule for the test product and asks its choice creator for lists, so the tests
// go through the same entry point as a caller of the rule.
class SurveyChoices : public surveytest::SurveyFixture {
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        IRule* rule = rules_survey_100::Rule::getInstance();
        rule->setProductID(PRODUCT);
        // The creator is requested only after the rule has loaded; a failed load ends SetUp here
        // and leaves choices null.
        ASSERT_TRUE(rule->load());
        loaded.push_back(rule);
        choices.reset(rule->createComboSelectDataCreater());
    }

    // The choices of the document's kind element; a record-less document names it "".
    std::vector<std::string> offered(IPelna* document)
    {
        // The list starts with a stale entry. Since the tests compare whole lists, an entry left
        // standing would show up, which proves that getSelectList replaces the contents.
        std::list<SelectListItem> out{{"stale", "stale"}};
        const unsigned count = choices->getSelectList(document, "", out);
        EXPECT_EQ(count, out.size());
        std::vector<std::string> names;
        for (const auto& item : out) {
            // Data and display text must be equal, so returning the display texts alone loses
            // nothing.
            EXPECT_EQ(item.data, item.display);
            names.push_back(item.display);
        }
        return names;
    }

    std::unique_ptr<IComboSelectDataCreater> choices;
    // Compared as a vector, so the order of the kinds counts as well as their names.
    const std::vector<std::string> documentKinds{"実施報告書", "協議書", "特記仕様書", "精度管理表", "その他資料"};
};

TEST_F(SurveyChoices, aDocumentInDocOrANumberedDocFolderOffersTheDocumentKinds)
{
    IPelna* doc = make(6087, ROLE_FOLDER, survey(), "DOC");
    IPelna* second = make(6087, ROLE_FOLDER, survey(), "DOC_2");
    EXPECT_EQ(offered(make(6088, 0, doc, "a")), documentKinds);
    EXPECT_EQ(offered(make(6088, 0, second, "b")), documentKinds) << "SURVEY/DOC_2 is looked up as SURVEY/DOC";
}

TEST_F(SurveyChoices, aDocumentNotYetInTheTreeTakesTheDocFolders)
{
    // The object is created without being placed below a parent, so it has no folder of its own to
    // look up.
    IPelna* loose = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, 6088, 0}, 0);
    EXPECT_TRUE(offered(loose).empty()) << "no DOC folder either";
    // The same object is asked again after DOC is added, which shows that the folder is searched
    // for at each request and not remembered from the first.
    make(6087, ROLE_FOLDER, survey(), "DOC");
    EXPECT_EQ(offered(loose), documentKinds);
}

TEST_F(SurveyChoices, otherObjectsAndFoldersWithoutResultNamesOfferNothingOfTheClassMaster)
{
    IPelna* kiten = make(6004, ROLE_FOLDER, survey(), "KITEN");
    // This folder has the same type as KITEN and differs only in its name, so the empty list comes
    // from the name that is looked up.
    IPelna* nameless = make(6004, ROLE_FOLDER, survey(), "NOWHERE");
    EXPECT_TRUE(offered(make(6088, 0, nameless, "misplaced")).empty());
    EXPECT_TRUE(offered(make(6007, 0, kiten, "info")).empty()) << "the schema's list, empty without a record";
}

}  // namespace
