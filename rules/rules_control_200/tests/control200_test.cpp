// The 2.00 control-point module: it hands out the 1.10 kind operators where it has none of its
// own; an OTHRS result names its subdivision and gives it the OTHRS path; the check asks for that
// subdivision; an import into the open project logs what it overwrites and what it passes over.

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "core/rules/assistfileoperator.h"
#include "core/rules/irelate.h"
#include "framework/kernel/commandmanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_control_110/rule.h"
#include "rules/rules_control_110/tests/controlfixture.h"
#include "rules/rules_control_200/rule.h"
#include "rules/rules_survey_200/rule.h"

using namespace brisco;
using namespace controltest;

namespace {

using Texts = std::vector<std::string>;

// Taking a reference lets typeid see the dynamic type of a polymorphic object. The comparisons
// therefore name the exact class handed out, and a class derived from the expected one would fail
// them.
template <class T>
const std::type_info& typeOf(T& object)
{
    return typeid(object);
}

class Control200 : public ControlFixture {
protected:
    Control200() : ControlFixture("DEF_2004_6") {}

    std::string element(IPelna* object, unsigned special)
    {
        return vanto::DesignCommonFunction::getXMLSpecialElement(object, special);
    }
};

TEST_F(Control200, theModuleTakesTheOneTenOperatorsItHasNoneOf)
{
    // The rule is fetched through the library's entry function, as a loaded module would give it,
    // and must be the same singleton that the class returns directly.
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, KITEN_FOLDER));
    ASSERT_NE(getRules, nullptr);
    IRule* rule = getRules();
    EXPECT_EQ(rule, rules_control_200::Rule::getInstance());
    EXPECT_EQ(&rules_survey_100::editionOf(rule), &rules_survey_200::EDITION);
    std::unique_ptr<IRelate> relate(rule->createRelater(first(KITEN_FOLDER)));
    std::unique_ptr<IPelnaSequenceOperator> sequence(rule->createPelnaSequenceOperator());
    std::unique_ptr<IFileRegister> regist(rule->createFileRegister());
    std::unique_ptr<IFileRemover> remover(rule->createFileRemover());
    std::unique_ptr<IFileMover> mover(rule->createFileMover());
    std::unique_ptr<IDataEditValidatation> edit(rule->createDataEditValidation());
    // Every operator has to be there before the type checks, because each of them dereferences its
    // pointer.
    ASSERT_TRUE(relate && sequence && regist && remover && mover && edit);
    // Five operators come from the shared kind unchanged; only the edit follow-up in this list is
    // the 2.00 class.
    EXPECT_EQ(typeOf(*relate), typeid(surveykind::Relate));
    EXPECT_EQ(typeOf(*sequence), typeid(surveykind::SequenceOperator));
    EXPECT_EQ(typeOf(*regist), typeid(surveykind::FileRegister));
    EXPECT_EQ(typeOf(*remover), typeid(surveykind::FileRemover));
    EXPECT_EQ(typeOf(*mover), typeid(surveykind::FileMover));
    EXPECT_EQ(typeOf(*edit), typeid(rules_control_200::DataEditValidatation));
    // An operator must carry the rule that created it, since the follow-ups read their kind model
    // through getIRule().
    EXPECT_EQ(relate->getIRule(), rule);
}

