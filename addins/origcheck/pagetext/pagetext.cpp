// The text of each page of a PDF file, written for the original-file check, which reads it from
// this program's output. A page's text layout cannot be broken off inside the library; the check
// ends this program instead when the user stops it, whatever the page holds.
//
// Output: "E\n" for a file that opens only with a password; else for each page "P <bytes>\n" and
// the page's words in reading order (UTF-8, a space where the page leaves one), then "D\n".
// Exit status 1 when the file cannot be read as a PDF file.

#include <poppler/qt6/poppler-qt6.h>

#include <QString>
#include <cstdio>
#include <memory>
#include <string>

namespace {

std::string pageText(const Poppler::Page& page)
{
    QString text;
    for (const auto& box : page.textList()) {
        text += box->text();
        if (box->hasSpaceAfter())
            text += ' ';
    }
    return text.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(QString::fromUtf8(argv[1]));
    if (!document)
        return 1;
    if (document->isLocked()) {
        std::fputs("E\n", stdout);
        return 0;
    }
    for (int i = 0; i < document->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> page = document->page(i);
        const std::string text = page ? pageText(*page) : std::string();
        std::printf("P %zu\n", text.size());
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
    std::fputs("D\n", stdout);
    return 0;
}
