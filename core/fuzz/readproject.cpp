#include "core/fuzz/readproject.h"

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

// The folder tree's model, taken out of the change manager before the process
// ends: its filter leaves a list that lives no longer than the first filter
// made, and the core frees its managers after that.
class FolderTree
{
public:
    explicit FolderTree(veltro::ChangeManager& changes) : m_subject(new veltro::TreeSubject(FuzzHome::PRODUCT))
    {
        m_subject->setFilter(m_subject->createFilter());
        changes.appendSubject(m_subject);
    }
    ~FolderTree()
    {
        // Gone with its manager when the core went first.
        if (auto* changes = dynamic_cast<veltro::ChangeManager*>(
                CoreMain::getManager({FuzzHome::PRODUCT, veltro::ChangeManager::MANAGER_ID})))
            changes->removeSubject(m_subject);
    }
    FolderTree(const FolderTree&) = delete;
    FolderTree& operator=(const FolderTree&) = delete;

private:
    veltro::TreeSubject* m_subject;
};

// What rule modules add to as they load (commands, controllers, menus), the
// readers' register and relate commands with the log of the nested ones that
// fail, and the change manager their steps tell, with the folder tree's model
// among its subjects: a change no subject takes fails its command.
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
    static const FolderTree tree(*changes);
    return *changes;
}

}  // namespace

bool ReadProject::prepare(ImageReadDataCreater& preparation, const std::string& indexFile, bool first)
{
    veltro::ChangeManager& changes = installCommandManagers();
    if (!preparation.creatReadData(indexFile))
        return false;
    if (!first)
        return true;
    preparation.findRegFile(preparation.getTemporaryPath());
    if (!FuzzHome::instance().newProject(preparation.getSpecItems()))
        return false;
    // The folder tree shows the new project, as it does when the project opens.
    veltro::CommandParameter shown({FuzzHome::PRODUCT, frameworkids::REFRESH, 0});
    changes.change(&shown);
    return true;
}
