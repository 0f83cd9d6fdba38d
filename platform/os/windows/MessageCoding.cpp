/*
 * Translates between the system's window messages and the interface's own Message, in both
 * directions. decodeMessage() and encodeMessage() choose by message type and leave the details to
 * a helper for each family: mouse, wheel, buttons, keys and characters. Both directions read the
 * same tables, so a row added there serves both. Decoding is not a pure function of its input:
 * some modifiers come from the keyboard's present state, and half a character is held between two
 * calls.
 */
#include "platform/os/windows/MessageCoding.h"

#include "platform/os/Input.h"
#include "platform/os/windows/Native.h"

#include <windowsx.h>

#include <utility>

namespace tonalith::os {

namespace {

// One button's system messages. The two extra buttons share their three ids, so those alone do not
// identify the button.
struct ButtonCodes {
    MouseButton button;
    UINT down;
    UINT doubleClick;
    UINT up;
    /// The high word of wParam, which tells the extra buttons apart.
    WORD which;
};

constexpr ButtonCodes kButtons[] = {
    {MouseButton::left, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP, 0},
    {MouseButton::middle, WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP, 0},
    {MouseButton::right, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP, 0},
    {MouseButton::extra1, WM_XBUTTONDOWN, WM_XBUTTONDBLCLK, WM_XBUTTONUP, XBUTTON1},
    {MouseButton::extra2, WM_XBUTTONDOWN, WM_XBUTTONDBLCLK, WM_XBUTTONUP, XBUTTON2},
};

// Searched by code when decoding and by key when encoding, so neither may occur twice. A virtual
// key without a row leaves the message's key at its default.
constexpr std::pair<Key, WPARAM> kKeys[] = {
    {Key::enter, VK_RETURN},  {Key::escape, VK_ESCAPE}, {Key::tab, VK_TAB},     {Key::backspace, VK_BACK},
    {Key::del, VK_DELETE},    {Key::left, VK_LEFT},     {Key::right, VK_RIGHT}, {Key::up, VK_UP},
    {Key::down, VK_DOWN},     {Key::home, VK_HOME},     {Key::end, VK_END},     {Key::pageUp, VK_PRIOR},
    {Key::pageDown, VK_NEXT},
};

/// The messages that carry nothing, or only what is passed on unread.
constexpr std::pair<MessageType, UINT> kPlainMessages[] = {
    {MessageType::mouseLeave, WM_MOUSELEAVE},
    {MessageType::captureLost, WM_CAPTURECHANGED},
    {MessageType::focusGained, WM_SETFOCUS},
    {MessageType::focusLost, WM_KILLFOCUS},
    {MessageType::close, WM_CLOSE},
    {MessageType::drawItem, WM_DRAWITEM},
    {MessageType::measureItem, WM_MEASUREITEM},
};

// UTF-16 writes a character beyond the first plane as two units of ten bits each.
constexpr char32_t kSecondPlane = 0x10000;
constexpr int kSurrogateBits = 10;

// Each bool counts as 0 or 1 and so keeps or drops its flag: left and Shift held give MK_LBUTTON |
// MK_SHIFT. The system has no such flag for Alt or the Windows keys.
WORD mouseFlags(HeldButtons held, Modifiers modifiers)
{
    return held.left * MK_LBUTTON | held.middle * MK_MBUTTON | held.right * MK_RBUTTON |
           modifiers.shift * MK_SHIFT | modifiers.control * MK_CONTROL;
}

Message decodeMouse(MessageType type, const NativeMessage& native)
{
    // Shift and Control come from the message, as they were when it was made. Alt and the system
    // key are not in wParam, so they are taken from the keyboard.
    const auto has = [&](WPARAM flag) { return (native.wParam & flag) != 0; };
    const Modifiers keyboard = heldModifiers();
    // The macros extend the sign of each 16-bit half, so a pointer left of or above the origin
    // stays negative: an x of -5 travels as 0xFFFB and is read as -5 again.
    return {.type = type,
            .position = {GET_X_LPARAM(native.lParam), GET_Y_LPARAM(native.lParam)},
            .held = {has(MK_LBUTTON), has(MK_MBUTTON), has(MK_RBUTTON)},
            .modifiers = {has(MK_SHIFT), has(MK_CONTROL), keyboard.alt, keyboard.system}};
}

Message decodeWheel(HWND window, const NativeMessage& native)
{
    Message message = decodeMouse(MessageType::mouseWheel, native);
    // Unlike the other mouse messages, a wheel turn carries screen coordinates.
    message.position = fromScreen(handleOf(window), message.position);
    message.wheelDelta = GET_WHEEL_DELTA_WPARAM(native.wParam);
    return message;
}

std::optional<Message> decodeButton(const NativeMessage& native)
{
    for (const ButtonCodes& codes : kButtons) {
        // The system sends a double click in place of the second press, so it counts as a press
        // too, with doubleClick set below.
        const bool down = native.id == codes.down || native.id == codes.doubleClick;
        // The high word is compared only for the extra buttons. WM_XBUTTONDOWN with XBUTTON2 skips
        // the row of extra1 for this reason and matches that of extra2.
        if ((!down && native.id != codes.up) || (codes.which != 0 && codes.which != HIWORD(native.wParam)))
            continue;
        Message message = decodeMouse(down ? MessageType::mouseDown : MessageType::mouseUp, native);
        message.button = codes.button;
        message.doubleClick = native.id == codes.doubleClick;
        return message;
    }
    return std::nullopt;
}

Message decodeKey(MessageType type, WPARAM virtualKey)
{
    Message message{.type = type, .modifiers = heldModifiers()};
    for (const auto& [key, code] : kKeys) {
        if (code == virtualKey)
            message.key = key;
    }
    // The virtual keys of letters equal the capitals, whatever Shift is doing. The character is
    // given in lower case, so 'S' becomes 's' with or without Shift, which is found in the
    // modifiers.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        message.character = virtualKey - 'A' + 'a';
    return message;
}

// Takes one UTF-16 unit for each call. The first half of a pair yields nothing and is kept in a
// static variable, so the two halves must be decoded one straight after the other.
std::optional<Message> decodeCharacter(char32_t unit)
{
    constexpr char32_t kDelete = 0x7f;
    static char32_t firstHalf = 0;
    if (IS_HIGH_SURROGATE(unit))
        firstHalf = unit - HIGH_SURROGATE_START;
    // Control characters are dropped, among them those that Enter, Tab, Escape and Backspace
    // produce. These keys are reported by decodeKey().
    if (IS_HIGH_SURROGATE(unit) || unit < ' ' || unit == kDelete)
        return std::nullopt;
    // For the units 0xD83D and 0xDE00, the halves are 0x3D and 0x200, which gives 0x10000 + 0xF400
    // + 0x200 = 0x1F600.
    if (IS_LOW_SURROGATE(unit))
        unit = kSecondPlane + (firstHalf << kSurrogateBits) + (unit - LOW_SURROGATE_START);
    return Message{.type = MessageType::character, .character = unit};
}

NativeMessage encodeMouse(UINT id, const Message& message, Point position, WORD highWord)
{
    return {id, MAKEWPARAM(mouseFlags(message.held, message.modifiers), highWord),
            MAKELPARAM(position.x, position.y)};
}

std::vector<NativeMessage> encodeButton(const Message& message)
{
    for (const ButtonCodes& codes : kButtons) {
        if (codes.button != message.button)
            continue;
        // Only a press has a form for double clicks. A release is sent as the plain one even if
        // doubleClick is set.
        const UINT press = message.doubleClick ? codes.doubleClick : codes.down;
        return {encodeMouse(message.type == MessageType::mouseUp ? codes.up : press, message,
                            message.position, codes.which)};
    }
    return {};
}

WPARAM virtualKeyOf(const Message& message)
{
    for (const auto& [key, code] : kKeys) {
        if (key == message.key)
            return code;
    }
    // Reverses the step to lower case in decodeKey(), so it expects a letter from 'a' to 'z'. Zero
    // stands for a message with neither a listed key nor a character.
    return message.character != 0 ? message.character - 'a' + 'A' : 0;
}

std::vector<NativeMessage> encodeCharacter(char32_t character)
{
    if (character < kSecondPlane)
        return {{WM_CHAR, character, 0}};
    // The upper ten bits of the offset go into the first unit and the lower ten into the second:
    // 0x1F600 has the offset 0xF600, which splits into 0x3D and 0x200.
    const WPARAM offset = character - kSecondPlane;
    return {{WM_CHAR, HIGH_SURROGATE_START + (offset >> kSurrogateBits), 0},
            {WM_CHAR, LOW_SURROGATE_START + offset % (1 << kSurrogateBits), 0}};
}

} // namespace

std::optional<Message> decodeMessage(HWND window, const NativeMessage& native)
{
    switch (native.id) {
    case WM_MOUSEMOVE:
        return decodeMouse(MessageType::mouseMove, native);
    case WM_MOUSEWHEEL:
        return decodeWheel(window, native);
    case WM_KEYDOWN:
        return decodeKey(MessageType::keyDown, native.wParam);
    case WM_KEYUP:
        return decodeKey(MessageType::keyUp, native.wParam);
    case WM_CHAR:
        return decodeCharacter(native.wParam);
    case WM_ACTIVATE:
        // Only the low word is the state, as the high word tells whether the window is minimized.
        // Activation by a click counts as activation like any other.
        return Message{.type = LOWORD(native.wParam) == WA_INACTIVE ? MessageType::deactivate
                                                                    : MessageType::activate};
    }
    for (const auto& [type, id] : kPlainMessages) {
        if (id == native.id)
            return Message{.type = type, .item = {native.wParam, native.lParam}};
    }
    // Ids that no button row knows end here as well, and give nothing.
    return decodeButton(native);
}

std::vector<NativeMessage> encodeMessage(HWND window, const Message& message)
{
    switch (message.type) {
    case MessageType::mouseMove:
        return {encodeMouse(WM_MOUSEMOVE, message, message.position, 0)};
    case MessageType::mouseWheel:
        // The position goes back to the screen, to match decodeWheel(). A negative turn survives
        // the 16-bit word: -120 is stored as 0xFF88 and read back as signed.
        return {encodeMouse(WM_MOUSEWHEEL, message, toScreen(handleOf(window), message.position),
                            message.wheelDelta)};
    case MessageType::mouseDown:
    case MessageType::mouseUp:
        return encodeButton(message);
    case MessageType::keyDown:
        return {{WM_KEYDOWN, virtualKeyOf(message), 0}};
    case MessageType::keyUp:
        return {{WM_KEYUP, virtualKeyOf(message), 0}};
    case MessageType::character:
        return encodeCharacter(message.character);
    case MessageType::activate:
        return {{WM_ACTIVATE, WA_ACTIVE, 0}};
    case MessageType::deactivate:
        return {{WM_ACTIVATE, WA_INACTIVE, 0}};
    default:
        for (const auto& [type, id] : kPlainMessages) {
            if (type == message.type)
                return {{id, message.item.id, message.item.data}};
        }
        return {};
    }
}

WORD heldMouseFlags()
{
    // GetKeyState() sets the top bit while a key is down, which makes the result negative.
    const HeldButtons held{GetKeyState(VK_LBUTTON) < 0, GetKeyState(VK_MBUTTON) < 0,
                           GetKeyState(VK_RBUTTON) < 0};
    return mouseFlags(held, heldModifiers());
}

} // namespace tonalith::os
