/*
 * Makes the commands for three ids with the edition's own classes and leaves all other ids to the
 * base factory. The edition's commands carry the product id of this manager.
 */
#include "design/designcommandutils.h"

#include "design/designnewcreatecommand.h"
#include "design/designtreecontextmenucommand.h"
#include "design/relatefilecommandex.h"
#include "framework/kernel/helpers.h"

namespace tarnel {

namespace {

constexpr unsigned TREE_CONTEXT_MENU = 28672;
constexpr unsigned NEW_PROJECT = 32792;
constexpr unsigned RELATE_FILE = 32772;

}  // namespace

DesignCommandUtils::DesignCommandUtils(brisco::MANAGER_TYPE type) : veltro::CommandUtils(type) {}

DesignCommandUtils::~DesignCommandUtils() = default;

veltro::ICommand* DesignCommandUtils::createCommand(unsigned id)
{
    const unsigned productId = getType().productID;
    veltro::ICommand* command = nullptr;
    switch (id) {
    case TREE_CONTEXT_MENU: command = new DesignTreeContextMenuCommand({productId, id, 0}); break;
    case NEW_PROJECT: command = new DesignNewCreateCommand({productId, id, 0}); break;
    case RELATE_FILE: command = new RelateFileCommandEx({productId, id, 1}); break;
    // Returns at once, so the naming step below applies only to the three commands made here; a
    // base command keeps what the base factory gave it.
    default: return CommandUtils::createCommand(id);
    }
    veltro::setCommandName(command, "pelnaui.so", id);
    return command;
}

}  // namespace tarnel
