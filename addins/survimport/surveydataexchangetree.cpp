// The report tree of the import model: what was written, by location, survey class, grade and
// precision, result name and result file. Each level is found again by its attributes, so a
// record updated twice shows once.

#include <functional>

#include "addins/survimport/surveydataexchangesubject.h"
#include "platform/text/cp932.h"

namespace survimport {

namespace {

// The last element of the name below `parent` that `matches` accepts; a null node when none.
// Each level's elements are added as children of the level above and nowhere else, so the
// children are all the descendants of that name: the tree grows with every record of a run, and
// a search of all of it for each record would make a long import slower with every file.
XcsXmlNode findLast(const XcsXmlNode& parent, const std::string& name, const std::function<bool(const XcsXmlNode&)>& matches)
{
    XcsXmlNode found;
    if (parent.isNull())
        return found;
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == name && matches(child))
            found = child;
    }
    return found;
}

bool equalsAttribute(const XcsXmlNode& node, const char* attribute, const std::string& value)
{
    return node.getAttribute(attribute) == value;
}

// Sets the attribute unless it holds the value already: a level found again mostly keeps its
// name, and setting a value replaces the attribute's text node.
void setChanged(XcsXmlNode& node, const char* attribute, const std::string& value)
{
    if (!node.hasAttribute(attribute) || node.getAttribute(attribute) != value)
        node.setAttribute(attribute, value);
}

}  // namespace

void SurveyDataExchangeSubject::TreeSettingBasyo()
{
    try {
        const std::string number = pending("測量区域番号");
        const std::string name = pending("測量区域名");
        XcsXmlNode root = m_treeData->getDocument().getDocumentElement();
        if (root.isNull())
            return;
        XcsXmlNode location =
            findLast(root, "区域名", [&](const XcsXmlNode& n) { return equalsAttribute(n, "NO", number); });
        if (!location.isNull()) {
            setChanged(location, "NAME", name);
        } else {
            location = m_treeData->getDocument().createElement("区域名");
            location.setAttribute("NO", number);
            location.setAttribute("NAME", name);
            location.setAttribute("ICON", "VIRTUAL");
            root.appendChild(location);
        }
        m_locationNode = location;
    } catch (...) {
        // The report misses the entry; the record update goes on.
    }
}

void SurveyDataExchangeSubject::TreeSettingSeika()
{
    try {
        const std::string kind = pending("測量区分");
        const std::string number = pending("測量区域No");
        XcsXmlNode root = m_treeData->getDocument().getDocumentElement();
        if (root.isNull())
            return;
        XcsXmlNode location =
            findLast(root, "区域名", [&](const XcsXmlNode& n) { return equalsAttribute(n, "NO", number); });
        if (!location.isNull())
            m_locationNode = location;
        XcsXmlNode survey =
            findLast(m_locationNode, "測量区分名", [&](const XcsXmlNode& n) { return equalsAttribute(n, "NAME", kind); });
        if (survey.isNull()) {
            survey = m_treeData->getDocument().createElement("測量区分名");
            survey.setAttribute("NAME", kind);
            survey.setAttribute("ICON", "VIRTUAL");
            m_locationNode.appendChild(survey);
        }
        m_classNode = survey;
    } catch (...) {
    }
}

void SurveyDataExchangeSubject::TreeSettingSeikaTokyu()
{
    try {
        const std::string kind = pending("測量区分");
        std::string grade = pending("等級");
        std::string level = pending("地図情報レベル");
        if (grade.empty())
            grade = "-1";
        if (level.empty())
            level = "-1";
        XcsXmlNode node = findLast(m_classNode, "等級精度名", [&](const XcsXmlNode& n) {
            return equalsAttribute(n, "TOKYU", grade) && equalsAttribute(n, "LEVEL", level);
        });
        const std::string name = getTokyuSeidoName(kind, grade, level);
        if (!node.isNull()) {
            setChanged(node, "NAME", name);
        } else {
            node = m_treeData->getDocument().createElement("等級精度名");
            node.setAttribute("TOKYU", grade);
            node.setAttribute("LEVEL", level);
            node.setAttribute("NAME", name);
            node.setAttribute("ICON", "VIRTUAL");
            m_classNode.appendChild(node);
        }
        m_gradeNode = node;
    } catch (...) {
    }
}

std::string SurveyDataExchangeSubject::getTokyuSeidoName(const std::string& kind, const std::string& grade,
                                                         const std::string& level)
{
    std::string text;
    if (grade != "-1") {
        const std::map<std::string, std::string>* names = nullptr;
        if (kind == "基準点測量")
            names = &m_controlPointGradeNames;
        else if (kind == "水準測量")
            names = &m_levellingGradeNames;
        std::string gradeName;
        if (names) {
            const auto found = names->find(grade);
            if (found != names->end())
                gradeName = found->second;
        }
        if (gradeName.empty())
            gradeName = grade;
        text = m_surveyTags["等級"] + "：" + gradeName;
    }
    if (level != "-1") {
        if (!text.empty())
            text += "／";
        text += m_surveyTags["地図情報レベル"] + "：" + level;
    }
    if (text.empty())
        text = m_surveyTags["等級"] + "／" + m_surveyTags["地図情報レベル"];
    return text;
}

void SurveyDataExchangeSubject::TreeSettingSeikaName()
{
    try {
        const std::string name = pending("測量成果名称");
        XcsXmlNode node =
            findLast(m_gradeNode, "成果種類名", [&](const XcsXmlNode& n) { return equalsAttribute(n, "NAME", name); });
        if (node.isNull()) {
            node = m_treeData->getDocument().createElement("成果種類名");
            node.setAttribute("NAME", name);
            node.setAttribute("ICON", name.compare(0, std::string("未定義").size(), "未定義") == 0 ? "VIRTUAL_OTHR" : "VIRTUAL");
            m_gradeNode.appendChild(node);
        }
        m_resultNameNode = node;
    } catch (...) {
    }
}

void SurveyDataExchangeSubject::TreeSettingSeikaFile()
{
    try {
        const std::string file = pending("測量成果ファイル名");
        XcsXmlNode node = findLast(m_resultNameNode, "成果ファイル名", [&](const XcsXmlNode& n) {
            const std::string name = n.getAttribute("NAME");
            return name.size() == file.size() && cp932::equalsNoCase(name, file);
        });
        if (!node.isNull()) {
            setChanged(node, "NAME", file);
        } else {
            node = m_treeData->getDocument().createElement("成果ファイル名");
            node.setAttribute("NAME", file);
            node.setAttribute("ICON", "FILE");
            m_resultNameNode.appendChild(node);
        }
    } catch (...) {
    }
}

}  // namespace survimport
