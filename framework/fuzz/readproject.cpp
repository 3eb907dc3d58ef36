#include "framework/fuzz/readproject.h"

#include "core/fuzz/fuzzhome.h"
#include "core/runtime/coremain.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkids.h"
#include "framework/kernel/logmanager.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/panes/treesubject.h"
#include "fuzz/controllermanagers.h"

using namespace brisco;

namespace {

template <typename T>
void install()
{
    CoreMain::appendManager({FuzzHome::PRODUCT, T::MANAGER_ID}, new T({FuzzHome::PRODUCT, T::MANAGER_ID}));
}

// What rule modules add to as they load (commands, controllers, menus), the
// readers' register and relate commands with the log of the nested ones that
// fail, and the change manager their steps tell.
veltro::ChangeManager& installCommandManagers()
{
    static veltro::ChangeManager* const changes = [] {
        install<veltro::CommandUtils>();
        install<veltro::LogManager>();
        install<veltro::ResourceManager>();
        installControllerManagers(FuzzHome::PRODUCT);
        install<veltro::ChangeManager>();
        return dynamic_cast<veltro::ChangeManager*>(
            CoreMain::getManager({FuzzHome::PRODUCT, veltro::ChangeManager::MANAGER_ID}));
    }();
    return *changes;
}

}  // namespace

// A change no subject takes fails its command: the tree is among the subjects.
ReadProject::ReadProject() : m_tree(new veltro::TreeSubject(FuzzHome::PRODUCT))
{
    m_tree->setFilter(m_tree->createFilter());
    installCommandManagers().appendSubject(m_tree);
}

// The tree goes with the input, and the entries it made for the project's nodes with it.
ReadProject::~ReadProject()
{
    installCommandManagers().removeSubject(m_tree);
}

bool ReadProject::prepare(ImageReadDataCreater& preparation, const std::string& indexFile, bool first)
{
    if (!preparation.creatReadData(indexFile))
        return false;
    if (!first)
        return true;
    preparation.findRegFile(preparation.getTemporaryPath());
    if (!FuzzHome::instance().newProject(preparation.getSpecItems()))
        return false;
    // The folder tree shows the new project, as it does when the project opens.
    veltro::CommandParameter shown({FuzzHome::PRODUCT, frameworkids::REFRESH, 0});
    installCommandManagers().change(&shown);
    return true;
}
