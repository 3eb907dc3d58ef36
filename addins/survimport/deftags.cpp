/*
 * Fills the tables that turn canonical names into the element names of one exchange definition.
 * Both build methods empty the table first, so nothing of an earlier definition survives a
 * rebuild.
 */
#include "addins/survimport/deftags.h"

namespace survimport {

namespace {

bool isKnown(const std::string& definition)
{
    return definition == "DEF_2003_3" || definition == "DEF_2004_6" || definition == "DEF_2005_4";
}

}  // namespace

void DefIndexTags::build(const std::string& definition)
{
    m_tags.clear();
    if (!isKnown(definition))
        return;
    for (const char* name : REPEATED_INDEX_ELEMENTS)
        m_tags[name] = name;
}

void DefSurveyTags::build(const std::string& definition)
{
    m_tags.clear();
    if (!isKnown(definition))
        return;
    for (const char* name : {"測量区域番号", "測量区域名", "測量区分", "測量区域No", "等級精度", "等級"})
        m_tags[name] = name;
    // DEF_2005_4 renames these four: 測量細区分 becomes 地籍調査細区分 there, but maps to itself under
    // DEF_2004_6.
    const bool cadastral = definition == "DEF_2005_4";
    m_tags["測量細区分"] = cadastral ? "地籍調査細区分" : "測量細区分";
    m_tags["地図情報レベル"] = cadastral ? "精度" : "地図情報レベル";
    m_tags["測量成果名称"] = cadastral ? "地籍調査成果名称" : "測量成果名称";
    m_tags["測量成果ファイル名"] = cadastral ? "地籍調査成果ファイル名" : "測量成果ファイル名";
}

}  // namespace survimport
