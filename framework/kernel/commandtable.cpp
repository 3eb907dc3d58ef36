/*
 * Maps the ids of the built-in commands to their undo flag and to a function that makes the
 * command object. CommandUtils::createCommand asks here first: it turns the entry's flag into the
 * command's type, calls the entry's create function with it and then sets the name. Only when the
 * lookup gives null does it turn to the registered extension commands, so an id listed here hides
 * an extension that uses the same one. The table is constant and the index over it is built at the
 * first lookup.
 */
#include "framework/kernel/commandtable.h"

#include <iterator>
#include <unordered_map>

#include "framework/commands/assistfilecreatereciver.h"
#include "framework/commands/filelistreciver.h"
#include "framework/commands/thumbnailsubject.h"
#include "framework/commands/assistfilereadreciver.h"
#include "framework/commands/assistfiletakingreceiver.h"
#include "framework/commands/datacheckelmreciver.h"
#include "framework/commands/directrelatereciver.h"
#include "framework/commands/datacheckreciver.h"
#include "framework/commands/fileappopenreciver.h"
#include "framework/commands/filecontextmenureceivers.h"
#include "framework/commands/fileinfoinputreciver.h"
#include "framework/commands/filepreviewreciver.h"
#include "framework/commands/filepropertyreciver.h"
#include "framework/commands/fileregisterreciver.h"
#include "framework/commands/fileremovereciver.h"
#include "framework/commands/filemovereceiver.h"
#include "framework/commands/findreciver.h"
#include "framework/commands/imagecreatereciver.h"
#include "framework/commands/imagenameupdatereceiver.h"
#include "framework/commands/imagereadreciver.h"
#include "framework/commands/linkreferencereciver.h"
#include "framework/commands/masterfilereceiver.h"
#include "framework/commands/masterreciver.h"
#include "framework/commands/newcreatereciver.h"
#include "framework/commands/pelnatypeinitreciver.h"
#include "framework/commands/regfoldersingleremovereciver.h"
#include "framework/commands/regulationfolderregistreciver.h"
#include "framework/commands/regulationfolderremovereciver.h"
#include "framework/commands/relatefilereciver.h"
#include "framework/commands/relatereciver.h"
#include "framework/commands/renamereceiver.h"
#include "framework/commands/replacereciver.h"
#include "framework/commands/resultcontextmenureceiver.h"
#include "framework/commands/schemaconvertreciver.h"
#include "framework/commands/schemamasterreciver.h"
#include "framework/commands/settingsdlgreceivers.h"
#include "framework/commands/templateapplyreceiver.h"
#include "framework/commands/templatereciver.h"
#include "framework/commands/userfolderregistreciver.h"
#include "framework/commands/userfolderremovereciver.h"
#include "framework/commands/virtualfileregisterreciver.h"
#include "framework/commands/xmlupdatereciver.h"
#include "framework/commands/logoutputreciver.h"
#include "framework/kernel/appreceivers.h"
#include "framework/kernel/defaultcommand.h"
#include "framework/kernel/startingreciver.h"
#include "framework/panes/treecontextmenureceiver.h"
#include "framework/panes/treefocusreciver.h"
#include "framework/xmlinput/inputmodereciver.h"
#include "framework/xmlinput/inputrulereceiver.h"
#include "framework/xmlinput/xmlinputcontextmenureceiver.h"
#include "framework/xmlinput/xmldatarepeateditreceiver.h"
#include "framework/xmlinput/xmlupdateparentnodereceivers.h"
#include "framework/xmlinput/xmlinputreciver.h"

