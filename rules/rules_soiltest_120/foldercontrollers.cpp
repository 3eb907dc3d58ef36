/*
 * Handles menu commands on the soil-test tree: boring folders are registered and removed through
 * the 1.00 controllers, image place-holders through a framework command built here. Both image
 * controllers share registerHolder, which turns the selected node into a parameter bag; they
 * differ in the ids and text given to the constructor and in the sibling insertBefore names.
 */
#include "rules/rules_soiltest_120/foldercontrollers.h"

#include <memory>
#include <string>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "platform/mfc/afxwin.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

int BoringRegistController::OnCommand(unsigned id, void* extra)
{
    // Other ids leave before the question, so the message box appears for this one command only.
    if (id != REGIST_BORING)
        return 0;
    const char* const question =
        "ボーリング交換用データがあるボーリングの電子データシートフォルダはボーリング交換用データファイルを登録して作成してください。\n"
        "ボーリング交換用データファイルがない場合は処理を続行してください。\n処理を続けますか？";
    // Declining still returns 1, so the command counts as handled although the base handler never
    // ran.
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return 1;
    return PrunedController::OnCommand(id, extra);
}

int BoringRemoveController::OnCommand(unsigned id, void*)
{
    // The id is tested first, so action runs for this command alone; when it fails, the result is
    // 0, the same as for a foreign id.
    return id == REMOVE_BORING && action(true) ? 1 : 0;
}

// The pointer kindText is kept, not copied, so the text must outlive the controller; both derived
// classes pass string literals.
VirtualImageRegistController::VirtualImageRegistController(unsigned productId, unsigned commandId, unsigned holderType,
                                                           const char* kindText)
    : Controller(productId), m_commandId(commandId), m_holderType(holderType), m_kindText(kindText)
{
}

int VirtualImageRegistController::OnCommand(unsigned id, void*)
{
    return id == m_commandId && registerHolder() ? 1 : 0;
}

int VirtualImageRegistController::OnUpdateCmdUI(CCmdUI*)
{
    return 0;
}

brisco::TreeNode* VirtualImageRegistController::getSelectNode()
{
    // The qualification is needed: an unqualified call would recurse into this method.
    return veltro::TreeController::getSelectNode();
}

veltro::TreeObserver* VirtualImageRegistController::getObserver()
{
    return veltro::TreeController::getObserver();
}

unsigned VirtualImageRegistController::insertBefore(brisco::IPelna*)
{
    return 0;
}

bool VirtualImageRegistController::registerHolder()
{
    brisco::TreeNode* node = getSelectNode();
    brisco::IPelna* folder = node ? node->getReference() : nullptr;
    if (!folder)
        return false;
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    // Held here until the release at the end, so an early return frees the command.
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(VIRTUAL_FILE_REGIST));
    if (!command)
        return false;
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(folder->getID()));
    bag->setParameter("PelnaID", new unsigned(m_holderType), nullptr);
    bag->setParameter("Rename", new std::string(std::string("登録してください") + m_kindText), nullptr);
    // An id of 0 leaves "insertID" out of the bag altogether.
    if (const unsigned before = insertBefore(folder))
        bag->setParameter("insertID", new unsigned(before), nullptr);
    std::string text;
    // The command id also serves as the message id; without a module handle the text stays empty.
    if (HINSTANCE module = brisco::CoreMain::getSpecLibraryHandle(getProductID(), SOILTEST_FOLDER))
        brisco::MsgLoader(module).loadMsg(m_commandId, text);
    command->setName(veltro::extractLine(text, 1));
    // Ownership passes on with this call, so the command must not be touched afterwards.
    return utils->processCommand(command.release());
}

VirtualSketchImageRegistController::VirtualSketchImageRegistController(unsigned productId)
    : VirtualImageRegistController(productId, REGIST_SKETCH_IMAGE, SKETCH_HOLDER, "（スケッチイメージファイル）")
{
}

bool VirtualSketchImageRegistController::onVirtualSketchImageRegister()
{
    return registerHolder();
}

VirtualGraphImageRegistController::VirtualGraphImageRegistController(unsigned productId)
    : VirtualImageRegistController(productId, REGIST_GRAPH_IMAGE, GRAPH_HOLDER, "（グラフイメージファイル）")
{
}

bool VirtualGraphImageRegistController::onVirtualGraphImageRegister()
{
    return registerHolder();
}

unsigned VirtualGraphImageRegistController::getSketchImage(brisco::IPelna* folder)
{
    brisco::TreeNode* main = folder ? folder->getTreeMainRef() : nullptr;
    // Sibling order decides: with children graph 7, sketch 9, sketch 12 the result is 9, and a new
    // graph lands between 7 and 9.
    for (brisco::TreeNode* child = main ? main->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        brisco::IPelna* object = child->getReference();
        if (object && object->getType().pelnaID == SKETCH_HOLDER)
            return object->getID();
    }
    return 0;
}

unsigned VirtualGraphImageRegistController::insertBefore(brisco::IPelna* folder)
{
    return getSketchImage(folder);
}

}  // namespace rules_soiltest_120
