#pragma once
// Fields that hold an e-mail or a web address.
#include <QString>

// Whether a field holds an e-mail or a web address (e-mail, home page, site): its text is
// kept as typed, case, "@", ".", "-" and "_" included, wherever texts are upper-cased.
bool rUTILcampoENDERECOweb(const QString& Campo);
