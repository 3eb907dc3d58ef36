#pragma once
// The keyboard of the X server as a typist or an input method drives it: text typed as real key
// events through the server's test extension, every key pressed and released at once, so that
// the program meets them queued behind the first one, as it does a fast typist's or the keys an
// input method sends for a committed word. Each character's key is a keycode the keyboard leaves
// unused, given that character for as long as the object lives.

#include <QString>

#include <map>
#include <vector>

namespace userroad {

class ServerKeys {
public:
    ServerKeys();
    ~ServerKeys();
    ServerKeys(const ServerKeys&) = delete;
    ServerKeys& operator=(const ServerKeys&) = delete;

    // False without an X server or its test extension.
    bool available() const { return m_display != nullptr; }
    // Presses and releases the key of each character of the text, one after the other, and hands
    // them all to the server at once; false when a character finds no free key.
    bool type(const QString& text);

private:
    void* m_display = nullptr;
    // The free keycodes, and those given a character.
    std::vector<int> m_free;
    std::map<char32_t, int> m_keys;
};

// A connection of its own to the X server, one with the test extension (for XCloseDisplay);
// null on another platform or without the extension.
void* openTestExtension();

// The text committed at once by an input method to the widget that has the focus.
void commitAsInputMethod(const QString& text);

}  // namespace userroad
