#pragma once
// The element names of the management data that the import looks up by their canonical names,
// per exchange definition ("DEF_2003_3", "DEF_2004_6", "DEF_2005_4").

#include <map>
#include <string>

namespace survimport {

class DefTags
{
public:
    virtual ~DefTags() = default;
    // Empties the table and fills it for the definition; an unknown definition leaves it empty.
    virtual void build(const std::string& definition) = 0;
    // The element name of a canonical name; "" (and the key kept) when the table lacks it.
    std::string& operator[](const std::string& name) { return m_tags[name]; }

protected:
    std::map<std::string, std::string> m_tags;
};

class DefIndexTags : public DefTags
{
public:
    void build(const std::string& definition) override;
};

class DefSurveyTags : public DefTags
{
public:
    void build(const std::string& definition) override;
};

// The repeated elements of the index data, in the order the import collects them.
inline constexpr const char* const REPEATED_INDEX_ELEMENTS[] = {
    "住所コード", "住所", "業務対象水系路線等コード", "業務対象水系路線名", "業務分野コード", "業務キーワード",
};

}  // namespace survimport
