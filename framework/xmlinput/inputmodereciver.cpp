/*
 * Opens or closes the input method editor (IME) of a window to suit the element being edited.
 * action takes the element name, window and record id from its command bag and goes from the
 * record to its type, from there to the schema, and on to the element's entry. The IME is opened
 * when the text of the entry's input type contains 全角, full-width. A missing link before the entry
 * answers false and leaves the IME as it was.
 */
#include "framework/xmlinput/inputmodereciver.h"

#include <cstdlib>
#include <string>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemadefstype.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/win/imm.h"

namespace veltro {

using namespace brisco;

bool InputModeReciver::action()
{
    CommandParameter* bag = getParameter();
    auto* namePtr = getFirstParameter<std::string>(bag, "ElementName");
    // Window handles travel as HWND values, as every sender of this layer stores them.
    auto* handlePtr = getFirstParameter<HWND>(bag, "WndHandle");
    auto* targetPtr = getFirstParameter<unsigned>(bag, "Target");
    // Missing entries become an empty name, a null window or id 0, so one test rejects them all
    // before any manager is asked.
    const std::string name = namePtr ? *namePtr : std::string();
    HWND window = handlePtr ? *handlePtr : nullptr;
    const unsigned target = targetPtr ? *targetPtr : 0;
    if (target == 0 || !window || name.empty())
        return false;

    auto* schemas = getManagerAs<SchemaMasterManager>();
    auto* masters = getManagerAs<CommonMasterManager>();
    auto* objects = getManagerAs<ObjectManager>();
    IPelna* object = objects->getIPelna(target);
    if (!object)
        return false;
    PelnaTypeMasterOperator types(masters->getMaster({CoreMain::getActiveProductID(), MT_PELNATYPE}), false);
    if (!types.initData())
        return false;
    SchemaVersions* versions = schemas->getSchema(types.getSchemaType(object->getType().pelnaID));
    if (!versions)
        return false;
    SchemaMasterOperator schema(versions, false);
    if (!schema.initData())
        return false;

    bool open = false;
    // An element without an entry does not stop the action: open stays false, and the IME is
    // closed.
    MasterData item = schema.getElement(name);
    if (!item.isNull()) {
        const int type = std::atoi(item.getParam(SchemaMasterOperator::SCM_INPUTTYPE).toString().c_str());
        open = SchemaDefsType::getInputTypeString(static_cast<SchemaDefsType::INPUTTYPE>(type)).find("全角") !=
               std::string::npos;
    }
    // ImmGetContext gives null for a window without an input context, and the step is then
    // skipped. A context obtained must be released with the same window.
    if (HIMC context = ImmGetContext(window)) {
        ImmSetOpenStatus(context, open ? TRUE : FALSE);
        ImmReleaseContext(window, context);
    }
    return Reciver::action();
}

}  // namespace veltro
