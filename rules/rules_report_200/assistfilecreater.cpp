/*
 * Starts the project-file section by copying the version attribute and the record's first block,
 * then opens an "unreg" element for what follows.
 */
#include "rules/rules_report_200/assistfilecreater.h"

namespace rules_report_200 {

void AssistFileCreater::copyDtdVersion(brisco::PelnaXmlData& record, XcsXmlNode& section)
{
    section.setAttribute("DTD_version", rootOf(record).getAttribute("DTD_version"));
}

AssistFileCreater::Places AssistFileCreater::writeManagement(brisco::PelnaXmlData& record, XcsXmlDocument& document,
                                                             XcsXmlNode& section)
{
    copyDtdVersion(record, section);
    // Runs after the version has been copied, so the section gets the attribute as the record held
    // it on entry.
    resetAssistVersion(&record);
    // The node belongs to the record's document, so a deep import is needed before it can be
    // appended to this one.
    if (XcsXmlNode first = rootOf(record).getFirstChild(); !first.isNull())
        section.appendChild(document.importNode(first, true));
    XcsXmlNode unreg = section.appendChild(document.createElement("unreg"));
    // Both places are the same element.
    return {unreg, unreg};
}

}  // namespace rules_report_200
