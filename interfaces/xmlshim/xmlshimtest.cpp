/*
 * Checks that a small document survives saving and loading. ordinal_1() makes a temporary folder
 * named after the process id, calls roundTrip() for Shift_JIS and, if that passes, for UTF-16,
 * then removes the folder. Exceptions are caught there, so none crosses the C interface.
 */
#include "interfaces/xmlshim/xmlshimtest.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace {

bool roundTrip(const std::filesystem::path& folder, int charCode)
{
    const std::string root = "工事管理ファイル";
    const std::string name = "工事名称";
    // The sign ① is in Windows code page 932 but not in JIS X 0208, so a converter without the
    // Windows additions would not return this text.
    const std::string value = "〇〇川～××橋 補修工事（その１）①";
    std::string path = (folder / ("selftest" + std::to_string(charCode) + ".XML")).string();

    std::unique_ptr<XcsXmlDOMDocument> written(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = written->createDocument(root);
    XcsXmlNode element = document.getDocumentElement().appendChild(document.createElement(name));
    element.appendChild(document.createTextNode(value));
    element.setAttribute("DTD_version", "1.0");
    written->setCharCode(charCode);
    written->setDocType("SELFTEST.DTD", false);
    written->setStyleSheet("SELFTEST.XSL");
    written->save(path, true);

    std::unique_ptr<XcsXmlDOMDocument> read(XmlDocumentFactory::createDocument());
    if (!read->load(path, false))
        return false;
    XcsXmlNode back = read->getDocument().getDocumentElement();
    return back.getValue() == root && read->getXmlData(name) == value
           && back.getFirstChild().getAttribute("DTD_version") == "1.0";
}

} // namespace

extern "C" int ordinal_1(void)
{
    std::error_code error;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path(error) / ("xmlshim-selftest-" + std::to_string(::getpid()));
    // create_directories() answers false for a folder that already exists, so a leftover of the
    // same name also gives 0.
    if (error || !std::filesystem::create_directories(folder, error))
        return 0;
    bool passed = false;
    try {
        passed = roundTrip(folder, XcsXmlDOMDocument::CHARCODE_SHIFT_JIS)
                 && roundTrip(folder, XcsXmlDOMDocument::CHARCODE_UTF16);
    } catch (...) {
        passed = false;
    }
    // Placed after the catch so that the folder goes after a failure too; this overload reports
    // errors through its argument instead of throwing.
    std::filesystem::remove_all(folder, error);
    return passed ? 1 : 0;
}
