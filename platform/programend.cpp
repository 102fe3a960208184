#include "platform/programend.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdlib>

namespace platform {
namespace {

class StandardProgramEnd : public ProgramEnd {
public:
  void quit(int code) override {
    if (QCoreApplication::instance()) QCoreApplication::exit(code);
    else std::exit(code);
  }
  void halt(int code) override { std::_Exit(code); }
  bool startDetached(const QString& program, const QStringList& arguments,
                     const QString& folder) override {
    return QProcess::startDetached(program, arguments, folder);
  }
};

StandardProgramEnd standardEnd;
ProgramEnd* current = nullptr;

} // namespace

ProgramEnd& programEnd() { return current ? *current : standardEnd; }
void setProgramEnd(ProgramEnd* sink) { current = sink; }

} // namespace platform
