#pragma once

#include <QString>
#include <ostream>

// GoogleTest shows a QString of a failed comparison as its text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
