// Every text of the resource tables the program and its libraries register (strings, menus,
// dialog templates) as the user reads them: no half-width katakana and no English words.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "programfixture.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/menu.h"
#include "platform/win/resource.h"
#include "testreset/testshared.h"

namespace {

namespace fs = std::filesystem;

struct Text {
    std::string where;
    std::string text;
};

void menuTexts(const pelna::MenuTemplate& items, std::vector<Text>& out)
{
    for (const pelna::MenuTemplateItem& item : items) {
        out.push_back({"menu", item.text});
        menuTexts(item.popup, out);
    }
}

std::vector<Text> registeredTexts()
{
    std::vector<Text> out;
    for (const auto& [module, data] : pelna::registeredResources(RT_STRING))
        out.push_back({"string", *static_cast<const std::string*>(data.get())});
    for (const auto& [module, data] : pelna::registeredResources(RT_MENU))
        menuTexts(*static_cast<const pelna::MenuTemplate*>(data.get()), out);
    for (const auto& [module, data] : pelna::registeredResources(RT_DIALOG)) {
        const auto* dialog = static_cast<const pelna::DialogTemplate*>(data.get());
        out.push_back({"dialog", dialog->caption});
        for (const pelna::DialogItemTemplate& item : dialog->items)
            out.push_back({"dialog " + dialog->caption, item.text});
    }
    return out;
}

// The half-width katakana and their sound marks, U+FF66 to U+FF9F (three bytes in UTF-8: EF BD
// A6-BF, EF BE 80-9F). The half-width punctuation before them is no katakana: a message of the
// core ends a sentence with the half-width full stop.
bool hasHalfWidthKatakana(const std::string& text)
{
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto a = static_cast<unsigned char>(text[i]);
        const auto b = static_cast<unsigned char>(text[i + 1]);
        const auto c = static_cast<unsigned char>(text[i + 2]);
        if (a == 0xEF && ((b == 0xBD && c >= 0xA6) || (b == 0xBE && c <= 0x9F)))
            return true;
    }
    return false;
}

// Latin words a user may read: names of products and programs, keys, units and file kinds, and
// the names of the context menus' own popups and the placeholders of labels, which are never
// shown (a context menu shows its items, a label or the progress window gets its text before it
// shows).
const std::set<std::string> ALLOWED = {
    // names
    "Pelna", "Acrobat", "Adobe", "Distiller", "Reader", "Office", "VoloView", "tarnViewer",
    // the manager's number in the message of a manager that is missing
    "ManagerID",
    // keys, units, file kinds
    "Ctrl", "mm", "qds",
    // popups of context menus, placeholders of labels, the user's folder below the data folder
    "Boring", "Test", "Tree", "ConstTree", "Drawing", "Static", "Progress", "user",
};

// The runs of Latin letters of a text that hold a lower-case letter, format directives left out.
std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> found;
    std::string word;
    bool lower = false;
    auto flush = [&] {
        if (word.size() >= 2 && lower)
            found.push_back(word);
        word.clear();
        lower = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            flush();
            while (i + 1 < text.size() && std::string("-+ #0123456789.lhI").find(text[i + 1]) != std::string::npos)
                ++i;
            ++i;
            continue;
        }
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += c;
            lower = lower || (c >= 'a' && c <= 'z');
        } else {
            flush();
        }
    }
    flush();
    return found;
}

class ResourceTexts : public apptest::ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelna-resourcetexts-XXXXXX");
        ASSERT_NO_FATAL_FAILURE(startProgram());
        // Every library of the installation, so that its tables are registered.
        for (const char* folder : {"EXTENSION", "RULES", "ADDIN", "ADDIN/OPTION"}) {
            const fs::path dir = fs::path(PELNA_STAGE) / folder;
            if (!fs::is_directory(dir))
                continue;
            for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
                if (entry.path().extension() != ".so")
                    continue;
                // What another test places there for a while ("refusing-<pid>.so") is not the
                // installation's.
                static const pelnatest::Pattern placed(R"(.*-[0-9]+\.so)");
                if (placed.matches(entry.path().filename().string()))
                    continue;
                if (void* library = ::dlopen(entry.path().c_str(), RTLD_NOW | RTLD_GLOBAL))
                    m_libraries.push_back(library);
            }
        }
    }

    void TearDown() override
    {
        ProgramTest::TearDown();
    }

    std::vector<void*> m_libraries;
};

TEST_F(ResourceTexts, noTextHoldsHalfWidthKatakanaOrEnglishWords)
{
    const std::vector<Text> texts = registeredTexts();
    ASSERT_GT(texts.size(), 1000u) << "the tables of the program and its libraries are registered";
    std::set<std::string> english;
    for (const Text& text : texts) {
        EXPECT_FALSE(hasHalfWidthKatakana(text.text)) << text.where << ": " << text.text;
        for (const std::string& word : words(text.text)) {
            if (!ALLOWED.count(word))
                english.insert(word + " (" + text.where + ": " + text.text + ")");
        }
    }
    EXPECT_EQ(english, std::set<std::string>{});
}

}  // namespace
