/*
 * Starts the report fixture's core with the controller managers a survey rule registers with, and
 * takes it down again in the order the registrations need. Between the two, tests build their tree
 * with make(), which creates an object, names it and puts it in the hierarchy; survey() supplies
 * the usual parent. The managers must be in place before a rule loads and must stay until it has
 * unloaded, which decides where SetUp, installManagers and TearDown do their work.
 */
#include "surveyfixture.h"

#include <utility>

#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/rules/irule.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllerfactory.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/tests/registrationfixture.h"
#include "rules/designbase/designcommonfunction.h"

using namespace brisco;

namespace surveytest {

// The controller managers are appended in one of two places, never both: here after the base has
// started the core, or in installManagers when moreGuidelines names modules that need them while
// loading.
void SurveyFixture::SetUp()
{
    ReportFixture::SetUp();
    if (moreGuidelines.empty())
        appendControllerManagers();
}

// A survey module chosen with the project registers its controllers as it loads. The window
// manager is the program's, here without windows: nothing shows the objects.
void SurveyFixture::installManagers()
{
    CoreMain::appendManager({PRODUCT, regtest::FixtureWindowManager::MANAGER_ID},
                            new regtest::FixtureWindowManager({PRODUCT, regtest::FixtureWindowManager::MANAGER_ID}));
    if (!moreGuidelines.empty())
        appendControllerManagers();
}

void SurveyFixture::appendControllerManagers()
{
    CoreMain::appendManager({PRODUCT, veltro::ControllerManager::MANAGER_ID},
                            new veltro::ControllerManager({PRODUCT, veltro::ControllerManager::MANAGER_ID}));
    CoreMain::appendManager({PRODUCT, veltro::ControllerFactory::MANAGER_ID},
                            new veltro::ControllerFactory({PRODUCT, veltro::ControllerFactory::MANAGER_ID}));
}

// The order matters: first the rules a test loaded, then the guidelines' modules, then the
// managers they registered with, and the base fixture's core last. A rule unloaded after its
// managers had gone would have nowhere to withdraw its controllers from.
void SurveyFixture::TearDown()
{
    for (IRule* rule : loaded)
        rule->unload();
    // The guidelines' modules let go of their controllers while the managers are there.
    for (const auto& [id, tag] : moreGuidelines)
        CoreMain::loadRuleLibrary(PRODUCT, id, "");
    // A null manager under an ID removes the one appended there.
    CoreMain::appendManager({PRODUCT, veltro::ControllerFactory::MANAGER_ID}, nullptr);
    CoreMain::appendManager({PRODUCT, veltro::ControllerManager::MANAGER_ID}, nullptr);
    CoreMain::appendManager({PRODUCT, regtest::FixtureWindowManager::MANAGER_ID}, nullptr);
    ReportFixture::TearDown();
}

bool SurveyFixture::registerByMenu(IPelna* folder, const std::vector<std::string>& paths)
{
    constexpr unsigned FILE_REGISTER = 24682;
    veltro::MacroCommand* macro = veltro::createMacroCommandWithParameter(FILE_REGISTER, true);
    if (!macro)
        return false;
    // Two paths give one macro with two commands, each with a parameter bag of its own, so a
    // single run covers both files.
    for (const std::string& path : paths) {
        auto* bag = new veltro::CommandParameter({PRODUCT, FILE_REGISTER, 1});
        bag->setParameter("Path", new std::string(path), nullptr);
        // The folder is passed as its object ID and not as a pointer.
        bag->setTarget(new unsigned(folder->getID()));
        macro->appendCommand(veltro::createCommandWithParameter(FILE_REGISTER, bag));
    }
    return veltro::runProcessCommand(macro);
}

std::vector<std::string> SurveyFixture::sourceFiles(const std::vector<std::string>& names)
{
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(sourceFile(name).string());
    return paths;
}

// `before` takes precedence: when it is given, `parent` is not looked at and the object goes in
// front of that sibling. With both null the object is appended to the root.
IPelna* SurveyFixture::make(unsigned pelnaId, unsigned roles, IPelna* parent, const std::string& name, IPelna* before)
{
    IPelna* object = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, pelnaId, roles}, 0);
    EXPECT_NE(object, nullptr) << pelnaId;
    object->getName() = name;
    auto* hierarchy = CoreMain::getHierarchyManager(PRODUCT);
    if (before)
        hierarchy->insertBefore(object, before->getTreeMainRef());
    else
        hierarchy->appendChild(object, parent ? parent->getTreeMainRef() : hierarchy->getRoot());
    return object;
}

// The first call fixes the folder's place at the end of the root's children as they are then;
// later calls return the same object.
IPelna* SurveyFixture::survey()
{
    if (!m_survey)
        m_survey = make(6000, ROLE_FOLDER | ROLE_REGULATIONFOLDER, nullptr, "SURVEY");
    return m_survey;
}

// Keeps the order and any duplicates, so the result can be compared with an expected sequence.
std::vector<unsigned> SurveyFixture::typesOf(const std::vector<IPelna*>& objects) const
{
    std::vector<unsigned> types;
    for (IPelna* object : objects)
        types.push_back(object->getType().pelnaID);
    return types;
}

void SurveyFixture::fillLocation(IPelna* area, const std::string& number)
{
    PelnaXmlData& record = reporttest::recordOf(area);
    // The number's element name is asked of the object itself, while the elements below are
    // written under fixed names.
    record.setData(vanto::DesignCommonFunction::getXMLSpecialElement(area, 1071), number);
    record.setData("測量区域名", "区域" + number);
    // The first pair spells out its type and the other three braces take it from there. The bounds
    // are text, which keeps the leading zero of 0354500, and west lies below east and south below
    // north.
    for (const auto& [element, bound] : {std::pair<const char*, const char*>{"西側境界座標経度", "1393000"},
                                         {"東側境界座標経度", "1394500"},
                                         {"北側境界座標緯度", "0354500"},
                                         {"南側境界座標緯度", "0353000"}})
        record.setData(element, bound);
}

}  // namespace surveytest
