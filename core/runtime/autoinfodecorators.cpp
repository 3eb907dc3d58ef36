/*
 * Fills in data fields of an object that can be worked out without asking the user: image name,
 * file name, application and MIME type. Each decorate() obtains the object's data and schema
 * through prepare(), has elementOf() turn a fixed number into an element name, and writes the
 * value there. The application and MIME decorators consult the master tables before prepare(), so
 * a failed lookup returns false with nothing written.
 */
#include "core/runtime/autoinfodecorators.h"

#include <cstdio>
#include <cstdlib>

#include "core/masters/appmasteroperator.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/cregistrykey.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/text/cp932.h"

namespace brisco {

namespace {

// The master is looked up under the product active at the time of the call, so the same object can
// get other answers after a product change.
IMaster* productCommonMaster(unsigned masterTypeId)
{
    auto* manager = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    return manager->getMaster({CoreMain::getActiveProductID(), masterTypeId});
}

bool write(PelnaXmlData& data, const std::string& element, const std::string& value)
{
    // An empty element name counts as not written, and setData() is not called for it.
    return !element.empty() && data.setData(element, value);
}

} // namespace

ImageFileNameDecorator::ImageFileNameDecorator(IAutoInfoDecorator* inner) : IAutoInfoDecorator(inner) {}

bool ImageFileNameDecorator::decorate(IPelna* object)
{
    PelnaXmlData* data = nullptr;
    SchemaMasterOperator* schema = nullptr;
    if (!prepare(object, data, schema))
        return false;
    // The result is ignored: a schema without this element is no failure here.
    write(*data, elementOf(*data, *schema, 1), object->getImageName());
    return true;
}

FileNameDecorator::FileNameDecorator(IAutoInfoDecorator* inner) : IAutoInfoDecorator(inner) {}

bool FileNameDecorator::decorate(IPelna* object)
{
    PelnaXmlData* data = nullptr;
    SchemaMasterOperator* schema = nullptr;
    if (!prepare(object, data, schema))
        return false;
    const std::string name = object->getName();
    write(*data, elementOf(*data, *schema, 14), name);
    const std::string bare = elementOf(*data, *schema, 22);
    const std::size_t dot = name.find_last_of('.');
    // Fills the name without extension only while that field is empty, so an existing value
    // survives. The cut is at the last dot: "plan.v2.xml" gives "plan.v2". A name without a dot
    // leaves the field alone.
    if (!bare.empty() && data->getData(bare).empty() && dot != std::string::npos)
        data->setData(bare, name.substr(0, dot));
    return true;
}

MakedFileDecorator::MakedFileDecorator(IAutoInfoDecorator* inner) : IAutoInfoDecorator(inner) {}

bool MakedFileDecorator::decorate(IPelna* object)
{
    // No object, or one that is not a real file, means nothing to do, which counts as success.
    if (!object || !object->hasRole(ROLE_REALFILE))
        return true;
    IMaster* master = productCommonMaster(MT_APPLICATION);
    if (!master)
        return false;
    AppMasterOperator apps(master, false);
    if (!apps.initData())
        return false;
    // Both lookups below use the upper-case form of the extension.
    const std::string ext = cp932::toUpper(FileInfoGetter::getExt(object->getName()));
    if (!apps.existAppExt(ext))
        return false;
    const std::string application = apps.getAppName(ext);
    PelnaXmlData* data = nullptr;
    SchemaMasterOperator* schema = nullptr;
    if (!prepare(object, data, schema))
        return false;
    // Unlike the name decorators, this one reports failure when the element is absent or the write
    // fails.
    return write(*data, elementOf(*data, *schema, 2), application);
}

MIMEDecorator::MIMEDecorator() = default;

bool MIMEDecorator::decorate(IPelna* object)
{
    if (!object || !object->hasRole(ROLE_REALFILE))
        return true;
    IMaster* extensions = productCommonMaster(MT_EXTENSION);
    IMaster* types = productCommonMaster(MT_PELNATYPE);
    if (!extensions || !types)
        return false;
    ExtMasterOperator extOperator(extensions, false);
    PelnaTypeMasterOperator typeOperator(types, false);
    if (!extOperator.initData() || !typeOperator.initData())
        return false;
    const std::string ext = FileInfoGetter::getExt(object->getName());
    // The extension must be registered under the parent of the object's type, not under the type
    // itself.
    if (!extOperator.existExt(typeOperator.getParentID(object->getType().pelnaID), ext))
        return false;
    std::string mime;
    try {
        // Windows keeps the MIME type of an extension as "Content Type" under its dotted key in
        // HKEY_CLASSES_ROOT, for example ".xml".
        CRegistryKey key(HKEY_CLASSES_ROOT, ("." + ext).c_str(), KEY_READ);
        const char* text = nullptr;
        if (!key.QueryValue("Content Type", &text) || !text)
            return false;
        mime = text;
        // The text belongs to the caller and is released with free(), so it is copied first.
        std::free(const_cast<char*>(text));
        if (mime.empty())
            return false;
    } catch (const CWin32Exception&) {
        // When the registry access throws, the work goes on with an empty `mime`, which is then
        // written; a value that is absent or empty returns false above instead.
        std::fputs("MIME情報がないタイプのファイルを登録しました。\n", stderr);
    }
    PelnaXmlData* data = nullptr;
    SchemaMasterOperator* schema = nullptr;
    if (!prepare(object, data, schema))
        return false;
    return write(*data, elementOf(*data, *schema, 3), mime);
}

} // namespace brisco
