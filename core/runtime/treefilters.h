/*
 * Each class is one test that a tree walk can put to node after node through Filter. Sets, names
 * and paths are held by value, so the filter does not depend on the caller's arguments after
 * construction. isMatch changes no member, so one filter can serve walk after walk; PelnaIDFilter
 * can also be given a new type or flag in between.
 */
#pragma once
// The filters of the delivery tree: by object type, type set, name, folder
// path, role, main or secondary reference, and management-file schema.

#include <set>
#include <string>

#include "core/runtime/filter.h"

namespace brisco {

class PelnaIDFilter : public Filter {
public:
    PelnaIDFilter(unsigned pelnaID, bool mainNode);
    bool isMatch(const TreeNode& node) const override;
    virtual void setMainFlag(bool mainNode);
    virtual void setPelnaID(unsigned pelnaID);

private:
    unsigned m_pelnaID;
    // When false, secondary nodes of the type pass too.
    bool m_mainNode;
};

// Secondary nodes pass as well as main ones; an empty set accepts nothing.
class PelnaIdSetFilter : public Filter {
public:
    explicit PelnaIdSetFilter(const std::set<unsigned>& ids);
    bool isMatch(const TreeNode& node) const override;

private:
    std::set<unsigned> m_ids;
};

class PelnaIdSetMainNodeFilter : public Filter {
public:
    explicit PelnaIdSetMainNodeFilter(const std::set<unsigned>& ids);
    bool isMatch(const TreeNode& node) const override;

private:
    std::set<unsigned> m_ids;
};

class ExistNameFilter : public Filter {
public:
    explicit ExistNameFilter(std::string name);
    bool isMatch(const TreeNode& node) const override;

private:
    std::string m_name;
};

class FindFolderFilter : public Filter {
public:
    explicit FindFolderFilter(std::string path);
    bool isMatch(const TreeNode& node) const override;

private:
    std::string m_path;
};

class NoMainTreeNodeFilter : public Filter {
public:
    NoMainTreeNodeFilter() = default;
    bool isMatch(const TreeNode& node) const override;
};

class RoleTypeFilter : public Filter {
public:
    explicit RoleTypeFilter(unsigned roleBits);
    bool isMatch(const TreeNode& node) const override;

private:
    unsigned m_roleBits;
};

class ControlFilter : public Filter {
public:
    explicit ControlFilter(unsigned objectID);
    bool isMatch(const TreeNode& node) const override;

private:
    unsigned m_objectID;
    // Stays 0 when the object is not found or has no XML data.
    unsigned m_schemaType = 0;
};

} // namespace brisco
