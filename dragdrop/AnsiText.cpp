/*
 * Converts text between ANSI in the system code page (CP_ACP) and UTF-16 with the Win32 conversion
 * calls: a first call with no buffer gives the size and a second call fills the string. The exact
 * variant checks each conversion by converting it back, and AnsiPathOf uses that check, falling
 * back to the file's short path when the long one cannot be spelled exactly.
 */
#include "dragdrop/AnsiText.h"

#include <windows.h>

namespace dragdrop {

std::u16string AnsiToWide(const std::string& text) {
    // The conversion call refuses a zero length, so empty input returns here.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::u16string wide(static_cast<size_t>(length), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, reinterpret_cast<wchar_t*>(&wide[0]), length);
    return wide;
}

std::string WideToAnsi(const std::u16string& text) {
    if (text.empty()) return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, wide, size, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, size, &ansi[0], length, nullptr, nullptr);
    return ansi;
}

std::optional<std::string> WideToAnsiExact(const std::u16string& text) {
    std::string ansi = WideToAnsi(text);
    if (AnsiToWide(ansi) != text) return std::nullopt;
    return ansi;
}

std::optional<std::string> AnsiPathOf(const std::u16string& path) {
    if (auto ansi = WideToAnsiExact(path)) return ansi;
    std::u16string wide = path;
    wide.push_back(u'\0');
    const auto* name = reinterpret_cast<const wchar_t*>(wide.c_str());
    const DWORD length = GetShortPathNameW(name, nullptr, 0);
    if (length == 0) return std::nullopt;
    std::u16string shortPath(length, u'\0');
    const DWORD written = GetShortPathNameW(name, reinterpret_cast<wchar_t*>(&shortPath[0]), length);
    // Zero means the call failed, for example for a file that does not exist; a count not below
    // the first call's size means the buffer was too small for the result.
    if (written == 0 || written >= length) return std::nullopt;
    shortPath.resize(written);
    return WideToAnsiExact(shortPath);
}

}  // namespace dragdrop
