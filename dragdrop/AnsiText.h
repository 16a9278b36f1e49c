#pragma once
// Conversions between the program's ANSI text and UTF-16, in the system's ANSI code page.

#include <optional>
#include <string>

namespace dragdrop {

std::u16string AnsiToWide(const std::string& text);
std::string WideToAnsi(const std::u16string& text);
// The ANSI text only when it converts back to the same UTF-16 text: a character the code page
// lacks would otherwise come out as "?" or as a look-alike ("\u0100" as "A").
std::optional<std::string> WideToAnsiExact(const std::u16string& text);
// An ANSI path of the same file as a UTF-16 path: as it stands when the code page spells it,
// else its short form. Nothing when neither converts exactly: a look-alike conversion would
// name another file.
std::optional<std::string> AnsiPathOf(const std::u16string& path);

}  // namespace dragdrop
