/*
 * Copies the text of sibling XML elements into a record, the schema master deciding whether an
 * element holds one value or a list. setNodeValues does the walk and asks the virtual hooks about
 * end tags, repeat codes and logging, so a subclass steers it without replacing it. The m_taking
 * flag and the overwrite argument together decide whether a value is stored and whether its
 * replacement is logged first. The action methods here leave the section alone and answer false.
 */
#include "core/rules/iassistfilereader.h"

#include <list>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/elementruns.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"

namespace brisco {


IAssistFileReader::IAssistFileReader(IRule* rule) : IRuleOperator(rule) {}

IAssistFileReader::~IAssistFileReader() = default;

bool IAssistFileReader::action(XcsXmlNode&, bool)
{
    return false;
}

bool IAssistFileReader::actionTaking(XcsXmlNode&, int)
{
    return false;
}

bool IAssistFileReader::afterAction()
{
    return false;
}

bool IAssistFileReader::isRepeatData(unsigned occurrence)
{
    return occurrence == 2 || occurrence == 3;
}

PelnaXmlData* IAssistFileReader::getPelnaXmlData(unsigned objectId)
{
    auto* objects = fetchActiveManager<ObjectManager>(ObjectManager::MANAGER_ID);
    IPelna* object = objects->getIPelna(objectId);
    if (object == nullptr || !object->hasRole(ROLE_XMLDATA))
        return nullptr;
    // The role is asked for only after hasRole confirms it; a role of another class comes out of
    // the cast as null.
    return dynamic_cast<PelnaXmlData*>(&object->getRole(ROLE_XMLDATA));
}

HierarchyManager* IAssistFileReader::getHierarchy()
{
    // The manager is fetched on first use and kept; a null result is not kept, so the next call
    // tries again.
    if (m_hierarchy == nullptr)
        m_hierarchy = fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
    return m_hierarchy;
}

void IAssistFileReader::setLogOutput(PelnaXmlData*, const std::string&) {}

bool IAssistFileReader::IsEndTag(std::string&)
{
    return false;
}

bool IAssistFileReader::setNodeValues(XcsXmlNode& node, PelnaXmlData* data, bool overwrite, bool descend)
{
    IMaster* master = data->getSchemaMaster();
    SchemaMasterOperator schema(master, false);
    if (!schema.initData())
        return false;

    // The walk moves its own cursor. The caller's node moves too, but only past an empty element
    // the schema does not know and along the later values of a run.
    XcsXmlNode cursor = node;
    while (!cursor.isNull()) {
        // A leaf has nothing to descend into; a call for it would only load the schema again.
        if (XcsXmlNode child = cursor.getFirstChild(); descend && !child.isNull())
            setNodeValues(child, data, overwrite, descend);
        std::string name = cursor.getValue();
        // Tested after the descent, so the children of an end element have been read by now. The
        // break ends this level only, and the result is still true.
        if (IsEndTag(name))
            break;

        XcsXmlNode first = cursor.getFirstChild();
        if (first.isNull() || first.getNodeType() != XcsXmlNode::TEXT_NODE) {
            // An element with no child at all clears the record's value, but only when
            // overwriting. One that holds child elements clears nothing.
            if (first.isNull() && overwrite && cursor.getNodeType() != XcsXmlNode::TEXT_NODE) {
                const int occurrence = elementruns::occurrenceOf(*master, schema, name);
                if (occurrence < 0) {
                    cursor = cursor.getNextSibling();
                    if (!cursor.isNull())
                        node = cursor;
                    continue;
                }
                if (!isRepeatData(static_cast<unsigned>(occurrence))) {
                    if (!data->getData(name).empty()) {
                        if (m_taking)
                            setLogOutput(data, name);
                        data->setData(name, std::string());
                    }
                } else {
                    // A list whose first entry is empty counts as empty, so it is neither logged
                    // nor cleared again.
                    std::list<std::string> old;
                    data->getData(name, old);
                    if (!old.empty() && !old.front().empty()) {
                        if (m_taking)
                            setLogOutput(data, name);
                        data->setData(name, std::list<std::string>{std::string()});
                    }
                }
            }
            cursor = cursor.getNextSibling();
            continue;
        }

        std::list<std::string> values;
        // Neighbours of the same name are consumed as one run. The first is known to start with a
        // text, so values has at least one entry and front() below is valid; childless ones add
        // nothing.
        while (!cursor.isNull() && cursor.getValue() == name) {
            XcsXmlNode text = cursor.getFirstChild();
            if (!text.isNull()) {
                values.push_back(text.getValue());
                if (values.size() > 1)
                    node = cursor;
            }
            cursor = cursor.getNextSibling();
        }

        // While taking without overwrite nothing is stored, not even into an empty field.
        const bool write = !m_taking || overwrite;
        const int occurrence = elementruns::occurrenceOf(*master, schema, name);
        // An element unknown to the schema is passed as code 0, which isRepeatData here treats as
        // single. A run of "a", "b" then stores "a"; with code 2 it stores both.
        if (!isRepeatData(occurrence < 0 ? 0 : static_cast<unsigned>(occurrence))) {
            const std::string& value = values.front();
            const std::string old = data->getData(name);
            if (overwrite || old.empty()) {
                if (m_taking && !old.empty() && old != value)
                    setLogOutput(data, name);
                if (write)
                    data->setData(name, value);
            }
        } else {
            std::list<std::string> old;
            data->getData(name, old);
            const bool firstEmpty = old.empty() || old.front().empty();
            if (overwrite || firstEmpty) {
                if (m_taking && !firstEmpty && old != values)
                    setLogOutput(data, name);
                if (write)
                    data->setData(name, values);
            }
        }
    }
    return true;
}

}  // namespace brisco
