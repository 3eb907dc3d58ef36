/*
 * Lets cached parameters answer through the same virtual calls as a record handle, with a list in
 * place of the node.
 */
#pragma once
// The in-memory copy of a record's parameters, kept in the master's record list.

#include <list>
#include <string>
#include <utility>

#include "core/masters/masterdata.h"

namespace brisco {

class MasterDataEx : public MasterData {
public:
    MasterDataEx();
    MasterDataEx(const MasterDataEx&) = default;
    MasterDataEx& operator=(const MasterDataEx&) = default;
    ~MasterDataEx() override;

    // Overriding these two hides the base's getParam that takes an attribute name and value; reach
    // it through a MasterData reference.
    MasterItem getParam(const std::string& name, std::list<MasterItem>& values) const override;
    MasterItem getParam(const std::string& name) const override;
    MasterItem appendParam(const std::string& name, MasterItem value) override;
    bool removeParam(const std::string& name, MasterItem value) override;
    bool removeParam(const std::string& name) override;
    bool isNull() const override;
    bool create(IMasterOperator* op) override;

    bool setParam(std::string name, MasterItem value);
    bool setData(XcsXmlNode node);
    bool operator==(const MasterDataEx& other) const;

private:
    // In document order after setData. A list, not a map, because a name may occur several times.
    std::list<std::pair<std::string, std::string>> m_params;
};

} // namespace brisco
