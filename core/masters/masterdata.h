/*
 * Declares the record handle that master operators and their callers pass around by value. A
 * handle pairs an XML node with an optional parameter cache, and the virtual parameter methods let
 * the cache class answer the same calls from its own list. Copies of a handle carry the same cache
 * pointer, so they all see a change made to that cache.
 */
#pragma once
// A handle on one record of a master: its element and, when the record is
// cached in the master's record list, that cache. Reads come from the cache,
// writes go to the XML and then to the cache.

#include <list>
#include <string>
#include <utility>

#include "core/masters/masteritem.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {

class IMasterOperator;
// Declared only by name because its header includes this one: MasterDataEx derives from
// MasterData, and a pointer needs no more.
class MasterDataEx;

class MasterData {
public:
    struct MASTER_INFO {
        MasterItem value;
        std::list<std::pair<std::string, std::string>> attributes;
    };

    MasterData();
    MasterData(bool editable, XcsXmlNode node, MasterDataEx* cache);
    MasterData(const MasterData&) = default;
    MasterData& operator=(const MasterData&) = default;
    virtual ~MasterData();

    virtual MasterItem getParam(const std::string& name, std::list<MasterItem>& values) const;
    virtual MasterItem getParam(const std::string& name) const;
    virtual bool setParam(const std::string& name, MasterItem value);
    virtual MasterItem appendParam(const std::string& name, MasterItem value);
    virtual bool removeParam(const std::string& name, MasterItem value);
    virtual bool removeParam(const std::string& name);
    virtual bool isNull() const;
    virtual bool create(IMasterOperator* op);

    // Attributes exist only in the XML: MasterDataEx::setData keeps a name and a text for each
    // parameter and drops the rest, so attribute lookups need the node.
    MasterItem getParam(const std::string& name, const std::string& attrName, const std::string& attrValue,
                        std::list<MasterItem>& values) const;
    bool setParam(const std::string& name, MasterItem value, const std::string& attrName, MasterItem attrValue);
    MasterItem appendParam(const std::string& name, MasterItem value, const std::string& attrName,
                           MasterItem attrValue);
    bool getAttrParam(const std::string& name, const std::list<std::string>& attrNames,
                      std::list<MASTER_INFO>& infos) const;
    MasterItem getParamAttribute(const std::string& name, const std::string& attrName) const;
    MasterItem getParamAttribute(const std::string& name, const std::string& attrName,
                                 std::list<MasterItem>& values) const;
    bool isEditable() const;
    bool operator==(const MasterData& other) const;

    XcsXmlNode getNode() const;
    MasterDataEx* getCache() const;

protected:
    static bool equals(XcsXmlNode a, XcsXmlNode b);
    void requireEditable() const;

    bool m_editable = true;
    XcsXmlNode m_node;
    // Not owned, and null when the record has no cache. Whoever holds the cache must keep it in
    // place for as long as a handle points to it.
    MasterDataEx* m_cache = nullptr;

    friend class IMasterOperator;
};

} // namespace brisco
