/*
 * Gives tests a drawing object that works without a product's managers. The drawing owns its roles
 * in a map keyed by their role bits, and its constructor adds the real file role that carries the
 * path. Further roles come in through addRole(), which also keeps the type's role bits in step,
 * and are found again through getRole() or cad().
 */
#pragma once
// A drawing file object on its own, without a core: its real file, its delivery name and
// whatever roles are added to it.

#include <map>
#include <memory>
#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnahascadreffile.h"
#include "core/runtime/pelnarealfile.h"
#include "testreset/testshared.h"

namespace sxftest {

using pelnatest::PRODUCT;
constexpr unsigned DRAWING = 3003;

class RealFile : public brisco::PelnaRealFile {
public:
    explicit RealFile(std::string path) : PelnaRealFile({PRODUCT, DRAWING, 0x1}), m_path(std::move(path)) {}
    std::string getPath() override { return m_path; }

private:
    std::string m_path;
};

class Drawing : public brisco::IPelna {
public:
    // The real file is added in the body, when the map already exists; the virtual call resolves
    // to this class's own addRole().
    Drawing(const std::string& path, std::string name) : IPelna({PRODUCT, DRAWING, 0}), m_name(std::move(name))
    {
        addRole(new RealFile(path));
    }
    // The object stands in no tree, so asking for an iterator is an error and not an empty walk.
    brisco::NodeIterator getTreeIterator() const override { throw brisco::PelnaCoreException(); }
    // Takes ownership of the role. A role already stored under the same bits is destroyed, so
    // references to it must not be kept.
    brisco::IPelna& addRole(brisco::IPelna* role) override
    {
        const unsigned bits = role->getType().roleType;
        m_roles[bits].reset(role);
        brisco::PELNA_TYPE type = getType();
        type.roleType |= bits;
        setType(type);
        return *role;
    }
    brisco::IPelna& getRole(unsigned bit) const override
    {
        const auto it = m_roles.find(bit);
        if (it == m_roles.end())
            throw brisco::PelnaCoreException();
        return *it->second;
    }
    // The bits are looked up as one key, not tested one by one.
    bool hasRole(unsigned bits) const override { return m_roles.count(bits) != 0; }
    std::string getImageName() override { return m_name; }
    void setImageName(std::string name) override { m_name = std::move(name); }
    void eraseRole(unsigned bit) override { m_roles.erase(bit); }
    // Throws PelnaCoreException when no such role was added, and std::bad_cast when the role is of
    // another class.
    brisco::PelnaHasCadRefFile& cad() const { return dynamic_cast<brisco::PelnaHasCadRefFile&>(getRole(0x10000)); }

protected:
    brisco::IPelna& setRole(brisco::IPelna* role) override { return addRole(role); }

private:
    std::map<unsigned, std::unique_ptr<brisco::IPelna>> m_roles;
    std::string m_name;
};

}  // namespace sxftest