// Follows one OTHRS result from the missing subdivision through the choice and back again by undo.
TEST_F(Control200, anOthrsResultGivesItsSubdivisionTheOthrsPathAndTheCheckAsksForIt)
{
    IPelna* entry = addEntry("基準点測量細区分A");
    IPelna* result = addResult(first(OTHRS), "精度管理表");
    ASSERT_TRUE(entry && result);
    // The result gets a listed name before its file is added, so the complaints below can be put
    // down to the missing subdivision alone.
    ASSERT_TRUE(edit(result, element(result, 1089), "精度管理表"));
    ASSERT_NE(addFile(result, "o1.pdf"), nullptr);
    // Without its subdivision the file gets no name either, which would stop the image.
    EXPECT_EQ(check(), (Texts{"入力必須|必須項目に入力されていません。|測量細区分情報|×",
                              "ファイル名|ファイル名を作成できません。成果「精度管理表」の名前を成果名称の一覧にある名前にし、「測量細区分情報」を選んでください。|測量成果ファイル名|×"}));
    // The state is kept before the choice of subdivision, so that the undos at the end have a
    // fixed point to return to.
    const Texts before = snapshot();
    // This single edit must do two things: relate the result to the entry, and let
    // afterSubdivisionChosen write the folder path into that entry.
    ASSERT_TRUE(edit(result, element(result, 1091), entry->getName()));
    // The path is stored without its first character, which setSeikaFolderPath cuts off, so it
    // begins with SURVEY.
    EXPECT_EQ(special(entry, 1103), "SURVEY/KITEN/OTHRS");
    // Both complaints go with the one edit, the required item and the file name that depended on
    // it.
    EXPECT_EQ(check(), Texts{});
    // Clearing the OTHRS path of an entry that has none of the results accepts it.
    IPelna* second = addEntry("基準点測量細区分B");
    ASSERT_NE(second, nullptr);
    // No OTHRS entry is related to this second subdivision, so actionDeleteRegulationFolder
    // answers true before it reaches the shared removal.
    EXPECT_TRUE(edit(second, element(second, 1103), ""));
    // The three undos stand for the clearing, the second entry and the choice of subdivision, last
    // one first. The empty comparison shows that the path written into the first entry went back
    // too.
    ASSERT_TRUE(stack->undo());
    ASSERT_TRUE(stack->undo());
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), Texts{});
}

// The section names a file the project already holds and a description that differs from the
// stored one, so a single import shows both the skipping and the overwriting.
TEST_F(Control200, anImportLogsWhatItOverwritesAndPassesOverFilesAlreadyThere)
{
    IPelna* result = addResult(first(OTHRS), "基準点網図");
    ASSERT_NE(result, nullptr);
    IPelna* file = addFile(result, "o1.pdf");
    ASSERT_NE(file, nullptr);
    // An old text must be in place, otherwise the import would only fill an empty item and have
    // nothing to report as overwritten.
    reporttest::recordOf(first(KITEN_XML)).setData("受注者説明文", "前の説明");
    // The section has to give the very path the file was registered from, since the log expected
    // below reports the same file by it.
    const std::string path = (root / "source" / "o1.pdf").string();
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    reporttest::writeFile(root / "section.xml",
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SURV_DATA>"
                          "<測量成果情報><測量区分フォルダ名>KITEN</測量区分フォルダ名><測量成果区分フォルダ名>OTHRS</測量成果区分フォルダ名>"
                          "<測量成果名称>基準点網図</測量成果名称><成果ファイル情報><filepath>" +
                              path + "</filepath><測量成果ファイル名>OZ0001.PDF</測量成果ファイル名></成果ファイル情報></測量成果情報>"
                                     "<その他><受注者説明文>新しい説明</受注者説明文></その他></SURV_DATA>");
    std::list<std::string> errors;
    ASSERT_TRUE(document->load((root / "section.xml").string(), errors, false));
    XcsXmlNode kind = document->getDocument().getDocumentElement();
    std::unique_ptr<IAssistFileReader> reader(rules_control_200::Rule::getInstance()->createAssistFileReader());
    // Empties the log of what the setup left in it, so the comparison after the import sees only
    // the import's own messages.
    takeLog();
    EXPECT_TRUE(reader->actionTaking(kind, 0));
    // The order counts as well: the result's file is reported before the item of the management
    // file, as they stand in the section.
    EXPECT_EQ(takeLog(), (Texts{"ファイル登録: 既に同じファイルが登録されています。" + path,
                                "上書き: 「KITEN.XML」の「受注者説明文」項目のデータを上書きしました。"}));
    EXPECT_EQ(reporttest::recordOf(first(KITEN_XML)).getData("受注者説明文"), "新しい説明");
    // Passing over the file must leave the one already there and add no second object.
    EXPECT_EQ(all(OTHRS_FILE).size(), 1u);
}

}  // namespace
