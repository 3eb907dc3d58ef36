#include "core/masters/structmasteroperator.h"

#include <cstdlib>

#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

namespace brisco {

const char* const StructMasterOperator::SPEC_NAME = "name";
const char* const StructMasterOperator::LIB_NAME = "lib";
const char* const StructMasterOperator::TARGET = "target";
const char* const StructMasterOperator::SPEC_NONE = "NONE";
const char* const StructMasterOperator::SPEC_DEPENDENCY = "dependency";
const char* const StructMasterOperator::SPEC_PARENT = "parent";
const char* const StructMasterOperator::SPEC_LOAD = "load";
const char* const StructMasterOperator::SPEC_DEPSPEC = "dep_spec";
const char* const StructMasterOperator::SPEC_DEPID = "id";
const char* const StructMasterOperator::SPEC_DEPNAME = "defname";
const char* const StructMasterOperator::PELNA_OBJECT = "pelna_object";
const char* const StructMasterOperator::INSERTBEFORE = "insertBefore";

namespace {

template <class Read>
auto guarded(Read read) -> decltype(read())
{
    try {
        return read();
    } catch (const PelnaCoreException&) {
        throw;
    } catch (...) {
        throw PelnaCoreException();
    }
}

unsigned toUnsigned(const std::string& text)
{
    return static_cast<unsigned>(std::atoi(text.c_str()));
}

} // namespace

StructMasterOperator::StructMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, MT_STRUCT, editable)
{
}

StructMasterOperator::~StructMasterOperator() = default;

unsigned StructMasterOperator::getSpecCount()
{
    XcsXmlNode root = getMasterDocument().getDocument().getDocumentElement();
    const int children = root.getChildNodes().getLength();
    return children > 0 ? static_cast<unsigned>(children - 1) : 0;
}

XcsXmlNode StructMasterOperator::specElement(unsigned index)
{
    if (index >= getSpecCount())
        throw PelnaCoreException();
    XcsXmlNode root = getMasterDocument().getDocument().getDocumentElement();
    return root.getChildNodes().item(static_cast<int>(index) + 1);
}

std::string StructMasterOperator::getSpecName(unsigned index)
{
    XcsXmlNode spec = specElement(index);
    if (!spec.hasAttribute(SPEC_NAME))
        throw PelnaCoreException();
    return spec.getAttribute(SPEC_NAME);
}

std::string StructMasterOperator::getSpecTag(unsigned index)
{
    return specElement(index).getValue();
}

unsigned StructMasterOperator::getSpecTagIndex(std::string tag)
{
    const unsigned count = getSpecCount();
    for (unsigned i = 0; i < count; ++i)
        if (getSpecTag(i) == tag)
            return i;
    return 0;
}

XcsXmlNode StructMasterOperator::firstByTag(const std::string& tag)
{
    return getMasterDocument().getDocument().getElementsByTagName(tag).item(0);
}

XcsXmlNode StructMasterOperator::dependencyOf(const std::string& tag)
{
    XcsXmlNode spec = firstByTag(tag);
    if (spec.isNull())
        return XcsXmlNode();
    return spec.getElementsByTagName(SPEC_DEPENDENCY).item(0);
}

unsigned StructMasterOperator::getPelnaTypeList(std::string tag, std::vector<MasterData>& out)
{
    return guarded([&] {
        out.clear();
        XcsXmlNode spec = firstByTag(tag);
        if (spec.isNull())
            throw PelnaCoreException();
        XcsXmlNodeList children = spec.getChildNodes();
        for (int i = 0; i < children.getLength(); ++i) {
            XcsXmlNode child = children.item(i);
            if (child.isNull())
                throw PelnaCoreException();
            if (child.getValue() != SPEC_DEPENDENCY)
                out.emplace_back(true, child, nullptr);
        }
        return static_cast<unsigned>(out.size());
    });
}

std::string StructMasterOperator::getRulesLibrary(std::string tag)
{
    return guarded([&] { return firstByTag(tag).getAttribute(LIB_NAME); });
}

bool StructMasterOperator::isTarget(std::string tag)
{
    try {
        return firstByTag(tag).getAttribute(TARGET) == "1";
    } catch (...) {
        return false;
    }
}

unsigned StructMasterOperator::getDependency(std::string tag)
{
    return guarded([&] {
        XcsXmlNode dependency = dependencyOf(tag);
        return dependency.isNull() ? 0u : toUnsigned(dependency.getAttribute(SPEC_PARENT));
    });
}

unsigned StructMasterOperator::getDependency(unsigned index)
{
    return getDependency(getSpecTag(index));
}

unsigned StructMasterOperator::getDependency(std::string tag, std::vector<DependSpec>& out)
{
    return guarded([&] {
        out.clear();
        XcsXmlNode dependency = dependencyOf(tag);
        for (XcsXmlNode child = dependency.getFirstChild(); !child.isNull(); child = child.getNextSibling())
            out.push_back({toUnsigned(child.getAttribute(SPEC_DEPID)), child.getAttribute(SPEC_DEPNAME)});
        return static_cast<unsigned>(out.size());
    });
}

unsigned StructMasterOperator::getDependency(unsigned index, std::vector<DependSpec>& out)
{
    return getDependency(getSpecTag(index), out);
}

bool StructMasterOperator::isLoadDependency(std::string tag)
{
    return guarded([&] {
        XcsXmlNode dependency = dependencyOf(tag);
        return !dependency.isNull() && dependency.getAttribute(SPEC_LOAD) == "true";
    });
}

} // namespace brisco
