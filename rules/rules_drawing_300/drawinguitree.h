#pragma once
// What the drawing sub-folder commands, their dialogs and the drawing operators share: the object
// types and special ids they address, lookups in the project tree, and the building of commands.

#include <string>
#include <vector>

#include "rules/rules_drawing_300/drawingtypes.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {
class CommandParameter;
class MacroCommand;
}  // namespace veltro

namespace rules_drawing_300 {

// The spec id under which the core registers this module.
inline constexpr unsigned SPEC_DRAWING = 3000;

inline constexpr unsigned CMD_SUBFOLDER_ADD = 36875;
inline constexpr unsigned CMD_SUBFOLDER_REMOVE = 36876;
inline constexpr unsigned CMD_FILE_MOVE = 36877;

inline constexpr unsigned CMD_FILE_REMOVE = 24684;
inline constexpr unsigned CMD_XML_UPDATE = 32771;
inline constexpr unsigned CMD_FILE_MOVE_ONE = 32803;
inline constexpr unsigned CMD_REPEAT_EDIT = 32815;
inline constexpr unsigned CMD_RENAME = 32835;
inline constexpr unsigned CMD_FOLDER_REGISTER = 32872;
inline constexpr unsigned CMD_FOLDER_REMOVE_ONE = 32874;
inline constexpr unsigned CMD_PARENT_APPEND = 32880;
inline constexpr unsigned CMD_PARENT_DELETE = 32881;

// Special-data ids of the drawing records.
inline constexpr unsigned SP_FILE_NAME = 1;
inline constexpr unsigned SP_WORK_TYPE = 1001;
inline constexpr unsigned SP_DRAWING_TYPE = 1004;
inline constexpr unsigned SP_ADDED_WORK_NAME = 1212;
inline constexpr unsigned SP_ADDED_WORK_NUMBER = 1213;
inline constexpr unsigned SP_ADDED_WORK_SUMMARY = 1214;
inline constexpr unsigned SP_SUBFOLDER_NAME = 1215;
inline constexpr unsigned SP_SUBFOLDER_SUMMARY = 1216;
inline constexpr unsigned SP_ADDED_TYPE_NAME = 1217;
inline constexpr unsigned SP_ADDED_TYPE_ABBREVIATION = 1218;
inline constexpr unsigned SP_ADDED_TYPE_SUMMARY = 1219;
inline constexpr unsigned SP_FILE_SUBFOLDER = 1220;
inline constexpr unsigned SP_NEW_LAYER = 1225;
inline constexpr unsigned SP_NEW_LAYER_ABBREVIATION = 1226;
inline constexpr unsigned SP_NEW_LAYER_SUMMARY = 1227;
inline constexpr unsigned SP_ADDED_WORK = 1232;
inline constexpr unsigned SP_SUBFOLDER = 1233;

// The common master of the added drawing types.
inline constexpr unsigned MT_ADDED_DRAWING_TYPES = 84;

// The element of a drawing that names its sub-folder.
inline constexpr const char* SUBFOLDER_ELEMENT = "格納サブフォルダ";
inline constexpr const char* ADDED_WORK_NAME_ELEMENT = "追加対象工種-名称";

// The first object of the type in the whole tree, main nodes only, in pre-order; null when none.
// Raises PelnaCoreException without a hierarchy manager.
brisco::IPelna* firstInTree(unsigned pelnaId);
// The first object of the type at `start` or below it, main nodes only.
brisco::IPelna* firstBelow(brisco::TreeNode* start, unsigned pelnaId);
// The object of the parent of an object's main node; null at the top.
brisco::IPelna* parentObject(brisco::IPelna* object);
// The children of an object's main node that are main nodes of the type, in tree order.
std::vector<brisco::IPelna*> childrenOfType(brisco::IPelna* folder, unsigned pelnaId);
// The objects of the types in an object's subtree (the object itself first), main nodes only.
std::vector<brisco::IPelna*> subtreeOfTypes(brisco::IPelna* top, const std::vector<unsigned>& pelnaIds);
// An object's type id; 0 when reading it fails.
unsigned typeOf(brisco::IPelna* object);

// Line 2 of string `id` of the rule module registered for the product and spec id.
std::string loadCommandName(unsigned productId, unsigned specId, unsigned id);
// The caption of the module's message boxes: "AppName" of the product's registry key; empty
// when any step fails.
std::string applicationTitle();
// A message box on the main window with the application title as caption.
int showMessage(const std::string& text, unsigned type);

// A new undoable macro of `id` with its own bag, named `name`. Raises PelnaCoreException
// without command utilities.
veltro::MacroCommand* newMacro(unsigned id, const std::string& name);
// A new bag for command `id` of the active product that targets the object.
veltro::CommandParameter* newBag(unsigned id, brisco::IPelna* target);
void putText(veltro::CommandParameter* bag, const char* key, const std::string& text);
void putUnsigned(veltro::CommandParameter* bag, const char* key, unsigned value);
void putInt(veltro::CommandParameter* bag, const char* key, int value);
// Builds command `id` with the bag and appends it to the macro; false (the bag freed) when the
// command cannot be built or appended.
bool appendToMacro(veltro::MacroCommand* macro, unsigned id, veltro::CommandParameter* bag);
// Appends a 32771 update of one element of the target; with a repeat parent also its occurrence.
bool appendElementUpdate(veltro::MacroCommand* macro, brisco::IPelna* target, const std::string& element,
                         const std::string& data, const std::string& repeatParent = "", int parentIndex = -1);
// Appends a 32815 update that replaces all values of a repeated element of the target.
bool appendRepeatUpdate(veltro::MacroCommand* macro, brisco::IPelna* target, const std::string& element,
                        const std::vector<std::string>& values);

}  // namespace rules_drawing_300