namespace veltro {

namespace {

// One function is stamped out for each command class, so that constructors with different classes
// fit the single function pointer type of CommandTableEntry::create. A class can stand in the
// table only if it derives from ICommand and can be constructed from a COMMAND_TYPE; otherwise its
// row does not compile.
template <typename T>
ICommand* make(COMMAND_TYPE type)
{
    // The new object belongs to the caller. It has its type but not yet the name, which
    // createCommand sets afterwards.
    return new T(type);
}

// The flag decides what becomes of a command after it succeeds. Id 24682 has true, so
// createCommand gives it flags 1 and processCommand registers it on the undo stack, or hands its
// records to an enclosing undoable command; id 24578 has false, gets flags 0 and is deleted once
// done. Ids may share a class, as 32837 to 32840 do, and the id within the type is then what tells
// the objects apart. The DefaultCommand row has to keep its class: CommandState casts the object
// made from it and sends no end notification if the cast fails.
const CommandTableEntry table[] = {
    {24578, false, &make<AssistFileReadCommand>},
    {24579, false, &make<AssistFileCreateCommand>},
    {24580, false, &make<AssistFileCreateCommand>},
    {24581, false, &make<AppCloseCommand>},
    {24584, false, &make<ImageReadCommand>},
    {24586, false, &make<TemplateCommand>},
    {24587, false, &make<EnvironmentDlgCommand>},
    {24588, false, &make<SchemaMasterCommand>},
    {24589, false, &make<AppMasterCommand>},
    {24590, true, &make<SchemaConvertCommand>},
    {24594, false, &make<AssistFileTakingCommand>},
    {24682, true, &make<FileRegisterCommand>},
    {24683, true, &make<UserFolderRegistCommand>},
    {24684, true, &make<FileRemoveCommand>},
    {24687, false, &make<RelateCommand>},
    {24685, false, &make<FindCommand>},
    {24686, false, &make<ReplaceCommand>},
    {24777, false, &make<FilePreViewCommand>},
    {24778, false, &make<FileAppOpenCommand>},
    {24779, false, &make<FilePropertyCommand>},
    {24688, true, &make<UserFolderRemoveCommand>},
    {24707, true, &make<VirtualFileRegisterCommand>},
    {24780, false, &make<FileListCommand>},
    {24781, false, &make<XMLInputCommand>},
    {24784, false, &make<ThumbNailCommand>},
    {24785, true, &make<LinkReferenceCommand>},
    {24877, false, &make<DataCheckCommand>},
    {24977, false, &make<ImageCreateCommand>},
    {25177, false, &make<AllWndCloseCommand>},
    {25277, false, &make<modinfoCommand>},
    {25278, false, &make<HelpOpenCommand>},
    {25279, false, &make<FAQCommand>},
    {28672, false, &make<TreeContextMenuCommand>},
    {28673, false, &make<FileListContextMenuCommand>},
    {28674, false, &make<FileInfoContextMenuCommand>},
    {28675, false, &make<XMLInputContextMenuCommand>},
    {28676, false, &make<ResultContextMenuCommand>},
    {DefaultCommand::COMMAND_ID, false, &make<DefaultCommand>},
    {32769, true, &make<FileRegisterCommand>},
    {32770, false, &make<CloseCommand>},
    {32771, true, &make<XMLUpdateCommand>},
    {32772, true, &make<RelateFileCommand>},
    {32773, true, &make<UnRelateFileCommand>},
    {32774, true, &make<DirectRelateCommand>},
    {32780, false, &make<FileListSelectCommand>},
    {32788, false, &make<InputRuleCommand>},
    {32791, false, &make<PelnaTypeInitCommand>},
    {32792, false, &make<NewCreateCommand>},
    {32803, true, &make<FileMoveCommand>},
    {32815, true, &make<XMLDataRepeatEditCommand>},
    {32816, false, &make<ImagePartReadCommand>},
    {32817, false, &make<ImageAllReadCommand>},
    {32822, false, &make<ImageNameUpdateCommand>},
    {32826, false, &make<TemplateApplyCommand>},
    {32827, true, &make<MasterUpdateCommand>},
    {32828, false, &make<MasterAppendCommand>},
    {32829, false, &make<MasterRemoveCommand>},
    {32830, true, &make<MasterItemAppendCommand>},
    {32831, true, &make<MasterItemRemoveCommand>},
    {32832, false, &make<ImageAllReadCheckCommand>},
    {32835, true, &make<RenameCommand>},
    {32837, false, &make<LogOutputCommand>},
    {32838, false, &make<LogOutputCommand>},
    {32839, false, &make<LogOutputCommand>},
    {32840, false, &make<LogOutputCommand>},
    {32842, false, &make<FileInfoInputFCommand>},
    {32843, false, &make<FileInfoInputSCommand>},
    {32844, false, &make<FileInfoInputACommand>},
    {32847, false, &make<DataCheckElmCommand>},
    {32849, false, &make<DataCheckCommand>},
    {32850, false, &make<DataCheckCommand>},
    {32851, false, &make<DataCheckCommand>},
    {32856, false, &make<InputModeCommand>},
    {32857, false, &make<GetResourceCommand>},
    {32864, false, &make<TreeFocusCommand>},
    {32869, true, &make<MasterFileCopyCommand>},
    {32870, true, &make<MasterFileRemoveCommand>},
    {32872, true, &make<RegulationFolderRegistCommand>},
    {32873, true, &make<RegulationFolderRemoveCommand>},
    {32874, true, &make<RegFolderSingleRemoveCommand>},
    {32878, false, &make<StartingCommand>},
    {32880, true, &make<XMLUpdateParentNodeAppendCommand>},
    {32881, true, &make<XMLUpdateParentNodeDeleteCommand>},
};

}  // namespace

// The returned pointer refers to the constant table itself, so it stays valid while the program
// runs and the caller must not delete it. Rows need no sorting, as the lookup goes by hash: 24687
// stands before 24685 without harm.
const CommandTableEntry* findBuiltInCommand(unsigned id)
{
    // Every command made looks its id up, an import's thousands among them: the table is indexed
    // once, the first entry of an id winning as in a walk of the table.
    static const std::unordered_map<unsigned, const CommandTableEntry*> byId = [] {
        // The language runs this initializer once even when several threads make their first
        // lookup together; the others wait for it. The values are addresses of table rows, not
        // copies, and emplace leaves an id that is already present untouched, which is what lets
        // the first row win.
        std::unordered_map<unsigned, const CommandTableEntry*> index;
        for (const CommandTableEntry& entry : table)
            index.emplace(entry.id, &entry);
        // From here on the index is const and lookups only read it, so they need no lock.
        return index;
    }();
    // An id without a row is an ordinary case, not an error. For 24682 the result is the address
    // of its row, with undo true; for an unlisted id find gives end, and the null returned below
    // sends createCommand on to the extensions.
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

}  // namespace veltro
