#pragma once
// Text from a file or the command line, made safe to print: bytes that are not printable
// ASCII (control bytes, NUL, anything above 0x7e) become \xNN.
#include <string>

std::string EscapeControlBytes(const std::string& text);
