/*
 * Fills a thumbnail view from its subject's file list when one of three command ids arrives. The
 * target object is checked first; then the view's loader is stopped, its items are cleared, an
 * item is appended for each real file, and the loader is started last, once the list is complete.
 */
#include "framework/panes/thumbnailobserver.h"

#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/commands/thumbnailsubject.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/panes/rzmreferview.h"
#include "platform/mfc/cframewnd.h"

namespace veltro {

using brisco::IPelna;

namespace {
constexpr unsigned THUMBNAIL_TITLE_FORMAT = 61301;
}

bool ThumbNailObserver::update(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case 24777:
    case 24782:
    case 24784: return showThumbNail(bag);
    default: return false;
    }
}

void ThumbNailObserver::initPreview(CRZMReferView* view)
{
    // 0x1 drops the file items and keeps the converters, so the plug-ins stay loaded for the next
    // filling.
    if (view)
        view->DeleteAllItems(0x1);
}

bool ThumbNailObserver::showThumbNail(CommandParameter* bag)
{
    auto* objects = getManagerAs<brisco::ObjectManager>();
    const unsigned* target = getFirstParameter<unsigned>(bag, "Target");
    IPelna* object = target ? objects->getIPelna(*target) : nullptr;
    if (!object)
        return false;
    if (object->hasRole(brisco::ROLE_RELATE)) {
        auto* masters = getManagerAs<brisco::CommonMasterManager>();
        brisco::RelateMasterOperator relations(
            masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE}));
        if (!relations.initData())
            return false;
        // Counts as handled, although the view is left as it was.
        if (relations.isOwner(object->getType().pelnaID) == brisco::RelateMasterOperator::RELATE_SUB)
            return true;
    }
    auto* view = dynamic_cast<CRZMReferView*>(getTargetWindow());
    if (!view)
        return false;
    // The loader has to end before the items it works on are deleted. From here on a false result,
    // as for an empty file list, leaves the view without items and without a running loader.
    view->killThread();
    initPreview(view);
    auto* subject = dynamic_cast<ThumbNailSubject*>(getSubject());
    if (!subject)
        return false;
    const std::vector<unsigned> files = subject->getFileList();
    if (files.empty())
        return false;
    IPelna* last = nullptr;
    for (unsigned id : files) {
        IPelna* file = objects->getIPelna(id);
        // An id without an object, or an object that is no real file, is passed over. The view can
        // thus get fewer items than the subject has ids, and the result is still true.
        if (!file || !file->hasRole(brisco::ROLE_REALFILE))
            continue;
        FILELIST_INFO info;
        info.path = dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath();
        info.objectId = id;
        view->AppendFileItem(new COrvikFileItem(&info, nullptr));
        last = file;
    }
    CFrameWnd* frame = view->GetParentFrame();
    if (frame && last) {
        char title[512] = {};
        ::GetWindowText(frame->GetSafeHwnd(), title, sizeof title);
        brisco::TreeNode* node = last->getTreeMainRef();
        brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
        // A window that already has a title keeps it, so a refresh does not rename it. Otherwise
        // the title is formatted with the name of the tree parent of the last file appended.
        if (!title[0] && parent && parent->getReference())
            frame->SetWindowText(
                formatString(loadFrameworkString(THUMBNAIL_TITLE_FORMAT).c_str(), parent->getReference()->getName().c_str()).c_str());
    }
    view->SetScrollBar();
    view->update();
    return true;
}

}  // namespace veltro
