#pragma once

#include <memory>
#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmldocument.h"

namespace xmlrevise {

// The names of a list separated by spaces.
std::vector<std::string> nameList(const std::string& list);

// One rule of a conversion file, applied to a whole document.
class XWRule
{
public:
    virtual ~XWRule();
    virtual void apply(XcsXmlDocument& document, bool toLower) const = 0;
};

// An element renamed, or present in one version only.
class XWElementRule : public XWRule
{
public:
    XWElementRule(std::string lower, std::string higher, std::string parent, std::string after,
                  std::string before, std::string value);
    void apply(XcsXmlDocument& document, bool toLower) const override;

private:
    void rename(XcsXmlDocument& document, const std::string& from, const std::string& to) const;
    void insert(XcsXmlDocument& document, const std::string& name) const;
    void remove(XcsXmlDocument& document, const std::string& name) const;

    std::string m_lower;
    std::string m_higher;
    std::string m_parent;
    std::string m_after;
    std::string m_before;
    std::string m_value;
};

// An attribute value that differs between the versions.
class XWAttributeRule : public XWRule
{
public:
    XWAttributeRule(std::string element, std::string name, std::string lower, std::string higher);
    void apply(XcsXmlDocument& document, bool toLower) const override;

private:
    std::string m_element;
    std::string m_name;
    std::string m_lower;
    std::string m_higher;
};

// An element text (a code) that differs between the versions.
class XWValueRule : public XWRule
{
public:
    XWValueRule(std::string element, std::string lower, std::string higher);
    void apply(XcsXmlDocument& document, bool toLower) const override;

private:
    std::string m_element;
    std::string m_lower;
    std::string m_higher;
};

// An element that has another parent in the higher version: the new parent is
// the nearest enclosing element of that name, else a child of the old parent
// of that name; the element goes to the end of it.
class XWMoveRule : public XWRule
{
public:
    XWMoveRule(std::string element, std::string lower, std::string higher);
    void apply(XcsXmlDocument& document, bool toLower) const override;

private:
    std::string m_element;
    std::string m_lower;
    std::string m_higher;
};

// Repeated elements of the lower version that the higher version holds in
// groups: going up, the n-th of each member moves into the n-th new group,
// the groups standing where the first member stood; going down, the members
// leave their groups (all of the first member, then of the next, ...) and the
// groups, with whatever else they held, are removed.
class XWGroupRule : public XWRule
{
public:
    XWGroupRule(std::string parent, std::string group, std::vector<std::string> members);
    void apply(XcsXmlDocument& document, bool toLower) const override;

private:
    void gather(XcsXmlDocument& document) const;
    void scatter(XcsXmlDocument& document) const;

    std::string m_parent;
    std::string m_group;
    std::vector<std::string> m_members;
};

using XWRuleList = std::vector<std::unique_ptr<XWRule>>;

}  // namespace xmlrevise
