#include "addins/pdfmaker/pdfjoin.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <filesystem>
#include <list>
#include <memory>
#include <system_error>

namespace pdfmaker {

namespace fs = std::filesystem;

JoinResult joinPdfFiles(const std::vector<std::string>& inputs, const std::string& target)
{
    JoinResult result;
    if (inputs.empty() || target.empty())
        return result;
    // The sources must live until the joined file is written: its pages refer to them.
    std::list<QPDF> sources;
    QPDF joined;
    joined.emptyPDF();
    QPDFPageDocumentHelper pages(joined);
    for (const std::string& input : inputs) {
        try {
            QPDF& source = sources.emplace_back();
            source.setSuppressWarnings(true);
            source.processFile(input.c_str());
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(source).getAllPages())
                pages.addPage(page, false);
        } catch (const std::exception&) {
            result.unreadable = input;
            return result;
        }
    }
    const fs::path final(target);
    const fs::path temporary = final.parent_path() / ("." + final.filename().string() + ".joining");
    try {
        QPDFWriter writer(joined, temporary.c_str());
        writer.write();
    } catch (const std::exception&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return result;
    }
    std::error_code error;
    fs::rename(temporary, final, error);
    if (error) {
        fs::remove(temporary, error);
        return result;
    }
    result.joined = true;
    return result;
}

}  // namespace pdfmaker
