/*
 * Types text through the X server by lending characters to keycodes that have no symbol. The
 * constructor opens a connection and collects the free keycodes, type assigns and presses them,
 * and the destructor blanks them again, since the mapping belongs to the server and would outlast
 * the program. commitAsInputMethod takes the other way in: it bypasses the server and sends Qt's
 * input method event straight to the focus object.
 */
#include "serverkeys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace userroad {

namespace {

Display* serverOf(void* display) { return static_cast<Display*>(display); }

// Unicode characters have keysyms of their own from 0x1000000 on; Latin-1 keeps its codes.
KeySym keysymOf(char32_t character)
{
    // For example, é (U+00E9) stays 0xE9, while 砂 (U+7802) becomes 0x1007802.
    return character < 0x100 ? static_cast<KeySym>(character) : static_cast<KeySym>(0x1000000 + character);
}

}  // namespace

void* openTestExtension()
{
    // Under another Qt platform an X server may still be reachable, but the program's windows are
    // not on it, so faked events would miss them.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    Display* display = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        if (display)
            XCloseDisplay(display);
        return nullptr;
    }
    return display;
}

ServerKeys::ServerKeys() : m_display(openTestExtension())
{
    if (!m_display)
        return;
    Display* display = serverOf(m_display);
    int lowest = 0;
    int highest = 0;
    XDisplayKeycodes(display, &lowest, &highest);
    int perKey = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(lowest), highest - lowest + 1, &perKey);
    if (!map)
        return;
    for (int code = lowest; code <= highest; ++code) {
        bool unused = true;
        // The map is one flat array with perKey symbols for each keycode. With lowest 8 and perKey
        // 7, keycode 10 owns entries 14 to 20; it is free only if all of them are NoSymbol.
        for (int i = 0; i < perKey; ++i)
            unused = unused && map[(code - lowest) * perKey + i] == NoSymbol;
        if (unused)
            m_free.push_back(code);
    }
    XFree(map);
}

ServerKeys::~ServerKeys()
{
    if (!m_display)
        return;
    Display* display = serverOf(m_display);
    for (const auto& [character, code] : m_keys) {
        KeySym none = NoSymbol;
        XChangeKeyboardMapping(display, code, 1, &none, 1);
    }
    XSync(display, False);
    XCloseDisplay(display);
}

bool ServerKeys::type(const QString& text)
{
    if (!m_display)
        return false;
    Display* display = serverOf(m_display);
    const QList<uint> characters = text.toUcs4();
    // Every key is given its character before the first is pressed: the program reads the new
    // keyboard before it meets the keys.
    for (const uint character : characters) {
        // A character keeps its key for later calls too, so a repeated one uses up a single
        // keycode. If the free ones run out, nothing is pressed, and those already assigned are
        // blanked by the destructor.
        if (m_keys.count(character))
            continue;
        if (m_free.empty())
            return false;
        const int code = m_free.back();
        m_free.pop_back();
        // The same symbol with and without Shift, so the character does not depend on that
        // modifier.
        KeySym both[2] = {keysymOf(character), keysymOf(character)};
        XChangeKeyboardMapping(display, code, 2, both, 1);
        m_keys[character] = code;
    }
    XSync(display, False);
    for (const uint character : characters) {
        XTestFakeKeyEvent(display, static_cast<unsigned>(m_keys[character]), True, CurrentTime);
        XTestFakeKeyEvent(display, static_cast<unsigned>(m_keys[character]), False, CurrentTime);
    }
    XSync(display, False);
    return true;
}

void commitAsInputMethod(const QString& text)
{
    QObject* focus = QGuiApplication::focusObject();
    if (!focus)
        return;
    QInputMethodEvent commit;
    commit.setCommitString(text);
    // sendEvent delivers before it returns, so the event may live on the stack and the text has
    // been handled when the caller goes on.
    QCoreApplication::sendEvent(focus, &commit);
}

}  // namespace userroad
