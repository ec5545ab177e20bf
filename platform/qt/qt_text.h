#pragma once
// Windows-1252 texts to and from Qt's Unicode strings.

#include <QString>
#include <string>
#include <string_view>

QString ToQString(std::string_view cp1252_text);
// Characters outside Windows-1252 become "?".
std::string FromQString(const QString& text);
