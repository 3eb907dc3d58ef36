/*
 * Opens a thumbnail window for a folder and fills the list of file ids behind it. The receiver
 * joins a new subject to an observer, shows the window, runs the subject's first update and only
 * then hands the subject to the change manager. The filter decides from a notification's command
 * and first target whether it concerns the folder, and writes the file type and ids straight into
 * the subject. The subject thus holds the state that filter and receiver share.
 */
#include "framework/commands/thumbnailsubject.h"

#include <memory>
#include <typeinfo>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/thumbnailobserver.h"
#include "platform/mfc/cwnd.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using brisco::IPelna;

namespace {

using frameworkids::REFRESH;
using frameworkids::THUMBNAIL;
constexpr unsigned THUMBNAIL_WINDOW = 9;

IPelna* firstTargetObject(CommandParameter* bag)
{
    auto* objects = getManagerAs<brisco::ObjectManager>();
    std::list<void*>* targets = bag ? bag->getTarget() : nullptr;
    if (!targets)
        return nullptr;
    // Targets are pointers to object ids. The first non-null entry decides: if its id has no
    // object, later entries are not tried.
    for (void* value : *targets) {
        if (value)
            return objects->getIPelna(*static_cast<unsigned*>(value));
    }
    return nullptr;
}

}  // namespace

bool ThumbNailSubject::initUpdate()
{
    // Holds the filter so that it is freed if setTarget() throws; setFilter() gets it only when it
    // is complete.
    std::unique_ptr<ThumbNailSubjectFilter> filter;
    try {
        filter.reset(static_cast<ThumbNailSubjectFilter*>(createFilter()));
        filter->setTarget(m_folder);
    } catch (...) {
        return false;
    }
    setFilter(filter.release());
    return ObserverInitUpdate();
}

SubjectFilter* ThumbNailSubject::createFilter()
{
    return new ThumbNailSubjectFilter(this);
}

// Reads the folder from the subject at each call, so a later setIPelna() takes effect here. It
// throws when the subject is of another class; equals() and isInclude() turn that into false.
IPelna* ThumbNailSubjectFilter::getTarget() const
{
    auto* subject = dynamic_cast<ThumbNailSubject*>(getSubject());
    if (!subject)
        throw brisco::PelnaCoreException();
    return subject->getIPelna();
}

// Equal means the very same filter class and the same folder object, compared by pointer.
bool ThumbNailSubjectFilter::equals(const SubjectFilter& other)
{
    try {
        if (typeid(other) != typeid(ThumbNailSubjectFilter))
            return false;
        return static_cast<const ThumbNailSubjectFilter&>(other).getTarget() == getTarget();
    } catch (...) {
        return false;
    }
}

bool ThumbNailSubjectFilter::isShowFile(unsigned roles)
{
    // One of the two file roles is enough, but the schema role overrules them: a type with both
    // ROLE_REALFILE and ROLE_SCHEMA is not shown.
    return (roles & (brisco::ROLE_REALFILE | brisco::ROLE_VIRTUALFILE)) && !(roles & brisco::ROLE_SCHEMA);
}

bool ThumbNailSubjectFilter::isInclude(CommandParameter* bag)
{
    if (!bag)
        return false;
    // A refresh names no particular folder, so it is accepted before the targets are looked at.
    if (bag->getType().commandId == REFRESH)
        return true;
    try {
        IPelna* object = firstTargetObject(bag);
        // The null test keeps a subject without a folder from matching a notification without a
        // target.
        return object && object == getTarget();
    } catch (...) {
        return false;
    }
}

bool ThumbNailSubjectFilter::get(CommandParameter* bag)
{
    if (!bag || !isInclude(bag))
        return false;
    const unsigned id = bag->getType().commandId;
    // isInclude() lets through other commands aimed at this folder as well; they end here with
    // false and leave the list as it was.
    return (id == REFRESH || id == THUMBNAIL) && setSelectedFiles(bag);
}

// Finds the file type that belongs to the folder's own type, then lists the folder's direct
// children of that type. Until the list is cleared, a false return leaves the earlier ids in
// place; a folder with no matching children gives an empty list and true.
bool ThumbNailSubjectFilter::setSelectedFiles(CommandParameter* bag)
{
    try {
        auto* subject = dynamic_cast<ThumbNailSubject*>(getSubject());
        IPelna* folder = subject ? subject->getIPelna() : nullptr;
        if (!folder)
            return false;
        // The observer finds its folder among the targets.
        bag->setTarget(folder);
        auto* masters = getManagerAs<brisco::CommonMasterManager>();
        brisco::PelnaTypeMasterOperator types(
            masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE}), false);
        if (!types.initData())
            return false;
        // Rows count from 1, so index 0 means that the folder's type has no row.
        const unsigned own = types.getIndexByData(types.getPelnaType(folder->getType().pelnaID));
        if (!own)
            return false;
        unsigned fileType = 0;
        // The order of the rows matters: the first showable type after the folder's own row is
        // taken. With the folder in row 4 of 9, rows 5 to 9 are tried, and a match in row 6 ends
        // the search there.
        for (unsigned i = own + 1; i <= types.getCount() && !fileType; ++i) {
            brisco::MasterData row = types.indexOf(i);
            if (isShowFile(row.getParam(brisco::PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt()))
                fileType = row.getParam(brisco::PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
        }
        if (!fileType)
            return false;
        subject->setPelnaID(fileType);
        // A reference to the subject's own vector, so the changes below need no handing back.
        std::vector<unsigned>& files = subject->getFileList();
        files.clear();
        brisco::TreeNode* node = folder->getTreeMainRef();
        const brisco::PelnaIDFilter filter(fileType, true);
        for (brisco::TreeNode* child = node ? node->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
            if (filter.isMatch(*child) && child->getReference())
                files.push_back(child->getReference()->getID());
        }
        return true;
    } catch (...) {
        return false;
    }
}

ThumbNailObserver* ThumbNailReciver::createThumbNailObserver()
{
    return new ThumbNailObserver;
}

ThumbNailSubject* ThumbNailReciver::createThumbNailSubject(unsigned productId)
{
    return new ThumbNailSubject(productId);
}

IPelna* ThumbNailReciver::getParamIPelna()
{
    return firstTargetObject(getParameter());
}

bool ThumbNailReciver::action()
{
    std::unique_ptr<ThumbNailSubject> subject(createThumbNailSubject(getProductID()));
    ThumbNailObserver* observer = createThumbNailObserver();
    subject->attachObserver(observer);
    auto* windows = getManagerAs<WindowManager>();
    IPelna* folder = getParamIPelna();
    subject->setIPelna(folder);
    CWnd* window = windows->showWnd(THUMBNAIL_WINDOW, observer, folder ? folder->getID() : 0);
    // Without a window the command ends as a success, and the subject is freed here, never having
    // been registered.
    if (!window)
        return true;
    // The window is already up at this point, so a failed first update has to take it out of the
    // window manager and destroy it.
    if (!subject->initUpdate()) {
        windows->destroyWnd(window);
        window->DestroyWindow();
        return false;
    }
    getManagerAs<ChangeManager>()->appendSubject(subject.release());
    return Reciver::action();
}

}  // namespace veltro
